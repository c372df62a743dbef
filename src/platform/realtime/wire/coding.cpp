/*
 * Turns values into bytes and back: integers in groups of seven bits, reals as their raw bytes,
 * vectors and rotations as a mask and their nonzero parts. No types or names are written, so the
 * reader must repeat the writer's calls in the same order. The writer appends even a refused
 * value, so its data counts only while `ok()` holds. The reader gets its bytes through `take`,
 * which yields nothing once a check has failed.
 */
#include "platform/realtime/wire/coding.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace qm {
namespace {

static_assert(std::endian::native == std::endian::little, "numbers travel as their little-endian bytes");

constexpr unsigned MORE_FOLLOWS = 0x80;
// Five groups of seven bits make 35, enough for the 32 bits of an int.
constexpr int LONGEST_INTEGER = 5;

/// False for a NaN too.
template <class Number>
bool isWithin(Number value, Number limit) {
    return std::abs(value) <= limit;
}

template <class Number>
std::string_view bytesOf(const Number& value) {
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

template <class Number>
Number numberFrom(std::string_view bytes) {
    Number value = 0;
    // A failed `take` gives an empty view, which becomes zero here. Copying also spares the bytes
    // from having to be aligned.
    if (bytes.size() == sizeof value) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

}  // namespace

bool isPlainText(std::string_view text) {
    // By the length of a sequence: anything below has a shorter form, or is a control character.
    constexpr char32_t SMALLEST[] = {0, ' ', 0xa0, 0x800, 0x10000};
    while (!text.empty()) {
        const auto lead = static_cast<unsigned char>(text.front());
        const std::size_t leadingOnes = std::countl_one(lead);
        const std::size_t length = std::max<std::size_t>(leadingOnes, 1);
        // A single leading one marks a continuation byte, which cannot start a sequence.
        if (leadingOnes == 1 || length > 4 || length > text.size()) return false;

        // The shift binds first, leaving the lead's payload bits: e2 82 ac gives 2, then 0x82,
        // then 0x20ac.
        char32_t code = lead & 0x7f >> leadingOnes;
        for (const unsigned char byte : text.substr(1, length - 1)) {
            if (std::countl_one(byte) != 1) return false;
            code = code << 6 | (byte & 0x3f);
        }
        const bool isSurrogate = 0xd800 <= code && code <= 0xdfff;
        if (code < SMALLEST[length] || code > 0x10ffff || isSurrogate) return false;
        text.remove_prefix(length);
    }
    return true;
}

// An integer takes seven bits a byte, with its sign in the lowest.
void WireWriter::integer(int value, int min, int max) {
    good = good && min <= value && value <= max;
    // Small negatives stay short too: 0, -1, 1, -2 become 0, 1, 2, 3. So 150 becomes 300 and
    // travels as ac 02.
    std::uint32_t bits = static_cast<std::uint32_t>(value) << 1 ^ static_cast<std::uint32_t>(value >> 31);
    for (; bits >= MORE_FOLLOWS; bits >>= 7) written += static_cast<char>(bits | MORE_FOLLOWS);
    written += static_cast<char>(bits);
}

void WireWriter::real(float value) {
    good = good && isWithin(value, LARGEST_WIRE_REAL);
    written += bytesOf(value);
}

void WireWriter::time(double seconds) {
    good = good && isWithin(seconds, LARGEST_WIRE_TIME);
    written += bytesOf(seconds);
}

// Most of what a walking dog sends is zero, so a mask says which parts follow.
void WireWriter::sparse(std::initializer_list<float> parts) {
    // The vector (0, 0, 2.5) has mask 4 and takes five bytes: one for the mask, four for z.
    int mask = 0;
    for (int bit = 1; const float part : parts) {
        if (part != 0) mask |= bit;
        bit <<= 1;
    }
    integer(mask);
    for (const float part : parts) {
        if (part != 0) real(part);
    }
}

void WireWriter::vector(Vec3 value) {
    sparse({value.x, value.y, value.z});
}

void WireWriter::rotation(Quat value) {
    sparse({value.x, value.y, value.z, value.w});
}

void WireWriter::text(std::string_view value, int maxBytes) {
    good = good && isPlainText(value);
    bytes(value, maxBytes);
}

void WireWriter::bytes(std::string_view value, int maxBytes) {
    integer(static_cast<int>(value.size()), 0, maxBytes);
    written += value;
}

std::string_view WireReader::take(std::size_t count) {
    // `require` also fails after any earlier failure, so nothing more is consumed.
    if (!require(count <= rest.size())) return {};
    const std::string_view taken = rest.substr(0, count);
    rest.remove_prefix(count);
    return taken;
}

void WireReader::flag(bool& value) {
    int number = value;
    integer(number, 0, 1);
    value = number == 1;
}

void WireReader::integer(int& value, int min, int max) {
    std::uint64_t bits = 0;
    // A sixth byte is refused, and after a failure the zero from `numberFrom` ends the loop.
    for (int index = 0; require(index < LONGEST_INTEGER); ++index) {
        const auto byte = numberFrom<std::uint8_t>(take(1));
        bits |= std::uint64_t{byte & ~MORE_FOLLOWS} << 7 * index;
        if (byte < MORE_FOLLOWS) break;
    }
    // Undoes the writer's folding: 5 gives 2 ^ -1, which is -3. In 64 bits, an oversized number
    // meets the range check instead of wrapping.
    const auto number = static_cast<std::int64_t>(bits >> 1) ^ -static_cast<std::int64_t>(bits & 1);
    if (require(min <= number && number <= max)) value = static_cast<int>(number);
}

void WireReader::real(float& value) {
    const auto number = numberFrom<float>(take(sizeof value));
    if (require(isWithin(number, LARGEST_WIRE_REAL))) value = number;
}

void WireReader::time(double& seconds) {
    const auto number = numberFrom<double>(take(sizeof seconds));
    if (require(isWithin(number, LARGEST_WIRE_TIME))) seconds = number;
}

void WireReader::sparse(std::initializer_list<float*> parts) {
    int mask = 0;
    // Bits beyond the last part are refused, and the mask then stays 0, so no part is read.
    integer(mask, 0, (1 << parts.size()) - 1);
    for (float* part : parts) {
        if (mask & 1) real(*part);
        mask >>= 1;
    }
}

void WireReader::vector(Vec3& value) {
    // Parts that the mask leaves out stay zero, and a failure halfway does not touch `value`.
    Vec3 read(0);
    sparse({&read.x, &read.y, &read.z});
    if (good) value = read;
}

void WireReader::rotation(Quat& value) {
    Quat read(0, 0, 0, 0);
    sparse({&read.x, &read.y, &read.z, &read.w});
    // Only lengths from about 0.9 to 1.1 pass, so normalizing never divides by zero.
    if (require(isWithin(glm::length(read) - 1, 0.1f))) value = glm::normalize(read);
}

void WireReader::text(std::string& value, int maxBytes) {
    std::string read;
    bytes(read, maxBytes);
    if (require(isPlainText(read))) value = std::move(read);
}

void WireReader::bytes(std::string& value, int maxBytes) {
    int size = 0;
    integer(size, 0, maxBytes);
    // Only a view is taken before the check, so a false size cannot cause a large allocation.
    const std::string_view read = take(size);
    if (good) value = read;
}

}  // namespace qm
