#pragma once

#include <filesystem>
#include <string>

namespace qm {

struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// The server's self-signed certificate in its data folder, made on first use. It names this machine's loopback
/// addresses, its host name and `listenAddress`.
CertificateFiles ownCertificate(const std::filesystem::path& folder, const std::string& listenAddress);

}  // namespace qm
