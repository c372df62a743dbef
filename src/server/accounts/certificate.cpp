/*
 * Makes a P-256 key and a certificate signed with it, or hands back the two files when both are
 * there already. `ownCertificate` generates the key, `fillIn` sets the fields and signs, and
 * `pemText` renders each as PEM in memory before it is written.
 */
#include "server/accounts/certificate.h"

#include <arpa/inet.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include "platform/cloud/wire/secrets.h"
#include "platform/core/files.h"

namespace qm {
namespace {

constexpr long DAY = 24 * 60 * 60;

// The lambda is part of the pointer's type, so no function pointer has to be stored or passed
// along.
template <class T, auto FREE>
using Owned = std::unique_ptr<T, decltype([](T* owned) { FREE(owned); })>;

std::string alternativeNames(const std::string& listenAddress) {
    std::string names = "DNS:localhost,IP:127.0.0.1,IP:::1";
    char host[256] = "";
    if (gethostname(host, sizeof host - 1) == 0 && host[0] != 0) names += fmt::format(",DNS:{}", host);
    in_addr number{};
    const bool numeric = inet_pton(AF_INET, listenAddress.c_str(), &number) == 1;
    return names + (numeric ? ",IP:" : ",DNS:") + listenAddress;
}

bool extend(X509* certificate, int kind, const std::string& value) {
    const Owned<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, nullptr, kind, value.c_str()));
    return extension && X509_add_ext(certificate, extension.get(), -1) == 1;
}

bool fillIn(X509* certificate, EVP_PKEY* key, const std::string& listenAddress) {
    X509_set_version(certificate, X509_VERSION_3);
    // The token's first 17 characters are skipped and the rest is read as hex. It has to fit into
    // 64 bits, or `stoull` throws.
    ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), std::stoull(randomToken().substr(17), nullptr, 16));
    // Valid from a day ago, so that a client whose clock runs behind accepts it too.
    X509_gmtime_adj(X509_getm_notBefore(certificate), -DAY);
    X509_gmtime_adj(X509_getm_notAfter(certificate), 3650 * DAY);
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("Quillmoss server"), -1,
                               -1, 0);
    // The issuer is the subject itself, which makes it self-signed. Signing comes last, because
    // the signature covers all the fields set before it.
    return X509_set_issuer_name(certificate, name) == 1 && X509_set_pubkey(certificate, key) == 1 &&
           extend(certificate, NID_basic_constraints, "critical,CA:FALSE") &&
           extend(certificate, NID_subject_alt_name, alternativeNames(listenAddress)) &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

template <class Write>
std::string pemText(Write write) {
    const Owned<BIO, BIO_free> memory(BIO_new(BIO_s_mem()));
    write(memory.get());
    char* text = nullptr;
    // `text` points into the BIO's own buffer, so the string has to be copied out before `memory`
    // is freed.
    const long size = BIO_get_mem_data(memory.get(), &text);
    return std::string(text, size);
}

}  // namespace

CertificateFiles ownCertificate(const std::filesystem::path& folder, const std::string& listenAddress) {
    CertificateFiles files{folder / "certificate.pem", folder / "key.pem"};
    // With only one of the two left, both are made anew, since a certificate fits only its own
    // key. Existing files are returned as they are, whatever `listenAddress` is now.
    if (exists(files.certificate) && exists(files.key)) return files;

    const Owned<EVP_PKEY, EVP_PKEY_free> key(EVP_EC_gen("P-256"));
    const Owned<X509, X509_free> certificate(X509_new());
    const auto writeKey = [&](BIO* to) { PEM_write_bio_PrivateKey(to, key.get(), nullptr, nullptr, 0, {}, nullptr); };
    const auto writeCertificate = [&](BIO* to) { PEM_write_bio_X509(to, certificate.get()); };
    if (!key || !fillIn(certificate.get(), key.get(), listenAddress) ||
        !writePrivateFile(files.key, pemText(writeKey)) || !writeFile(files.certificate, pemText(writeCertificate))) {
        throw std::runtime_error("cannot make a certificate in " + folder.string());
    }
    return files;
}

}  // namespace qm
