#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SaveList {

// Base64 with the standard alphabet, "=" padding and no line breaks.
class Base64 {
public:
    Base64() = delete;

    static std::string encode(std::span<const uint8_t> bytes);

    // Strict: the length must be a multiple of 4, every character must be in the alphabet,
    // "=" may only complete the last group, and the bits that padding leaves over must be
    // zero, so every byte sequence has exactly one text. Throws FormatError naming the
    // character offset of the first fault.
    static std::vector<uint8_t> decode(std::string_view text);
};

}  // namespace SaveList
