#include "game/progress/Base64.h"

#include <array>
#include <cstdio>
#include <string>

#include "game/progress/DeserializeError.h"

namespace SaveList {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr uint8_t kInvalid = 0xFF;

constexpr std::array<uint8_t, 256> makeDecodeTable() {
    std::array<uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = kInvalid;
    }
    for (uint8_t i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

constexpr std::array<uint8_t, 256> kDecode = makeDecodeTable();

std::string describe(char c) {
    const auto byte = static_cast<unsigned char>(c);
    char text[24];
    if (byte >= 0x20 && byte < 0x7F) {
        std::snprintf(text, sizeof text, "'%c' (0x%02X)", c, byte);
    } else {
        std::snprintf(text, sizeof text, "0x%02X", byte);
    }
    return text;
}

[[noreturn]] void throwBadCharacter(std::string_view text, size_t offset) {
    if (text[offset] == '=') {
        throw FormatError("padding '=' at offset " + std::to_string(offset) +
                              " is not in the last two places of the text",
                          offset);
    }
    throw FormatError("character " + describe(text[offset]) + " at offset " +
                          std::to_string(offset) + " is not in the Base64 alphabet",
                      offset);
}

// Reports the first character of the group at `offset` that is not in the alphabet.
[[noreturn]] void throwBadGroup(std::string_view text, size_t offset) {
    for (size_t i = offset;; ++i) {
        if (kDecode[static_cast<unsigned char>(text[i])] == kInvalid) {
            throwBadCharacter(text, i);
        }
    }
}

}  // namespace

std::string Base64::encode(std::span<const uint8_t> bytes) {
    const size_t size = bytes.size();
    std::string text((size + 2) / 3 * 4, '=');
    char* out = text.data();
    const uint8_t* in = bytes.data();
    size_t i = 0;
    for (; i + 3 <= size; i += 3) {
        const uint32_t v = uint32_t{in[i]} << 16 | uint32_t{in[i + 1]} << 8 | in[i + 2];
        *out++ = kAlphabet[v >> 18];
        *out++ = kAlphabet[(v >> 12) & 0x3F];
        *out++ = kAlphabet[(v >> 6) & 0x3F];
        *out++ = kAlphabet[v & 0x3F];
    }
    if (const size_t rest = size - i; rest > 0) {
        uint32_t v = uint32_t{in[i]} << 16;
        if (rest == 2) {
            v |= uint32_t{in[i + 1]} << 8;
        }
        out[0] = kAlphabet[v >> 18];
        out[1] = kAlphabet[(v >> 12) & 0x3F];
        if (rest == 2) {
            out[2] = kAlphabet[(v >> 6) & 0x3F];
        }
    }
    return text;
}

std::vector<uint8_t> Base64::decode(std::string_view text) {
    const size_t length = text.size();
    if (length % 4 != 0) {
        throw FormatError("text length " + std::to_string(length) + " is not a multiple of 4",
                          length);
    }
    if (length == 0) {
        return {};
    }
    size_t padding = 0;
    if (text[length - 1] == '=') {
        padding = text[length - 2] == '=' ? 2 : 1;
    }
    std::vector<uint8_t> bytes(length / 4 * 3 - padding);
    uint8_t* out = bytes.data();
    const auto* in = reinterpret_cast<const unsigned char*>(text.data());

    // Every group but the last is four alphabet characters.
    const size_t lastGroup = length - 4;
    for (size_t i = 0; i < lastGroup; i += 4) {
        const uint32_t a = kDecode[in[i]];
        const uint32_t b = kDecode[in[i + 1]];
        const uint32_t c = kDecode[in[i + 2]];
        const uint32_t d = kDecode[in[i + 3]];
        if (((a | b | c | d) & 0x80) != 0) {
            throwBadGroup(text, i);
        }
        const uint32_t v = a << 18 | b << 12 | c << 6 | d;
        *out++ = static_cast<uint8_t>(v >> 16);
        *out++ = static_cast<uint8_t>(v >> 8);
        *out++ = static_cast<uint8_t>(v);
    }

    uint32_t v = 0;
    for (size_t i = lastGroup; i < length - padding; ++i) {
        const uint32_t sextet = kDecode[in[i]];
        if (sextet == kInvalid) {
            throwBadCharacter(text, i);
        }
        v |= sextet << (6 * (3 - (i - lastGroup)));
    }
    // A padded group carries 8 or 16 bits in 12 or 18; the bits left over must be zero.
    if (padding > 0 && (v & (padding == 1 ? 0xFFu : 0xFFFFu)) != 0) {
        const size_t offset = length - padding - 1;
        throw FormatError("character " + describe(text[offset]) + " at offset " +
                              std::to_string(offset) +
                              " sets bits that the padding after it discards",
                          offset);
    }
    *out++ = static_cast<uint8_t>(v >> 16);
    if (padding < 2) {
        *out++ = static_cast<uint8_t>(v >> 8);
    }
    if (padding < 1) {
        *out = static_cast<uint8_t>(v);
    }
    return bytes;
}

}  // namespace SaveList
