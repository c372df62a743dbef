#pragma once

#include <array>
#include <string>
#include <string_view>

namespace qm {

/// Keeps offensive words out of the names that players enter.
class Censorship {
public:
    static const std::array<std::string_view, 20> disallowedNames;
    static constexpr std::string_view replaceSwearWith = "noswear";

    /// A clean name as it was typed; any other in lower case, with each listed word replaced.
    static std::string CorrectName(const std::string& input);
};

}  // namespace qm
