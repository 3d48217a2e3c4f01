#include "game/progress/Base64.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/progress/DeserializeError.h"

namespace SaveList {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Two characters for each 12-bit half of a group, so a group takes two lookups.
constexpr std::array<std::array<char, 2>, 4096> makePairTable() {
    std::array<std::array<char, 2>, 4096> table{};
    for (size_t i = 0; i < 4096; ++i) {
        table[i] = {kAlphabet[i >> 6], kAlphabet[i & 0x3F]};
    }
    return table;
}

constexpr auto kPairs = makePairTable();

constexpr uint8_t kNotInAlphabet = 0xFF;

constexpr std::array<uint8_t, 256> makeSextetTable() {
    std::array<uint8_t, 256> table{};
    for (auto& entry : table) {
        entry = kNotInAlphabet;
    }
    for (uint8_t i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = i;
    }
    return table;
}

constexpr auto kSextet = makeSextetTable();

// For the character at position k of a group, its sextet already shifted to where its bits
// land in the group's three bytes, read as a little-endian word: one OR per character.
constexpr std::array<uint32_t, 256> makePlacedTable(int position) {
    std::array<uint32_t, 256> table{};
    for (size_t c = 0; c < 256; ++c) {
        const uint32_t s = kSextet[c] == kNotInAlphabet ? 0 : kSextet[c];
        const uint32_t group = s << (18 - 6 * position);  // big-endian 24-bit group
        table[c] = (group >> 16) | (group & 0xFF00) | ((group & 0xFF) << 16);
    }
    return table;
}

constexpr auto kPlaced0 = makePlacedTable(0);
constexpr auto kPlaced1 = makePlacedTable(1);
constexpr auto kPlaced2 = makePlacedTable(2);
constexpr auto kPlaced3 = makePlacedTable(3);

// Branch-free so that the block loop below vectorises.
inline uint8_t notInAlphabet(unsigned char c) {
    const bool letter = static_cast<unsigned char>((c | 0x20) - 'a') < 26;
    const bool slashOrDigit = static_cast<unsigned char>(c - '/') < 11;
    return static_cast<uint8_t>(!(letter | slashOrDigit | (c == '+')));
}

size_t firstNotInAlphabet(const unsigned char* p, size_t n) {
    constexpr size_t kBlock = 64;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        uint8_t bad = 0;
        for (size_t j = 0; j < kBlock; ++j) {
            bad |= notInAlphabet(p[i + j]);
        }
        if (bad != 0) {
            break;
        }
    }
    for (; i < n; ++i) {
        if (notInAlphabet(p[i]) != 0) {
            return i;
        }
    }
    return n;
}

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

void encodeGroup(const uint8_t* in, char* out) {
    const uint32_t v = uint32_t{in[0]} << 16 | uint32_t{in[1]} << 8 | in[2];
    std::memcpy(out, kPairs[v >> 12].data(), 2);
    std::memcpy(out + 2, kPairs[v & 0xFFF].data(), 2);
}

}  // namespace

std::string Base64::encode(std::span<const uint8_t> bytes) {
    return encodeZeroPadded(bytes, bytes.size());
}

std::string Base64::encodeZeroPadded(std::span<const uint8_t> bytes, size_t size) {
    size = std::max(size, bytes.size());
    // Groups of zero bytes are "AAAA", so the fill already holds the padding bytes' text.
    std::string text((size + 2) / 3 * 4, 'A');
    char* out = text.data();
    const size_t groups = bytes.size() / 3;
    for (size_t g = 0; g < groups; ++g) {
        encodeGroup(bytes.data() + 3 * g, out + 4 * g);
    }
    if (const size_t rest = bytes.size() - 3 * groups; rest > 0) {
        uint8_t last[3] = {};
        std::memcpy(last, bytes.data() + 3 * groups, rest);
        encodeGroup(last, out + 4 * groups);
    }
    switch (size % 3) {
        case 1:
            text[text.size() - 2] = '=';
            [[fallthrough]];
        case 2:
            text[text.size() - 1] = '=';
            break;
        default:
            break;
    }
    return text;
}

std::vector<uint8_t> Base64::decode(std::string_view text) {
    Base64Bytes bytes(text);
    const auto all = bytes.prefix(bytes.size());
    return {all.begin(), all.end()};
}

Base64Bytes::Base64Bytes(std::string_view text) : text_(text) {
    const size_t length = text.size();
    if (length % 4 != 0) {
        throw FormatError("text length " + std::to_string(length) + " is not a multiple of 4",
                          length);
    }
    size_t padding = 0;
    if (length > 0 && text[length - 1] == '=') {
        padding = text[length - 2] == '=' ? 2 : 1;
    }
    const auto* chars = reinterpret_cast<const unsigned char*>(text.data());
    if (const size_t bad = firstNotInAlphabet(chars, length - padding); bad < length - padding) {
        if (text[bad] == '=') {
            throw FormatError("padding '=' at offset " + std::to_string(bad) +
                                  " is not in the last two places of the text",
                              bad);
        }
        throw FormatError("character " + describe(text[bad]) + " at offset " +
                              std::to_string(bad) + " is not in the Base64 alphabet",
                          bad);
    }
    if (padding > 0) {
        // A padded group carries 8 or 16 bits in 12 or 18; the bits left over must be zero.
        const size_t last = length - padding - 1;
        const uint8_t unused = padding == 1 ? 0x03 : 0x0F;
        if ((kSextet[chars[last]] & unused) != 0) {
            throw FormatError("character " + describe(text[last]) + " at offset " +
                                  std::to_string(last) +
                                  " sets bits that the padding after it discards",
                              last);
        }
    }
    size_ = length / 4 * 3 - padding;
    bytes_ = std::make_unique_for_overwrite<uint8_t[]>(size_);
}

void Base64Bytes::decodeTo(size_t end) {
    const auto* in = reinterpret_cast<const unsigned char*>(text_.data());
    const size_t fullGroups = size_ / 3;
    const size_t upTo = std::min((end + 2) / 3, fullGroups);
    uint8_t* out = bytes_.get();
    for (size_t g = decoded_ / 3; g < upTo; ++g) {
        const unsigned char* c = in + 4 * g;
        const uint32_t word = kPlaced0[c[0]] | kPlaced1[c[1]] | kPlaced2[c[2]] | kPlaced3[c[3]];
        out[3 * g] = static_cast<uint8_t>(word);
        out[3 * g + 1] = static_cast<uint8_t>(word >> 8);
        out[3 * g + 2] = static_cast<uint8_t>(word >> 16);
    }
    decoded_ = 3 * upTo;
    if (end > decoded_) {
        // Only the padded last group is left: one or two bytes.
        const unsigned char* c = in + 4 * fullGroups;
        const uint32_t word = kPlaced0[c[0]] | kPlaced1[c[1]] | kPlaced2[c[2]];
        out[decoded_] = static_cast<uint8_t>(word);
        if (size_ - decoded_ == 2) {
            out[decoded_ + 1] = static_cast<uint8_t>(word >> 8);
        }
        decoded_ = size_;
    }
}

}  // namespace SaveList
