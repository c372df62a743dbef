/*
 * Turns values into text, and the text into decimal character codes joined by varying separators,
 * for the preference store; reads undo the same steps. The setters go through stringToASCII, and
 * the getters through getStringFromASCII before a number is parsed. The stored form carries no
 * type, so a key has to be read as the type it was written with. For example, the int -5 becomes
 * "-5" and is stored as 45, a separator, then 53.
 */
#include "state/simple_crypt.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/prefs/prefs.h"
#include "state/number_text.h"

namespace qm {
namespace {

// Part of the stored format: changing any of these makes every saved game unreadable.
constexpr std::array<std::string_view, 5> stringSeparators = {"q7#41k;z", "m%208&w", "_x93=1j", "r!65~0v", "k4@77+e"};
// Must not exceed the size of stringSeparators, which it bounds. Reading tries all five entries
// whatever this says, so lowering it leaves stored text readable.
constexpr int WRITTEN_SEPARATORS = 4;
constexpr std::string_view empty_string = "~n~";

template <class... Args>
void trace(fmt::format_string<Args...> format, Args&&... args) {
    // The finished text goes in as an argument, so braces inside a traced value are not taken for
    // format fields.
    if (SimpleCrypt::debug_enabled) logInfo("{}", fmt::format(format, std::forward<Args>(args)...));
}

std::string_view anySeparator() {
    // Not the game's generator: saving a clock reading with one more digit must not change what happens next in play.
    static Random noise(1);
    // The choice varies between calls, so one value can have several stored forms: compare decoded
    // values, not stored text.
    return stringSeparators[noise.range(0, WRITTEN_SEPARATORS)];
}

/// Removes the next character code, and the separator after it, from `text`. False when that was the last one.
bool takePiece(std::string_view& text, std::string_view& piece) {
    // The earliest match wins. No separator starts with a digit, so the digits before it belong to
    // the code: "72", a separator and "105" give 72, then 105, which decode to "Hi".
    for (std::size_t at = 0; at < text.size(); ++at) {
        for (std::string_view separator : stringSeparators) {
            if (!text.substr(at).starts_with(separator)) continue;
            piece = text.substr(0, at);
            text.remove_prefix(at + separator.size());
            return true;
        }
    }
    // `text` is left as it is, so a caller that went on after false would get the last piece
    // again.
    piece = text;
    return false;
}

// Handles codes up to 0xFFFF, the limit its caller checks. Code 233 becomes two bytes, 0xC3 and
// 0xA9.
void appendUtf8(std::string& text, int code) {
    if (code < 0x80) {
        text += static_cast<char>(code);
        return;
    }
    if (code < 0x800) {
        text += static_cast<char>(0xC0 | code >> 6);
    } else {
        text += static_cast<char>(0xE0 | code >> 12);
        text += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    }
    text += static_cast<char>(0x80 | (code & 0x3F));
}

}  // namespace

bool SimpleCrypt::HasKey(std::string_view key) {
    return prefs().hasKey(key);
}

void SimpleCrypt::SetString(std::string_view key, std::string_view value) {
    trace("setstring key {} value {}", key, value);
    prefs().setString(key, stringToASCII(value));
}

void SimpleCrypt::SetInt(std::string_view key, int value) {
    prefs().setString(key, intToASCII(value));
}

void SimpleCrypt::SetLong(std::string_view key, std::int64_t value) {
    prefs().setString(key, longToASCII(value));
}

void SimpleCrypt::SetFloat(std::string_view key, float value) {
    prefs().setString(key, floatToASCII(value));
}

std::string SimpleCrypt::GetString(std::string_view key) {
    trace("getstring key {}", key);
    return getStringFromASCII(prefs().getString(key));
}

std::string SimpleCrypt::GetString(std::string_view key, std::string_view default_value) {
    trace("getstring key {} default value {}", key, default_value);
    // Decoding gives "" for empty and unreadable text alike, so HasKey has to decide whether the
    // default is due.
    return HasKey(key) ? getStringFromASCII(prefs().getString(key)) : std::string(default_value);
}

int SimpleCrypt::GetInt(std::string_view key) {
    trace("getint start {}", key);
    return getIntFromASCII(prefs().getString(key));
}

int SimpleCrypt::GetInt(std::string_view key, int default_value) {
    trace("getint start {} default value {}", key, default_value);
    if (!HasKey(key)) {
        trace(" NO KEY! RETURNING DEFAULT");
        return default_value;
    }
    const std::string stored = prefs().getString(key);
    trace("HAS KEY , VALUE IS {}", stored);
    return getIntFromASCII(stored);
}

std::int64_t SimpleCrypt::GetLong(std::string_view key, std::int64_t default_value) {
    trace("getlong start {}", key);
    return HasKey(key) ? getLongFromASCII(prefs().getString(key)) : default_value;
}

float SimpleCrypt::GetFloat(std::string_view key, float default_value) {
    trace("getfloat start {}", key);
    return HasKey(key) ? getFloatFromASCII(prefs().getString(key)) : default_value;
}

std::string SimpleCrypt::stringToASCII(std::string_view input) {
    trace("stringToASCII start {} input length {}", input, input.size());
    std::string stored;
    for (const unsigned char byte : input) {
        if ((byte & 0xC0) == 0x80) continue;  // the tail of a character that has already become "?"
        // Goes between codes and not after the last one, where it would make takePiece return an
        // empty final piece.
        if (!stored.empty()) stored += anySeparator();
        // Both branches are promoted to int, so to_string writes the code's digits: "A" gives 65,
        // and a two-byte character gives a single 63.
        stored += std::to_string(byte < 0x80 ? byte : '?');
    }
    return stored;
}

std::string SimpleCrypt::intToASCII(int input) {
    trace("intToASCII start {}", input);
    return stringToASCII(std::to_string(input));
}

std::string SimpleCrypt::longToASCII(std::int64_t input) {
    trace("longToASCII start {}", input);
    return stringToASCII(std::to_string(input));
}

std::string SimpleCrypt::floatToASCII(float input) {
    trace("floatToASCII start {}", input);
    return stringToASCII(floatText(input));
}

std::string SimpleCrypt::getStringFromASCII(std::string_view input) {
    if (input.empty() || input == empty_string) return {};
    trace("getStringFromASCII start {} length {}", input, input.size());
    std::string text;
    for (bool more = true; more;) {
        std::string_view piece;
        more = takePiece(input, piece);
        const int code = parseInt(piece).value_or(-1);
        // One bad piece discards the whole text. A number with an unreadable digit thus comes back
        // as 0, not as a shorter number.
        if (code < 0 || code > 0xFFFF) return {};
        appendUtf8(text, code);
    }
    return text;
}

int SimpleCrypt::getIntFromASCII(std::string_view input) {
    trace("getIntFromASCII {}", input);
    return parseInt(getStringFromASCII(input)).value_or(0);
}

std::int64_t SimpleCrypt::getLongFromASCII(std::string_view input) {
    trace("getLongFromASCII {}", input);
    return parseLong(getStringFromASCII(input)).value_or(0);
}

float SimpleCrypt::getFloatFromASCII(std::string_view input) {
    trace("getFloatFromASCII {}", input);
    return parseFloat(getStringFromASCII(input)).value_or(0);
}

}  // namespace qm
