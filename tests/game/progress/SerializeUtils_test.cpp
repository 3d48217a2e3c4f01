/*
 * Holds the text form of a CatIdList to an exact byte layout, for writing and for reading.
 * expectedStream builds the bytes by hand at fixed offsets without calling Serialize; the tests
 * decode the Base64 that Serialize returns and match it against that stream plus zero padding.
 * Reading is checked by round trips and by patches to one valid stream, each with its expected
 * error type and offset. A change of layout has to be made in expectedStream and in the offsets
 * the patches use.
 */
#include "game/progress/SerializeUtils.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/Base64.h"
#include "game/progress/CatIdList.h"

namespace SaveList {
namespace {

using game::CatIdList;
using Bytes = std::vector<uint8_t>;

// Must stay 126 characters long: expectedStream writes that length at 22 and puts the next field
// at 23 + 126 = 149. The reader checks the name, so Int64 in place of Int32 is a type mismatch.
constexpr std::string_view kListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";

// Writes the low byte first whatever the host's byte order: 417 (0x1A1) becomes A1 01 00 00, and
// -1 becomes four FF bytes. The four bytes must already exist, since b is overwritten and never
// grown.
void put32(Bytes& b, size_t at, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (size_t i = 0; i < 4; ++i) {
        b[at + i] = static_cast<uint8_t>(bits >> (8 * i));
    }
}

void putText(Bytes& b, size_t at, std::string_view text) {
    std::memcpy(b.data() + at, text.data(), text.size());
}

// The serialization of a list, written field by field at the offsets of the stored layout.
Bytes expectedStream(int32_t capacity, int32_t count, int32_t version,
                     const std::vector<int32_t>& ids) {
    // 204 bytes come before the first entry and one MessageEnd byte follows the last, so a
    // capacity of 4 gives 221 bytes. The zero fill also provides the array slots that hold no id.
    Bytes b(205 + 4 * static_cast<size_t>(capacity), 0);
    b[0] = 0;
    // This root id has to equal the object id at 18, or the reader finds no root object.
    put32(b, 1, 1);
    put32(b, 5, -1);
    put32(b, 9, 1);
    put32(b, 13, 0);
    b[17] = 4;
    put32(b, 18, 1);
    b[22] = 126;
    putText(b, 23, kListClass);
    put32(b, 149, 3);
    b[153] = 6;
    putText(b, 154, "_items");
    b[160] = 5;
    putText(b, 161, "_size");
    b[166] = 8;
    putText(b, 167, "_version");
    b[175] = 7;
    b[176] = 0;
    b[177] = 0;
    b[178] = b[179] = b[180] = 8;
    b[181] = 9;
    // The _items field holds only a reference, id 2; the array itself comes after the fields and
    // carries the same id at 195.
    put32(b, 182, 2);
    put32(b, 186, count);
    put32(b, 190, version);
    b[194] = 15;
    put32(b, 195, 2);
    // The array is stored at its full capacity, not at the count written to 186, so a list read
    // back grows at the same find as the one that was written.
    put32(b, 199, capacity);
    b[203] = 8;
    // ids may be shorter than the capacity but not longer, or the entries would run over the
    // MessageEnd byte and past the buffer.
    for (size_t i = 0; i < ids.size(); ++i) {
        put32(b, 204 + 4 * i, ids[i]);
    }
    b[204 + 4 * static_cast<size_t>(capacity)] = 11;
    return b;
}

// Built by appends alone, so count and version both end at n, and the capacity is 0, 4, 8, 16 and
// so on by doubling.
CatIdList listOfFirst(int32_t n) {
    CatIdList list;
    for (int32_t id = 0; id < n; ++id) {
        list.add(id);
    }
    return list;
}

std::optional<CatIdList> read(const std::string& text) {
    return SerializeUtils::Deserialize<CatIdList>(text);
}

TEST(SerializeUtilsTest, EmptyListIsThe344CharacterDefaultText) {
    const std::string text = SerializeUtils::Serialize(CatIdList{});
    EXPECT_EQ(text.size(), 344u);
    const Bytes bytes = Base64::decode(text);
    ASSERT_EQ(bytes.size(), 256u);
    Bytes expected = expectedStream(0, 0, 0, {});
    // The stream takes 205 bytes, and the rest of the 256-byte buffer is encoded as zeros: 86
    // groups of 4 characters, 344 in all.
    expected.resize(256, 0);
    EXPECT_EQ(bytes, expected);

    const auto list = read(text);
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->count(), 0);
    EXPECT_EQ(list->version(), 0);
    EXPECT_EQ(list->capacity(), 0);
}

TEST(SerializeUtilsTest, FirstFindPutsTheIdAt204AndMessageEndAt220) {
    CatIdList list;
    list.add(0x1A1);  // 417: two non-zero bytes show the byte order
    const std::string text = SerializeUtils::Serialize(list);
    EXPECT_EQ(text.size(), 344u);
    const Bytes b = Base64::decode(text);
    ASSERT_EQ(b.size(), 256u);
    EXPECT_EQ(b[186], 1);  // count
    EXPECT_EQ(b[190], 1);  // change counter
    EXPECT_EQ(b[199], 4);  // array length
    EXPECT_EQ(b[204], 0xA1);
    EXPECT_EQ(b[205], 0x01);
    EXPECT_EQ(b[206], 0);
    EXPECT_EQ(b[207], 0);
    for (size_t i = 208; i <= 219; ++i) {
        EXPECT_EQ(b[i], 0) << "offset " << i;
    }
    EXPECT_EQ(b[220], 11);
    for (size_t i = 221; i <= 255; ++i) {
        EXPECT_EQ(b[i], 0) << "offset " << i;
    }
    Bytes expected = expectedStream(4, 1, 1, {0x1A1});
    expected.resize(256, 0);
    EXPECT_EQ(b, expected);
}

// One step of the growth rule: the ids fix the capacity, the capacity fixes the buffer, and the
// buffer fixes the text, at 4 characters for each 3 bytes or part of them. With 65 ids the 128
// entries end at 204 + 512 = 716, more than twice the 256-byte buffer, so the buffer becomes 716;
// the MessageEnd byte no longer fits and doubles it to 1,432, which makes 1,912 characters.
struct SizeCase {
    int32_t ids;
    int32_t capacity;
    size_t bufferSize;
    size_t textLength;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SizeCase; without it a failing case is printed as raw bytes.
void PrintTo(const SizeCase& c, std::ostream* os) {
    *os << c.ids << " ids: capacity " << c.capacity << ", " << c.bufferSize << " bytes, "
        << c.textLength << " characters";
}

class SerializeUtilsTest_Size : public testing::TestWithParam<SizeCase> {};

TEST_P(SerializeUtilsTest_Size, BufferSizeFollowsTheGrowthRuleAndReadsBack) {
    const SizeCase c = GetParam();
    const CatIdList list = listOfFirst(c.ids);
    ASSERT_EQ(list.capacity(), c.capacity);
    const std::string text = SerializeUtils::Serialize(list);
    EXPECT_EQ(text.size(), c.textLength);

    const Bytes bytes = Base64::decode(text);
    ASSERT_EQ(bytes.size(), c.bufferSize);
    std::vector<int32_t> ids(static_cast<size_t>(c.ids));
    for (int32_t i = 0; i < c.ids; ++i) {
        ids[static_cast<size_t>(i)] = i;
    }
    Bytes expected = expectedStream(c.capacity, c.ids, c.ids, ids);
    expected.resize(c.bufferSize, 0);
    EXPECT_EQ(bytes, expected);

    const auto back = read(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, list);
}

INSTANTIATE_TEST_SUITE_P(
    GrowthSteps, SerializeUtilsTest_Size,
    testing::Values(SizeCase{0, 0, 256, 344}, SizeCase{1, 4, 256, 344}, SizeCase{4, 4, 256, 344},
                    SizeCase{5, 8, 256, 344}, SizeCase{8, 8, 256, 344}, SizeCase{9, 16, 512, 684},
                    SizeCase{32, 32, 512, 684}, SizeCase{33, 64, 512, 684},
                    SizeCase{64, 64, 512, 684}, SizeCase{65, 128, 1432, 1912},
                    SizeCase{128, 128, 1432, 1912}, SizeCase{129, 256, 2456, 3276},
                    SizeCase{256, 256, 2456, 3276}, SizeCase{257, 512, 4504, 6008},
                    SizeCase{512, 512, 4504, 6008}, SizeCase{513, 1024, 8600, 11468},
                    SizeCase{521, 1024, 8600, 11468},
                    // Past the collection's size the entries go in two 4,096-byte writes, and
                    // the first of them already grows the buffer: 4,300 then 8,600 bytes. One
                    // write of all 8,192 bytes would end at 16,792.
                    SizeCase{1025, 2048, 8600, 11468}),
    [](const testing::TestParamInfo<SizeCase>& info) {
        return std::to_string(info.param.ids) + "_ids";
    });

TEST(SerializeUtilsTest, StoredArrayLengthComesBackSoLaterFindsGrowFromIt) {
    const auto back = read(SerializeUtils::Serialize(listOfFirst(5)));
    ASSERT_TRUE(back.has_value());
    CatIdList list = *back;
    EXPECT_EQ(list.capacity(), 8);
    EXPECT_EQ(list.count(), 5);
    EXPECT_EQ(list.version(), 5);
    // Ids 5 to 7 fill the eight slots that came back, and the ninth id doubles them to 16. Had the
    // capacity been taken from the count, 5, the sixth id would already have made the array grow.
    for (int32_t id = 5; id < 8; ++id) {
        list.add(id);
    }
    EXPECT_EQ(list.capacity(), 8);
    list.add(8);
    EXPECT_EQ(list.capacity(), 16);
    EXPECT_EQ(list.version(), 9);
}

TEST(SerializeUtilsTest, ReadsStateThatNoRunOfAppendsMakesExactlyAsStored) {
    // A counter apart from the count and stale entries past it come back, and go out again.
    const CatIdList list = CatIdList::restore({3, 1, 4, 1, 5, 9, 2, 6}, 3, 40);
    const std::string text = SerializeUtils::Serialize(list);
    const auto back = read(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, list);
    EXPECT_EQ(SerializeUtils::Serialize(*back), text);
}

TEST(SerializeUtilsTest, BytesAfterMessageEndAreNeverRead) {
    const CatIdList list = listOfFirst(9);
    const Bytes full = Base64::decode(SerializeUtils::Serialize(list));
    // Nine ids have 16 slots, so MessageEnd is the byte at 268 and the stream ends at 269 of 512.
    const size_t streamEnd = 205 + 4 * 16;

    // Three tails that must not matter: none at all, 243 altered bytes, and 5,000 bytes more than
    // Serialize writes.
    Bytes cut(full.begin(), full.begin() + streamEnd);
    Bytes changed = full;
    for (size_t i = streamEnd; i < changed.size(); ++i) {
        changed[i] = static_cast<uint8_t>(0xA5 ^ i);
    }
    Bytes longer = full;
    longer.insert(longer.end(), 5000, 0xFF);

    for (const Bytes* bytes : {&cut, &changed, &longer}) {
        const auto back = read(Base64::encode(*bytes));
        ASSERT_TRUE(back.has_value());
        EXPECT_EQ(*back, list);
    }
}

// The stream that Serialize writes for the first find, id 7, before its zero padding.
Bytes firstFindStream() {
    return expectedStream(4, 1, 1, {7});
}

Bytes header() {
    Bytes b(17, 0);
    put32(b, 1, 1);
    put32(b, 5, -1);
    put32(b, 9, 1);
    return b;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes all;
    for (const Bytes& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Works on a copy, so the stream passed in stays as it was and can serve the next case. It
// overwrites in place: the values must end within b, which is not grown.
Bytes with(Bytes b, size_t at, std::initializer_list<uint8_t> values) {
    std::copy(values.begin(), values.end(), b.begin() + static_cast<std::ptrdiff_t>(at));
    return b;
}

Bytes with32(Bytes b, size_t at, int32_t value) {
    put32(b, at, value);
    return b;
}

// The same list in another legal shape: the class record names its library instead of being a
// system class.
Bytes withLibraryRecord(int32_t declaredLibrary, int32_t usedLibrary) {
    // The 14-byte library record goes in between the header and the class record, whose type
    // changes from 4 to 5. The library id then follows the member types, at 181 + 14 = 195, the
    // offset expected when the two ids differ.
    const Bytes s = firstFindStream();
    Bytes library = {12, 0, 0, 0, 0, 8};
    put32(library, 1, declaredLibrary);
    for (char c : std::string_view("mscorlib")) {
        library.push_back(static_cast<uint8_t>(c));
    }
    Bytes libraryRef(4, 0);
    put32(libraryRef, 0, usedLibrary);
    return concat({Bytes(s.begin(), s.begin() + 17),
                   library,
                   {5},
                   Bytes(s.begin() + 18, s.begin() + 181),
                   libraryRef,
                   Bytes(s.begin() + 181, s.end())});
}

TEST(SerializeUtilsTest, AcceptsAClassRecordThatNamesABinaryLibrary) {
    const auto back = read(Base64::encode(withLibraryRecord(3, 3)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, CatIdList::restore({7, 0, 0, 0}, 1, 1));
}

// A null root is a valid stream with no list in it, so it gives an empty optional and no error;
// with 12 in place of the closing 11 it fails at 18.
TEST(SerializeUtilsTest, NullRootGivesNoObject) {
    EXPECT_FALSE(read(Base64::encode(concat({header(), {10, 11}}))).has_value());
}

// Selects the exception Deserialize must throw: FormatError for text that is not valid Base64,
// SerializationError for a broken stream, TypeMismatchError for a readable root that is not an
// Int32 list.
enum class Fault { Format, Serialization, TypeMismatch };

// offset counts characters of text for Fault::Format, and bytes of the decoded stream for the
// other two.
struct MalformedCase {
    const char* name;
    std::string text;
    Fault fault;
    size_t offset;
};

std::string encoded(const Bytes& b) {
    return Base64::encode(b);
}

std::vector<MalformedCase> malformedCases() {
    const std::string good = SerializeUtils::Serialize(listOfFirst(1));  // 344 characters
    const Bytes s = firstFindStream();
    // Four groups of seven one bits and a last one of three make 2^31 - 1, still a legal length,
    // so this case fails for want of bytes. A last byte of 08 would set bit 31 and fail as a
    // number.
    const Bytes nameLength31Bits = with(s, 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x07});
    Bytes int64Name = s;
    putText(int64Name, 23 + kListClass.find("Int32") + 3, "64");

    // The expected offset is where the faulty field starts: a wrong last letter at 159 is reported
    // at 153, the length byte of that name. An array length of 0x40000001 times 4 wraps to 4 in 32
    // bits, which would seem to fit, so the size must be worked out wider. The 1,000,001 entries
    // are all present, 16 bytes in the copied part and the rest appended, which leaves the length
    // itself as the fault. A Base64 fault wins over a stream fault even when it comes later.
    return {
        {"length not a multiple of 4", good.substr(0, 343), Fault::Format, 343},
        {"character outside the alphabet", std::string(good).replace(100, 1, "#"), Fault::Format,
         100},
        {"line break inside", std::string(good).replace(76, 1, "\n"), Fault::Format, 76},
        {"URL-safe alphabet", std::string(good).replace(8, 1, "-"), Fault::Format, 8},
        {"padding inside the text", std::string(good).replace(40, 1, "="), Fault::Format, 40},
        {"padding followed by a group", good + "AAAA", Fault::Format, 342},
        // Past MessageEnd the bytes are never read, but the text must still be Base64.
        {"bad character in the zero tail", std::string(good).replace(330, 1, "*"), Fault::Format,
         330},
        {"bad character after a stream fault", encoded(with(s, 0, {1})).replace(280, 1, "*"),
         Fault::Format, 280},
        {"three padding characters", "A===", Fault::Format, 1},
        {"padding then data in the last group", "AA=A", Fault::Format, 2},
        {"padding drops set bits", "AB==", Fault::Format, 1},

        {"empty text", "", Fault::Serialization, 0},
        {"header record type", encoded(with(s, 0, {1})), Fault::Serialization, 0},
        {"format version 2.0", encoded(with32(s, 9, 2)), Fault::Serialization, 9},
        {"root id names no object", encoded(with32(s, 1, 5)), Fault::Serialization, 18},
        {"no root object", encoded(concat({header(), {11}})), Fault::Serialization, 17},
        {"class record without member types", encoded(with(s, 17, {2})), Fault::Serialization, 17},
        {"undefined record type", encoded(with(s, 17, {99})), Fault::Serialization, 17},
        {"7-bit length runs past 5 bytes", encoded(with(s, 22, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF})),
         Fault::Serialization, 22},
        {"7-bit length above 2^31 - 1", encoded(with(s, 22, {0xFF, 0xFF, 0xFF, 0xFF, 0x08})),
         Fault::Serialization, 22},
        {"class name longer than the stream", encoded(nameLength31Bits), Fault::Serialization, 22},
        {"member count 4", encoded(with32(s, 149, 4)), Fault::Serialization, 149},
        {"member count -1", encoded(with32(s, 149, -1)), Fault::Serialization, 149},
        {"member name differs", encoded(with(s, 159, {'z'})), Fault::Serialization, 153},
        {"member name length differs", encoded(with(s, 160, {4})), Fault::Serialization, 160},
        {"member binary type", encoded(with(s, 175, {0})), Fault::Serialization, 175},
        {"member declared Int64", encoded(with(s, 179, {9})), Fault::Serialization, 179},
        {"library id without a library", encoded(with(s, 17, {5})), Fault::Serialization, 181},
        {"library id differs", encoded(withLibraryRecord(3, 4)), Fault::Serialization, 195},
        {"_items is null", encoded(with(s, 181, {10})), Fault::Serialization, 181},
        {"reference to a missing object", encoded(with32(s, 182, 3)), Fault::Serialization, 182},
        {"array reuses the root's id", encoded(with32(with32(s, 182, 1), 195, 1)),
         Fault::Serialization, 195},
        {"another record where the array should be", encoded(with(s, 194, {16})),
         Fault::Serialization, 194},
        {"stream ends where the array should be",
         encoded(with(Bytes(s.begin(), s.begin() + 195), 194, {11})), Fault::Serialization, 194},
        {"count -1", encoded(with32(s, 186, -1)), Fault::Serialization, 186},
        {"count above the array length", encoded(with32(s, 186, 5)), Fault::Serialization, 186},
        {"array length -1", encoded(with32(s, 199, -1)), Fault::Serialization, 199},
        {"array length beyond the bytes left", encoded(with32(s, 199, 5)), Fault::Serialization,
         199},
        {"array length whose byte size overflows 32 bits", encoded(with32(s, 199, 0x40000001)),
         Fault::Serialization, 199},
        {"array longer than any collection, all its entries there",
         encoded(concat({with32(Bytes(s.begin(), s.begin() + 220), 199, 1'000'001),
                         Bytes(4'000'004 - 16, 0),
                         {11}})),
         Fault::Serialization, 199},
        {"array of Int64", encoded(with(s, 203, {9})), Fault::Serialization, 203},
        {"MessageEnd missing", encoded(with(s, 220, {0})), Fault::Serialization, 220},
        {"null root not followed by MessageEnd", encoded(concat({header(), {10, 12}})),
         Fault::Serialization, 18},

        {"list of Int64", encoded(int64Name), Fault::TypeMismatch, 22},
        {"another class", encoded(with(s, 22, {13})), Fault::TypeMismatch, 22},
        {"root is a string",
         encoded(concat({header(), {6, 1, 0, 0, 0, 5, 'h', 'e', 'l', 'l', 'o', 11}})),
         Fault::TypeMismatch, 17},
        {"root is an Int32 array", encoded(concat({header(), {15, 1, 0, 0, 0, 0, 0, 0, 0, 8, 11}})),
         Fault::TypeMismatch, 17},
    };
}

template <typename Error>
std::optional<size_t> offsetIfThrows(const std::string& text, std::string& message) {
    // The wanted type is caught first; another exception derived from std::exception reaches the
    // second handler, which keeps its text for the failure output and gives no offset. The result
    // is also empty when nothing is thrown, and message then stays as it was.
    try {
        SerializeUtils::Deserialize<CatIdList>(text);
    } catch (const Error& e) {
        message = e.what();
        return e.offset();
    } catch (const std::exception& e) {
        message = std::string("other error: ") + e.what();
    }
    return std::nullopt;
}

TEST(SerializeUtilsTest, MalformedInputsFailWithTheirErrorTypeAndOffset) {
    for (const MalformedCase& c : malformedCases()) {
        SCOPED_TRACE(c.name);
        std::string message;
        std::optional<size_t> offset;
        const char* prefix = "";
        switch (c.fault) {
            case Fault::Format:
                offset = offsetIfThrows<FormatError>(c.text, message);
                prefix = "format error: ";
                break;
            case Fault::Serialization:
                offset = offsetIfThrows<SerializationError>(c.text, message);
                prefix = "serialization error: ";
                break;
            case Fault::TypeMismatch:
                offset = offsetIfThrows<TypeMismatchError>(c.text, message);
                prefix = "type mismatch: ";
                break;
        }
        // This has to be an ASSERT because *offset is read next; a case with the wrong error
        // therefore ends the loop and leaves the later ones unrun.
        ASSERT_TRUE(offset.has_value()) << message;
        EXPECT_EQ(*offset, c.offset) << message;
        EXPECT_TRUE(message.starts_with(prefix)) << message;
        EXPECT_NE(message.find(std::to_string(c.offset)), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << message;
    }
}

TEST(SerializeUtilsTest, EveryTruncationOfTheStreamIsASerializationError) {
    const Bytes s = firstFindStream();
    // Cut lengths that keep the Base64 unpadded and padded alike; none reaches MessageEnd.
    for (size_t length = 0; length < s.size(); ++length) {
        // Length 0 gives the empty text, and the longest cut, 220 bytes, lacks just the MessageEnd
        // byte.
        const std::string text = Base64::encode(Bytes(s.begin(), s.begin() + length));
        EXPECT_THROW(SerializeUtils::Deserialize<CatIdList>(text), SerializationError)
            << "cut at " << length;
    }
}

}  // namespace
}  // namespace SaveList
