#pragma once

#include <string_view>
#include <vector>

namespace qm {

/// The pieces of `text` between the separators, empty ones included, such as the three of "a,,b". An empty text has
/// none.
std::vector<std::string_view> splitText(std::string_view text, char separator);

}  // namespace qm
