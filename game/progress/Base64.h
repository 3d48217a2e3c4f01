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

    // Whether the bulk of a text may go through the processor's vector instructions, where
    // there are any (on by default). Both ways give the same result; the switch lets tests
    // compare them. Returns the previous setting.
    static bool useVectorCode(bool enabled);
};

// A Base64 text whose bytes are decoded only as far as a reader asks for them, so that a
// stream reader that stops early never decodes the rest. The characters decoded are checked
// as they are decoded; checkRest() checks the others. The first fault in the text is the one
// reported, provided checkRest() runs before any error of the reader is passed on.
class Base64Bytes {
  public:
    // Checks the length; throws FormatError. The text must outlive this object.
    explicit Base64Bytes(std::string_view text);

    size_t size() const { return size_; }

    // Bytes 0 to end - 1, decoded; `end` must not exceed size(). Throws FormatError.
    std::span<const uint8_t> prefix(size_t end) {
        if (end > decoded_) {
            decodeTo(end);
        }
        return {bytes_.get(), end};
    }

    // Checks every character not decoded yet, and the padding. Throws FormatError.
    void checkRest() const;

  private:
    void decodeTo(size_t end);

    std::string_view text_;
    size_t padding_ = 0;
    size_t size_ = 0;
    size_t decoded_ = 0;  // a multiple of 3, or size_
    std::unique_ptr<uint8_t[]> bytes_;
};

}  // namespace SaveList
