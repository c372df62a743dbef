/*
 * Cuts a text into views without copying it, so the characters behind `text` must outlive the
 * pieces.
 */
#include "platform/core/text.h"

namespace qm {

std::vector<std::string_view> splitText(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        // For the last piece `end` is npos, and `substr` clips the length.
        pieces.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) return pieces;
        start = end + 1;
    }
}

}  // namespace qm
