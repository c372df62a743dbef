#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace qm {

/// 128 bits from the system's secure generator, as 32 hexadecimal digits: the form of every id and token.
std::string randomToken();
bool isToken(std::string_view text);

/// Like `writeFile`, but at no moment can anybody but the owner read it.
[[nodiscard]] bool writePrivateFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace qm
