/*
 * Converts between UTF-8 and code points, and lower-cases by decoding, mapping each code point and
 * encoding again. Decoding does not fail: it takes at least one byte per step and puts a
 * replacement character where the bytes make no sense.
 */
#include "platform/widgets/text/utf8.h"

#include <bit>

namespace qm {
namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;

/// Takes one character off the front of `text`, which is not empty.
char32_t takeCharacter(std::string_view& text) {
    // Indexed by sequence length, to refuse characters written with more bytes than they need: C0
    // 80 decodes to 0, below 0x80.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte, two
    // to four for a real lead.
    const int length = std::countl_one(lead);
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return REPLACEMENT;

    // Keeps the lead's payload bits. E2 82 AC starts with 2, becomes 0x82 and ends as 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not belong stays in the text and starts the next character, so E2 41
        // gives U+FFFD and then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return REPLACEMENT;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < SMALLEST[length] || code > 0x10FFFF || surrogate ? REPLACEMENT : code;
}

char32_t lowerCase(char32_t code) {
    // Of the characters first, first + step, ... up to last, each has its small form `shift` further on.
    struct Capitals {
        char32_t first, last, step, shift;
    };
    constexpr Capitals CAPITALS[] = {
        {U'A', U'Z', 1, 32}, {U'À', U'Ö', 1, 32}, {U'Ø', U'Þ', 1, 32}, {U'Ā', U'Į', 2, 1},
        {U'Ĳ', U'Ķ', 2, 1},  {U'Ĺ', U'Ň', 2, 1},  {U'Ŋ', U'Ŷ', 2, 1},  {U'Ź', U'Ž', 2, 1},
        {U'Α', U'Ω', 1, 32}, {U'Ѐ', U'Џ', 1, 80}, {U'А', U'Я', 1, 32},
    };
    for (const Capitals& range : CAPITALS) {
        // With step 2 capitals and small letters alternate, and the remainder keeps the small ones
        // as they are.
        if (code >= range.first && code <= range.last && (code - range.first) % range.step == 0) {
            return code + range.shift;
        }
    }
    return code;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += takeCharacter(text);
    return characters;
}

// Expects codes up to 0x10FFFF, as decodeUtf8 yields. `tail` counts the continuation bytes: 0x20AC
// has 2, hence E2 82 AC.
std::string encodeUtf8(std::u32string_view text) {
    constexpr unsigned char LEADS[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        const int tail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(LEADS[tail] | code >> 6 * tail);
        for (int i = tail - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return bytes;
}

std::string lowerCaseUtf8(std::string_view text) {
    std::u32string characters = decodeUtf8(text);
    for (char32_t& code : characters) code = lowerCase(code);
    return encodeUtf8(characters);
}

}  // namespace qm
