#include "game/progress/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/DeserializeError.h"

namespace SaveList {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) {
    return {text.begin(), text.end()};
}

// The test vectors of RFC 4648, section 10, plus bytes that use the last two alphabet letters.
TEST(Base64Test, MatchesTheRfcVectorsBothWays) {
    const struct {
        std::vector<uint8_t> bytes;
        std::string text;
    } cases[] = {
        {bytesOf(""), ""},
        {bytesOf("f"), "Zg=="},
        {bytesOf("fo"), "Zm8="},
        {bytesOf("foo"), "Zm9v"},
        {bytesOf("foob"), "Zm9vYg=="},
        {bytesOf("fooba"), "Zm9vYmE="},
        {bytesOf("foobar"), "Zm9vYmFy"},
        {{0xFB, 0xFF, 0xBF}, "+/+/"},
        {{0x00, 0x00, 0x00, 0x00}, "AAAAAA=="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Base64::encode(c.bytes), c.text);
        EXPECT_EQ(Base64::decode(c.text), c.bytes) << c.text;
    }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryPadding) {
    std::vector<uint8_t> bytes;
    for (int i = 0; i < 256; ++i) {
        bytes.push_back(static_cast<uint8_t>(i));
    }
    for (size_t length : {254u, 255u, 256u}) {
        std::vector<uint8_t> part(bytes.begin(), bytes.begin() + length);
        const std::string text = Base64::encode(part);
        EXPECT_EQ(text.find_first_of("\r\n"), std::string::npos);
        EXPECT_EQ(Base64::decode(text), part) << length;
    }
}

// Restores the default on every way out of a test.
class ScalarOnly {
  public:
    ScalarOnly() : previous_(Base64::useVectorCode(false)) {}
    ~ScalarOnly() { Base64::useVectorCode(previous_); }

  private:
    bool previous_;
};

size_t formatErrorOffset(std::string_view text) {
    try {
        Base64::decode(text);
    } catch (const FormatError& e) {
        return e.offset();
    }
    return std::string::npos;
}

// The vector loops take blocks of 12 bytes or 16 characters and leave the ends to the scalar
// ones; lengths around those block sizes, and every place of a bad character, meet at the seams.
TEST(Base64Test, VectorAndScalarCodeAgree) {
    std::mt19937 random(20240521);
    std::uniform_int_distribution<int> byte(0, 255);
    for (size_t length = 0; length <= 100; ++length) {
        std::vector<uint8_t> bytes(length);
        for (auto& b : bytes) {
            b = static_cast<uint8_t>(byte(random));
        }
        const std::string text = Base64::encode(bytes);
        std::string scalarText;
        std::vector<uint8_t> scalarBytes;
        {
            ScalarOnly scalar;
            scalarText = Base64::encode(bytes);
            scalarBytes = Base64::decode(text);
        }
        EXPECT_EQ(text, scalarText) << length;
        EXPECT_EQ(scalarBytes, bytes) << length;
        EXPECT_EQ(Base64::decode(text), bytes) << length;
    }

    const std::string clean = Base64::encode(std::vector<uint8_t>(72, 0x5A));  // 96 characters
    for (size_t at = 0; at < clean.size(); ++at) {
        for (char bad : {'#', '=', '\x80', '\0', '-'}) {
            std::string text = clean;
            text[at] = bad;
            // A final "=" is padding; the fault is then the bits that the character before it
            // sets.
            const size_t expected = bad == '=' && at + 1 == clean.size() ? at - 1 : at;
            EXPECT_EQ(formatErrorOffset(text), expected) << "at " << at;
            ScalarOnly scalar;
            EXPECT_EQ(formatErrorOffset(text), expected) << "scalar, at " << at;
        }
    }
}

}  // namespace
}  // namespace SaveList
