#include "game/progress/Base64.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "game/progress/DeserializeError.h"

// x86-64 has SSSE3 on nearly every processor in use; elsewhere the scalar loops do it all.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define WH_BASE64_SSSE3 1
#include <immintrin.h>
#endif

namespace SaveList {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Unaligned loads and stores of a fixed byte order; each is a single move on the hosts we
// build for.
uint64_t load64be(const uint8_t* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::little) {
        v = __builtin_bswap64(v);
    }
    return v;
}

uint32_t load32le(const unsigned char* p) {
    uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap32(v);
    }
    return v;
}

uint64_t load64le(const unsigned char* p) {
    uint64_t v;
    std::memcpy(&v, p, 8);
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap64(v);
    }
    return v;
}

void store32le(void* out, uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap32(v);
    }
    std::memcpy(out, &v, 4);
}

void store64le(void* out, uint64_t v) {
    if constexpr (std::endian::native == std::endian::big) {
        v = __builtin_bswap64(v);
    }
    std::memcpy(out, &v, 8);
}

// The two characters of each 12-bit half of a group, first character in the low byte, so a
// group takes two lookups.
constexpr std::array<uint16_t, 4096> makePairTable() {
    std::array<uint16_t, 4096> table{};
    for (size_t i = 0; i < 4096; ++i) {
        table[i] = static_cast<uint16_t>(static_cast<unsigned char>(kAlphabet[i >> 6]) |
                                         static_cast<unsigned char>(kAlphabet[i & 0x3F]) << 8);
    }
    return table;
}

constexpr auto kPairs = makePairTable();

// Four characters for three bytes held in the low 24 bits, most significant byte first.
uint32_t encodeGroup(uint32_t v) {
    return kPairs[(v >> 12) & 0xFFF] | uint32_t{kPairs[v & 0xFFF]} << 16;
}

constexpr uint8_t kNotInAlphabet = 0xFF;
constexpr size_t kRunGroups = 64;
constexpr uint32_t kBadFlag = 0x80000000;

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
// land in the group's three bytes, read as a little-endian word, so that a group is four
// lookups and three ORs. A character outside the alphabet sets kBadFlag instead.
constexpr std::array<uint32_t, 256> makePlacedTable(int position) {
    std::array<uint32_t, 256> table{};
    for (size_t c = 0; c < 256; ++c) {
        if (kSextet[c] == kNotInAlphabet) {
            table[c] = kBadFlag;
            continue;
        }
        const uint32_t group = uint32_t{kSextet[c]} << (18 - 6 * position);
        table[c] = (group >> 16) | (group & 0xFF00) | ((group & 0xFF) << 16);
    }
    return table;
}

constexpr auto kPlaced0 = makePlacedTable(0);
constexpr auto kPlaced1 = makePlacedTable(1);
constexpr auto kPlaced2 = makePlacedTable(2);
constexpr auto kPlaced3 = makePlacedTable(3);

uint32_t decodeGroup(uint32_t chars) {
    return kPlaced0[chars & 0xFF] | kPlaced1[(chars >> 8) & 0xFF] | kPlaced2[(chars >> 16) & 0xFF] |
           kPlaced3[chars >> 24];
}

// Branch-free so that the block loops below vectorise.
inline uint8_t notInAlphabet(unsigned char c) {
    const bool letter = static_cast<unsigned char>((c | 0x20) - 'a') < 26;
    const bool slashOrDigit = static_cast<unsigned char>(c - '/') < 11;
    return static_cast<uint8_t>(!(letter | slashOrDigit | (c == '+')));
}

// The offset of the first character of p[0..n) outside the alphabet, or n. Runs of "A", the
// text of zero bytes that fills most of a stored text, take the cheapest test.
size_t firstNotInAlphabet(const unsigned char* p, size_t n) {
    constexpr size_t kBlock = 64;
    size_t i = 0;
    for (; i + kBlock <= n; i += kBlock) {
        uint8_t notA = 0;
        for (size_t j = 0; j < kBlock; ++j) {
            notA |= static_cast<uint8_t>(p[i + j] ^ 'A');
        }
        if (notA == 0) {
            continue;
        }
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

[[noreturn]] void throwNotInAlphabet(std::string_view text, size_t offset) {
    if (text[offset] == '=') {
        throw FormatError("padding '=' at offset " + std::to_string(offset) +
                              " is not in the last two places of the text",
                          offset);
    }
    throw FormatError("character " + describe(text[offset]) + " at offset " +
                          std::to_string(offset) + " is not in the Base64 alphabet",
                      offset);
}

#ifdef WH_BASE64_SSSE3
// Sixteen characters at a time with SSSE3, chosen at run time: the bulk of a stored text goes
// through these, the scalar loops take the ends. Both give the same bytes; the tests compare.

bool cpuHasSsse3() {
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("ssse3") != 0;
    }();
    return has;
}

// Only tests change it, between calls; the game itself runs on one thread.
bool gVectorCode = true;

bool vectorCode() {
    return gVectorCode && cpuHasSsse3();
}

// Encodes groups from 0 up to the one returned, four at a time (12 bytes from a 16-byte load).
__attribute__((target("ssse3"))) size_t encodeSsse3(const uint8_t* in, size_t size, size_t groups,
                                                    char* out) {
    // Per 32-bit lane, bytes b1 b0 b2 b1 of the group: each sextet then sits in a 16-bit
    // half where one multiply moves it to its output byte.
    const __m128i spread = _mm_setr_epi8(1, 0, 2, 1, 4, 3, 5, 4, 7, 6, 8, 7, 10, 9, 11, 10);
    const __m128i shiftLut =
        _mm_setr_epi8('a' - 26, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52, '0' - 52,
                      '0' - 52, '0' - 52, '0' - 52, '0' - 52, '+' - 62, '/' - 63, 'A', 0, 0);
    size_t g = 0;
    for (; g + 4 <= groups && 3 * g + 16 <= size; g += 4) {
        const __m128i v =
            _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 3 * g)), spread);
        const __m128i ac = _mm_mulhi_epu16(_mm_and_si128(v, _mm_set1_epi32(0x0FC0FC00)),
                                           _mm_set1_epi32(0x04000040));
        const __m128i bd = _mm_mullo_epi16(_mm_and_si128(v, _mm_set1_epi32(0x003F03F0)),
                                           _mm_set1_epi32(0x01000010));
        const __m128i sextets = _mm_or_si128(ac, bd);
        // 0-25 -> 13, 26-51 -> 0, 52-61 -> 1-10, 62 -> 11, 63 -> 12: the offset to ASCII.
        __m128i range = _mm_subs_epu8(sextets, _mm_set1_epi8(51));
        range = _mm_or_si128(
            range, _mm_and_si128(_mm_cmpgt_epi8(_mm_set1_epi8(26), sextets), _mm_set1_epi8(13)));
        const __m128i chars = _mm_add_epi8(sextets, _mm_shuffle_epi8(shiftLut, range));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 4 * g), chars);
    }
    return g;
}

// Decodes groups from `first` up to the one returned, four at a time, each block stored as 16 bytes
// of which 12 count. Sets `bad` when a character is outside the alphabet; the bytes are then
// garbage.
__attribute__((target("ssse3"))) size_t decodeSsse3(const unsigned char* in, size_t first,
                                                    size_t upTo, uint8_t* out, bool& bad) {
    // A character is outside the alphabet when the classes of its low and high nibble meet.
    const __m128i lowClass = _mm_setr_epi8(0x15, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                                           0x11, 0x13, 0x1A, 0x1B, 0x1B, 0x1B, 0x1A);
    const __m128i highClass = _mm_setr_epi8(0x10, 0x10, 0x01, 0x02, 0x04, 0x08, 0x04, 0x08, 0x10,
                                            0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x10);
    // What to add to a character to get its sextet, by high nibble; '/' is moved to index 1.
    const __m128i roll = _mm_setr_epi8(0, 16, 19, 4, -65, -65, -71, -71, 0, 0, 0, 0, 0, 0, 0, 0);
    const __m128i pack = _mm_setr_epi8(2, 1, 0, 6, 5, 4, 10, 9, 8, 14, 13, 12, -1, -1, -1, -1);
    const __m128i nibble = _mm_set1_epi8(0x0F);
    __m128i faults = _mm_setzero_si128();
    size_t g = first;
    for (; g + 4 <= upTo; g += 4) {
        const __m128i chars = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 4 * g));
        const __m128i high = _mm_and_si128(_mm_srli_epi32(chars, 4), nibble);
        const __m128i low = _mm_and_si128(chars, nibble);
        faults = _mm_or_si128(faults, _mm_and_si128(_mm_shuffle_epi8(lowClass, low),
                                                    _mm_shuffle_epi8(highClass, high)));
        const __m128i isSlash = _mm_cmpeq_epi8(chars, _mm_set1_epi8('/'));
        const __m128i sextets =
            _mm_add_epi8(chars, _mm_shuffle_epi8(roll, _mm_add_epi8(isSlash, high)));
        // Sextet pairs to 12 bits, then pairs of those to the group's 24 bits.
        const __m128i twelve = _mm_maddubs_epi16(sextets, _mm_set1_epi32(0x01400140));
        const __m128i groups = _mm_madd_epi16(twelve, _mm_set1_epi32(0x00011000));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 3 * g), _mm_shuffle_epi8(groups, pack));
    }
    bad = _mm_movemask_epi8(_mm_cmpeq_epi8(faults, _mm_setzero_si128())) != 0xFFFF;
    return g;
}
#endif

}  // namespace

bool Base64::useVectorCode(bool enabled) {
#ifdef WH_BASE64_SSSE3
    const bool previous = gVectorCode;
    gVectorCode = enabled;
    return previous;
#else
    (void)enabled;
    return false;
#endif
}

std::string Base64::encode(std::span<const uint8_t> bytes) {
    return encodeZeroPadded(bytes, bytes.size());
}

std::string Base64::encodeZeroPadded(std::span<const uint8_t> bytes, size_t size) {
    size = std::max(size, bytes.size());
    // Groups of zero bytes are "AAAA", so the fill already holds the text of the zero bytes.
    std::string text((size + 2) / 3 * 4, 'A');
    char* out = text.data();
    const uint8_t* in = bytes.data();
    const size_t groups = bytes.size() / 3;
    size_t g = 0;
#ifdef WH_BASE64_SSSE3
    if (vectorCode()) {
        g = encodeSsse3(in, bytes.size(), groups, out);
    }
#endif
    // Two groups at a time from one 8-byte load, while 8 bytes are there to load.
    for (; g + 2 <= groups && 3 * g + 8 <= bytes.size(); g += 2) {
        const uint64_t v = load64be(in + 3 * g) >> 16;
        // Zeros are common (unused array entries) and their text is already in place.
        if (v == 0) {
            continue;
        }
        store64le(out + 4 * g, encodeGroup(static_cast<uint32_t>(v >> 24)) |
                                   uint64_t{encodeGroup(static_cast<uint32_t>(v))} << 32);
    }
    for (; g < groups; ++g) {
        const uint8_t* p = in + 3 * g;
        store32le(out + 4 * g, encodeGroup(uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]));
    }
    if (const size_t rest = bytes.size() - 3 * groups; rest > 0) {
        const uint8_t* p = in + 3 * groups;
        const uint32_t v = uint32_t{p[0]} << 16 | (rest == 2 ? uint32_t{p[1]} << 8 : 0);
        store32le(out + 4 * groups, encodeGroup(v));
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
    bytes.checkRest();
    return {all.begin(), all.end()};
}

Base64Bytes::Base64Bytes(std::string_view text) : text_(text) {
    const size_t length = text.size();
    if (length % 4 != 0) {
        throw FormatError("text length " + std::to_string(length) + " is not a multiple of 4",
                          length);
    }
    if (length > 0 && text[length - 1] == '=') {
        padding_ = text[length - 2] == '=' ? 2 : 1;
    }
    size_ = length / 4 * 3 - padding_;
    // Slack for the last 8-byte store of the decoding loop.
    // Left uninitialised, as every byte is written before it is read.
    bytes_.reset(new uint8_t[size_ + 8]);
}

void Base64Bytes::decodeTo(size_t end) {
    const auto* in = reinterpret_cast<const unsigned char*>(text_.data());
    // The last group is decoded apart when padded, and its padding is checked in checkRest().
    const size_t plainGroups = (text_.size() / 4) - (padding_ > 0 ? 1 : 0);
    const size_t first = decoded_ / 3;
    // A reader asks for a few bytes at a time; decoding a run of groups at once keeps the
    // per-call cost off every field. The run may end a little past what is asked for.
    const size_t upTo = std::min(std::max((end + 2) / 3, first + kRunGroups), plainGroups);
    uint8_t* out = bytes_.get();
    uint32_t flags = 0;
    size_t g = first;
#ifdef WH_BASE64_SSSE3
    if (vectorCode()) {
        bool bad = false;
        g = decodeSsse3(in, first, upTo, out, bad);
        flags = bad ? kBadFlag : 0;
    }
#endif
    for (; g + 2 <= upTo; g += 2) {
        const uint64_t chars = load64le(in + 4 * g);
        if (chars == 0x4141414141414141) {  // "AAAAAAAA", six zero bytes
            store64le(out + 3 * g, 0);
            continue;
        }
        const uint32_t a = decodeGroup(static_cast<uint32_t>(chars));
        const uint32_t b = decodeGroup(static_cast<uint32_t>(chars >> 32));
        flags |= a | b;
        store64le(out + 3 * g, a | uint64_t{b} << 24);
    }
    for (; g < upTo; ++g) {
        const uint32_t a = decodeGroup(load32le(in + 4 * g));
        flags |= a;
        store64le(out + 3 * g, a);
    }
    if ((flags & kBadFlag) != 0) {
        throwNotInAlphabet(text_,
                           4 * first + firstNotInAlphabet(in + 4 * first, 4 * (upTo - first)));
    }
    decoded_ = 3 * upTo;
    if (end > decoded_) {
        // Only the padded last group is left: one or two bytes.
        const unsigned char* c = in + 4 * plainGroups;
        const size_t count = size_ - decoded_;
        for (size_t i = 0; i < 4 - padding_; ++i) {
            if (kSextet[c[i]] == kNotInAlphabet) {
                throwNotInAlphabet(text_, 4 * plainGroups + i);
            }
        }
        const uint32_t a = kPlaced0[c[0]] | kPlaced1[c[1]] | (count == 2 ? kPlaced2[c[2]] : 0);
        out[decoded_] = static_cast<uint8_t>(a);
        if (count == 2) {
            out[decoded_ + 1] = static_cast<uint8_t>(a >> 8);
        }
        decoded_ = size_;
    }
}

void Base64Bytes::checkRest() const {
    const auto* in = reinterpret_cast<const unsigned char*>(text_.data());
    const size_t from = decoded_ / 3 * 4;
    const size_t dataChars = text_.size() - padding_;
    if (from < dataChars) {
        if (const size_t bad = from + firstNotInAlphabet(in + from, dataChars - from);
            bad < dataChars) {
            throwNotInAlphabet(text_, bad);
        }
    }
    if (padding_ > 0) {
        // A padded group carries 8 or 16 bits in 12 or 18; the bits left over must be zero.
        const size_t last = dataChars - 1;
        const uint8_t unused = padding_ == 1 ? 0x03 : 0x0F;
        if ((kSextet[in[last]] & unused) != 0) {
            throw FormatError("character " + describe(text_[last]) + " at offset " +
                                  std::to_string(last) +
                                  " sets bits that the padding after it discards",
                              last);
        }
    }
}

}  // namespace SaveList
