#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace SaveList {

// Base64 with the standard alphabet, "=" padding and no line breaks.
//
// Decoding is strict: the length must be a multiple of 4, every character must be in the
// alphabet, "=" may only complete the last group, and the bits that padding leaves over must
// be zero, so every byte sequence has exactly one text. A fault throws FormatError with the
// character offset of the first one.
class Base64 {
public:
    Base64() = delete;

    static std::string encode(std::span<const uint8_t> bytes);

    // The text of `bytes` followed by zero bytes up to `size` in all, without making them.
    static std::string encodeZeroPadded(std::span<const uint8_t> bytes, size_t size);

    static std::vector<uint8_t> decode(std::string_view text);
};

// A Base64 text, checked whole on construction, whose bytes are decoded only as far as a
// reader asks for them: a stream reader that stops early leaves the rest undecoded.
class Base64Bytes {
public:
    // Throws FormatError. The text must outlive this object.
    explicit Base64Bytes(std::string_view text);

    size_t size() const { return size_; }

    // Bytes 0 to end - 1, decoded; `end` must not exceed size().
    std::span<const uint8_t> prefix(size_t end) {
        if (end > decoded_) {
            decodeTo(end);
        }
        return {bytes_.get(), end};
    }

private:
    void decodeTo(size_t end);

    std::string_view text_;
    size_t size_ = 0;
    size_t decoded_ = 0;  // always a multiple of 3, or size_
    std::unique_ptr<uint8_t[]> bytes_;
};

}  // namespace SaveList
