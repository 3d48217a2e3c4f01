#include "game/progress/Base64.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/DeserializeError.h"

namespace SaveList {
namespace {

std::vector<uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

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

}  // namespace
}  // namespace SaveList
