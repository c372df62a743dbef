/*
 * Reads the members of a request's JSON body and checks them on the way. Each reader fetches its
 * member with `memberOf`, and `require` turns a wrong type or size into a refusal that names the
 * member; `flag` alone refuses nothing.
 */
#include "server/accounts/arguments.h"

#include <nlohmann/json.hpp>

#include "server/accounts/refusal.h"

namespace qm {
namespace {

void require(bool holds, const char* name) {
    if (!holds) throw Refusal::malformed(fmt::format("Bad or missing '{}'", name));
}

}  // namespace

std::string Arguments::text(const char* name, std::size_t longest) const {
    // `get_ptr` gives null for a value of another type, so a number is refused here. The limit
    // counts bytes, not characters.
    const std::string* value = memberOf(body, name).get_ptr<const std::string*>();
    require(value && value->size() <= longest, name);
    return *value;
}

std::string Arguments::optionalText(const char* name, std::size_t longest) const {
    return memberOf(body, name).is_null() ? "" : text(name, longest);
}

const Json& Arguments::object(const char* name) const {
    require(memberOf(body, name).is_object(), name);
    return memberOf(body, name);
}

std::int64_t Arguments::integer(const char* name) const {
    require(memberOf(body, name).is_number_integer(), name);
    return memberOf(body, name).get<std::int64_t>();
}

bool Arguments::flag(const char* name) const {
    // Only the JSON value true counts: 1 and "true" read as false.
    return memberOf(body, name) == true;
}

std::string Arguments::email() const {
    std::string address = text("email", 254);
    const auto isAllowed = [](unsigned char letter) {
        return letter >= 0x80 || std::isalnum(letter) || std::string_view("@._-").find(letter) != std::string::npos;
    };
    // "a@b" passes; "@b", "a@" and "a@b@c" do not. Spaces, commas and line breaks fail
    // `isAllowed`.
    require(std::ranges::all_of(address, isAllowed) && std::ranges::count(address, '@') == 1 &&
                !address.starts_with('@') && !address.ends_with('@'),
            "email");
    std::ranges::transform(address, address.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return address;
}

}  // namespace qm
