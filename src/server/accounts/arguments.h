#pragma once

#include <cstdint>
#include <string>

#include "platform/cloud/wire/json.h"

namespace qm {

/// The members of a request. Each reader throws a `Refusal` for one that is missing or out of bounds.
class Arguments {
public:
    explicit Arguments(const Json& body) : body(body) {}

    std::string text(const char* name, std::size_t longest) const;
    /// Empty when it is left out, as older games do.
    std::string optionalText(const char* name, std::size_t longest) const;
    const Json& object(const char* name) const;
    std::int64_t integer(const char* name) const;
    /// False when it is left out.
    bool flag(const char* name) const;
    /// In lower case, and safe to put into a mail's header.
    std::string email() const;
    std::string password() const { return text("password", 1024); }

private:
    const Json& body;
};

}  // namespace qm
