/*
 * Turns a list of cat ids into Base64 text holding one MS-NRBF object stream, and turns such text
 * back into a list. Writing appends the records in a fixed order to a StreamBuffer, whose
 * simulated capacity decides how many zero bytes follow the stream before encoding. Reading pulls
 * fields from a StreamReader in that same order and throws at the first one that differs, with its
 * byte offset. The class name, member names and type codes are constants shared by both
 * directions, so a change to one of them alters what is written and rejects text stored earlier.
 */
#include "game/progress/SerializeUtils.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

#include "game/progress/Base64.h"

namespace SaveList {

namespace {

using game::CatIdList;

// Record types of the MS-NRBF format.
enum Record : uint8_t {
    // These values are the record bytes themselves, both as written and as compared on reading, so
    // they are fixed by the format and cannot be renumbered.
    kSerializedStreamHeader = 0,
    kSystemClassWithMembersAndTypes = 4,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
    kArraySinglePrimitive = 15,
};

// Binary types of class members, and the one primitive type the list uses.
constexpr uint8_t kBinaryTypePrimitive = 0;
constexpr uint8_t kBinaryTypePrimitiveArray = 7;
constexpr uint8_t kPrimitiveInt32 = 8;

// Serialize writes these two ids. The reader does not insist on them: it takes the root id from
// the header and accepts a different id for the array, as long as the reference and the array
// agree.
constexpr int32_t kRootId = 1;
constexpr int32_t kItemsId = 2;

// Compared byte for byte on reading, so even another version number inside the name makes the root
// a type mismatch.
constexpr std::string_view kListClass =
    "System.Collections.Generic.List`1[[System.Int32, mscorlib, Version=4.0.0.0, "
    "Culture=neutral, PublicKeyToken=b77a5c561934e089]]";
// The order matters: names, types and values all appear in the stream in this order, and
// kMemberTypes is matched to it by index.
constexpr std::string_view kMemberNames[] = {"_items", "_size", "_version"};
constexpr uint8_t kMemberTypes[] = {kBinaryTypePrimitiveArray, kBinaryTypePrimitive,
                                    kBinaryTypePrimitive};

// Covers more record types than the reader accepts, so that an error can name a valid but
// unexpected record. Gives null for numbers without a record, such as 18 to 20, and callers must
// handle that.
const char* recordName(uint8_t type) {
    switch (type) {
        case 0:
            return "SerializedStreamHeader";
        case 1:
            return "ClassWithId";
        case 2:
            return "SystemClassWithMembers";
        case 3:
            return "ClassWithMembers";
        case 4:
            return "SystemClassWithMembersAndTypes";
        case 5:
            return "ClassWithMembersAndTypes";
        case 6:
            return "BinaryObjectString";
        case 7:
            return "BinaryArray";
        case 8:
            return "MemberPrimitiveTyped";
        case 9:
            return "MemberReference";
        case 10:
            return "ObjectNull";
        case 11:
            return "MessageEnd";
        case 12:
            return "BinaryLibrary";
        case 13:
            return "ObjectNullMultiple256";
        case 14:
            return "ObjectNullMultiple";
        case 15:
            return "ArraySinglePrimitive";
        case 16:
            return "ArraySingleObject";
        case 17:
            return "ArraySingleString";
        case 21:
            return "MethodCall";
        case 22:
            return "MethodReturn";
        default:
            return nullptr;
    }
}

// std::to_string takes the byte as an integer, so type 15 reads "record type 15
// (ArraySinglePrimitive)" and type 18 reads "record type 18 (undefined)".
std::string describeRecord(uint8_t type) {
    const char* name = recordName(type);
    return "record type " + std::to_string(type) +
           (name != nullptr ? std::string(" (") + name + ")" : std::string(" (undefined)"));
}

// The type code is the index into the table. Codes 0 and 4 have no type and give null, as does a
// code past the end, so callers supply their own words for null.
const char* primitiveName(uint8_t type) {
    static constexpr const char* kNames[] = {nullptr,   "Boolean", "Byte",     "Char",     nullptr,
                                             "Decimal", "Double",  "Int16",    "Int32",    "Int64",
                                             "SByte",   "Single",  "TimeSpan", "DateTime", "UInt16",
                                             "UInt32",  "UInt64",  "Null",     "String"};
    return type < std::size(kNames) ? kNames[type] : nullptr;
}

// A stored name, quoted, with bytes outside printable ASCII escaped and long names cut, so
// that a message stays one readable line whatever the stream holds.
std::string quote(std::span<const uint8_t> bytes) {
    // Counts bytes of the name, not characters of the message: an escaped byte takes four
    // characters, so 160 bytes can become 640.
    constexpr size_t kShown = 160;
    std::string text = "\"";
    for (size_t i = 0; i < bytes.size() && i < kShown; ++i) {
        const uint8_t byte = bytes[i];
        if (byte >= 0x20 && byte < 0x7F && byte != '"' && byte != '\\') {
            text += static_cast<char>(byte);
        } else {
            // An escape is four characters and a terminator, for example \x0A for a line feed,
            // which fits the eight bytes. Quotes and backslashes are escaped too, so the closing
            // quote of the message stays unambiguous.
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            text += escape;
        }
    }
    text += bytes.size() > kShown ? "\"..." : "\"";
    return text;
}

// The sizes must be compared first, because std::equal is given no end for the text and would run
// past it. The cast matters where char is signed: byte 0xC3 would otherwise be compared with -61
// and differ from itself.
bool equals(std::span<const uint8_t> bytes, std::string_view text) {
    return bytes.size() == text.size() &&
           std::equal(bytes.begin(), bytes.end(), text.begin(),
                      [](uint8_t b, char c) { return b == static_cast<uint8_t>(c); });
}

std::string at(size_t offset) {
    return " at byte " + std::to_string(offset);
}

// Writes the low byte first on every host, because it shifts the value and does not copy its
// memory: 258 becomes 02 01 00 00, and -1 becomes four FF bytes.
void storeInt32(uint8_t* out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    out[0] = static_cast<uint8_t>(bits);
    out[1] = static_cast<uint8_t>(bits >> 8);
    out[2] = static_cast<uint8_t>(bits >> 16);
    out[3] = static_cast<uint8_t>(bits >> 24);
}

// The growable byte buffer that the stored text is made from. Its whole storage, written or
// not, is encoded, so its growth rule decides the length of the text and must not change. The
// storage past the written bytes is all zeros and is never made; only its size is kept.
class StreamBuffer {
  public:
    // Reserves memory for speed and leaves capacity_ at 0. The vector's real capacity plays no
    // part in the length of the text, so a wrong estimate here costs time but does not change the
    // output.
    explicit StreamBuffer(size_t expectedSize) { bytes_.reserve(expectedSize); }

    void writeByte(uint8_t value) {
        // Room is made before the byte is added, since makeRoom() adds the count to the present
        // size; called afterwards it would count the byte twice and could grow too early.
        makeRoom(1);
        bytes_.push_back(value);
    }

    void writeInt32(int32_t value) { storeInt32(append(4), value); }

    void writeString(std::string_view text) {
        // The length goes first, 7 bits a byte, low bits first.
        auto length = static_cast<uint32_t>(text.size());
        // Five groups of 7 bits cover any 32-bit length. The high bit marks that another byte
        // follows: 126, the length of the class name, is the single byte 7E, while 300 becomes AC
        // 02.
        uint8_t prefix[5];
        size_t used = 0;
        do {
            const auto low = static_cast<uint8_t>(length & 0x7F);
            length >>= 7;
            prefix[used++] = length != 0 ? static_cast<uint8_t>(low | 0x80) : low;
        } while (length != 0);
        std::memcpy(append(used), prefix, used);
        // An empty view may hold a null pointer, which memcpy must not be given even for zero
        // bytes.
        if (!text.empty()) {
            std::memcpy(append(text.size()), text.data(), text.size());
        }
    }

    // One write of `count` bytes, which the caller fills in place.
    uint8_t* append(size_t count) {
        // The returned pointer leads into bytes_, which may move when it grows, so the caller has
        // to fill the space before the next write.
        makeRoom(count);
        const size_t at = bytes_.size();
        bytes_.resize(at + count);
        return bytes_.data() + at;
    }

    // The written bytes and the capacity go to the encoder together; the difference between them
    // is the number of zeros that follow the stream.
    std::span<const uint8_t> written() const { return bytes_; }
    size_t capacity() const { return capacity_; }

  private:
    // Grows to the largest of the size needed, 256 and twice the old capacity, and only when
    // the size needed exceeds the capacity.
    void makeRoom(size_t count) {
        // With 12 array entries the finished stream is 253 bytes and stays within 256. With 13 the
        // entries end exactly at 256, so the final byte needs 257 and the capacity becomes the
        // largest of 257, 256 and 512, which is 512.
        const size_t needed = bytes_.size() + count;
        if (needed > capacity_) {
            capacity_ = std::max({needed, size_t{256}, capacity_ * 2});
        }
    }

    std::vector<uint8_t> bytes_;
    size_t capacity_ = 0;
};

// Reads the fields of a stream front to back. Every read is checked against the bytes left,
// so nothing past the end is touched, and a short stream names the field it ends in. Bytes are
// decoded from the text only when a read reaches them.
class StreamReader {
  public:
    // Keeps a pointer to the bytes, which must outlive the reader, and takes their size once.
    explicit StreamReader(Base64Bytes& bytes) : bytes_(&bytes), size_(bytes.size()) {}

    size_t position() const { return position_; }
    // Cannot wrap below zero, because take() is the one place that moves the position and it
    // refuses to go past the end.
    size_t remaining() const { return size_ - position_; }

    uint8_t readByte(const char* field) { return take(1, field)[0]; }

    int32_t readInt32(const char* field) {
        const uint8_t* p = take(4, field);
        // Each byte is widened to unsigned before the shift, so a top byte of 80 or more does not
        // shift into the sign of an int. Four FF bytes give -1.
        return static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 |
                                    uint32_t{p[3]} << 24);
    }

    // A length-prefixed string: its bytes, in the reader's buffer.
    std::span<const uint8_t> readString(const char* field) {
        // Remembered before the length prefix is read, so that a bad length is reported at the
        // start of the string.
        const size_t start = position_;
        uint32_t length = 0;
        for (int shift = 0;; shift += 7) {
            const uint8_t byte = readByte(field);
            // The fifth byte may only carry the top bits of a 31-bit length.
            if (shift == 28 && (byte & 0xF8) != 0) {
                throw SerializationError(std::string("bad 7-bit encoded length of ") + field +
                                             at(start) +
                                             ": it does not end within 5 bytes "
                                             "or exceeds 2147483647",
                                         start);
            }
            // Each byte adds its low 7 bits above those already read: AC 02 gives 44 + 2 * 128 =
            // 300. The loop ends by the fifth byte at the latest, since the check above rejects a
            // fifth byte with its high bit set.
            length |= uint32_t{byte & 0x7Fu} << shift;
            if ((byte & 0x80) == 0) {
                break;
            }
        }
        // take() would catch this as well, but would report the end of the stream. Checking here
        // places the error at the string and states the length it claims.
        if (length > remaining()) {
            throw SerializationError(std::string(field) + at(start) + " is " +
                                         std::to_string(length) + " bytes long, but only " +
                                         std::to_string(remaining()) + " bytes follow",
                                     start);
        }
        return {take(length, field), length};
    }

    // Little-endian 32-bit integers; the caller has checked that they are there.
    void readInt32s(std::span<int32_t> out, const char* field) {
        // The multiplication cannot overflow for the one caller, which has limited the number of
        // entries to 1,000,000.
        const uint8_t* p = take(out.size() * 4, field);
        if constexpr (std::endian::native == std::endian::little) {
            // An empty vector may have a null data pointer, and memcpy must not receive one.
            if (!out.empty()) {
                std::memcpy(out.data(), p, out.size() * 4);
            }
        } else {
            for (size_t i = 0; i < out.size(); ++i, p += 4) {
                out[i] = static_cast<int32_t>(uint32_t{p[0]} | uint32_t{p[1]} << 8 |
                                              uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24);
            }
        }
    }

  private:
    const uint8_t* take(size_t count, const char* field) {
        // Compares with the bytes left instead of adding to the position, so a huge count cannot
        // overflow the sum. On failure the position stays where it was, and the error carries the
        // end of the stream as its offset while the message also names where the field began.
        if (count > remaining()) {
            throw SerializationError(
                "stream ends" + at(size_) + ", inside " + field + " which starts" + at(position_),
                size_);
        }
        // Asks for everything up to the end of this field and then skips what was read before. The
        // callers use the returned bytes before they read on, so they do not depend on an earlier
        // pointer staying valid after a later read.
        const uint8_t* p = bytes_->prefix(position_ + count).data() + position_;
        position_ += count;
        return p;
    }

    Base64Bytes* bytes_;
    size_t size_;
    size_t position_ = 0;
};

// Checks for the end record but not for the end of the bytes, because the stored text normally
// goes on with the zeros of the buffer's unused capacity.
void expectMessageEnd(StreamReader& in) {
    const size_t offset = in.position();
    const uint8_t type = in.readByte("the MessageEnd record");
    if (type != kMessageEnd) {
        throw SerializationError(
            describeRecord(type) + at(offset) + " where the stream should end with MessageEnd (11)",
            offset);
    }
}

std::string rootMismatch(size_t offset, const std::string& what) {
    return "the root object" + at(offset) + " is " + what + ", not the list of 32-bit integers";
}

// The class record of the list, from its object id on: name, members, their types.
void readListClass(StreamReader& in, uint8_t type, int32_t rootId,
                   std::optional<int32_t> libraryId) {
    const size_t idOffset = in.position();
    const int32_t objectId = in.readInt32("the object id of the class record");
    // The id comes from the header, so any number is accepted if both places agree.
    if (objectId != rootId) {
        throw SerializationError("the header names root object " + std::to_string(rootId) +
                                     ", which does not exist: the class record's object id" +
                                     at(idOffset) + " is " + std::to_string(objectId),
                                 idOffset);
    }
    const size_t nameOffset = in.position();
    const auto name = in.readString("the class name");
    // Tested before the members, so a stream holding some other class is reported as the wrong
    // type and not as a damaged list.
    if (!equals(name, kListClass)) {
        throw TypeMismatchError("the root object's class name" + at(nameOffset) + " is " +
                                    quote(name) + ", not the list of 32-bit integers",
                                nameOffset);
    }
    const size_t countOffset = in.position();
    const int32_t memberCount = in.readInt32("the member count");
    if (memberCount != 3) {
        throw SerializationError("member count " + std::to_string(memberCount) + at(countOffset) +
                                     ", expected 3 (_items, _size, _version)",
                                 countOffset);
    }
    for (std::string_view expected : kMemberNames) {
        const size_t offset = in.position();
        const auto member = in.readString("a member name");
        if (!equals(member, expected)) {
            throw SerializationError("member name " + quote(member) + at(offset) + ", expected \"" +
                                         std::string(expected) + "\"",
                                     offset);
        }
    }
    for (size_t i = 0; i < 3; ++i) {
        const size_t offset = in.position();
        const uint8_t binaryType = in.readByte("the member types");
        if (binaryType != kMemberTypes[i]) {
            throw SerializationError("member " + std::string(kMemberNames[i]) +
                                         " has binary type " + std::to_string(binaryType) +
                                         at(offset) + ", expected " +
                                         std::to_string(kMemberTypes[i]),
                                     offset);
        }
    }
    // A primitive member and a primitive array each carry one more byte that names the primitive,
    // so there are three bytes here, all 8. They come after all three binary types, not
    // interleaved with them.
    for (std::string_view member : kMemberNames) {
        const size_t offset = in.position();
        const uint8_t primitive = in.readByte("the additional type information");
        if (primitive != kPrimitiveInt32) {
            const char* name = primitiveName(primitive);
            throw SerializationError("member " + std::string(member) + " is declared as " +
                                         (name != nullptr ? name : "primitive type") + " (" +
                                         std::to_string(primitive) + ")" + at(offset) +
                                         ", expected Int32 (8)",
                                     offset);
        }
    }
    // This record kind ends with a library id, while the system class record does not have the
    // field. Reading it for both would shift everything that follows by four bytes.
    if (type == kClassWithMembersAndTypes) {
        const size_t offset = in.position();
        const int32_t library = in.readInt32("the library id of the class record");
        if (!libraryId || *libraryId != library) {
            throw SerializationError("the class record refers to library " +
                                         std::to_string(library) + at(offset) +
                                         ", which no BinaryLibrary record before it declares",
                                     offset);
        }
    }
}

CatIdList readList(StreamReader& in, uint8_t type, int32_t rootId,
                   std::optional<int32_t> libraryId) {
    readListClass(in, type, rootId, libraryId);

    // The values follow in the order of the member names. For _items that value is a reference,
    // and the array itself comes after the class record, so _size and _version are read before the
    // array they belong to.
    const size_t itemsOffset = in.position();
    const uint8_t itemsRecord = in.readByte("the value of _items");
    if (itemsRecord != kMemberReference) {
        throw SerializationError("the value of _items is a " + describeRecord(itemsRecord) +
                                     at(itemsOffset) + ", expected MemberReference (9)",
                                 itemsOffset);
    }
    const size_t refOffset = in.position();
    const int32_t itemsId = in.readInt32("the object id that _items refers to");
    const size_t countOffset = in.position();
    const int32_t count = in.readInt32("the value of _size");
    const int32_t version = in.readInt32("the value of _version");

    const size_t arrayOffset = in.position();
    const uint8_t arrayRecord = in.readByte("the record of the array that _items refers to");
    if (arrayRecord != kArraySinglePrimitive) {
        throw SerializationError("_items refers to object " + std::to_string(itemsId) +
                                     ", which does not exist: " + describeRecord(arrayRecord) +
                                     at(arrayOffset) +
                                     " where ArraySinglePrimitive (15) "
                                     "should follow",
                                 arrayOffset);
    }
    const size_t idOffset = in.position();
    const int32_t arrayId = in.readInt32("the object id of the array");
    // This has to be its own check: if root, reference and array all had id 1, the comparison
    // below would find the reference and the array in agreement.
    if (arrayId == rootId) {
        throw SerializationError("the array's object id" + at(idOffset) + " is " +
                                     std::to_string(arrayId) + ", the id of the root object",
                                 idOffset);
    }
    if (arrayId != itemsId) {
        throw SerializationError("_items refers to object " + std::to_string(itemsId) +
                                     at(refOffset) + ", which does not exist: the array" +
                                     at(arrayOffset) + " is object " + std::to_string(arrayId),
                                 refOffset);
    }
    const size_t lengthOffset = in.position();
    const int32_t length = in.readInt32("the array length");
    const size_t typeOffset = in.position();
    // Read before the length is judged, so that the bytes remaining are counted from the first
    // entry on.
    const uint8_t elementType = in.readByte("the element type of the array");
    if (length < 0) {
        throw SerializationError(
            "array length " + std::to_string(length) + at(lengthOffset) + " is negative",
            lengthOffset);
    }
    // A sane bound first, whatever the input's size; the saved collection holds 521 at most.
    constexpr int32_t kMaxLength = 1'000'000;
    if (length > kMaxLength) {
        throw SerializationError("array length " + std::to_string(length) + at(lengthOffset) +
                                     " is more than the " + std::to_string(kMaxLength) +
                                     " this reader accepts",
                                 lengthOffset);
    }
    // Bounds the allocation below by the input's own size.
    if (static_cast<uint64_t>(length) * 4 > in.remaining()) {
        throw SerializationError("array length " + std::to_string(length) + at(lengthOffset) +
                                     " needs " + std::to_string(uint64_t{4} * length) +
                                     " bytes, but only " + std::to_string(in.remaining()) +
                                     " follow",
                                 lengthOffset);
    }
    if (elementType != kPrimitiveInt32) {
        const char* name = primitiveName(elementType);
        throw SerializationError("the array's elements are " +
                                     std::string(name != nullptr ? name : "primitive type") + " (" +
                                     std::to_string(elementType) + ")" + at(typeOffset) +
                                     ", but the class declares _items as Int32 (8)",
                                 typeOffset);
    }
    std::vector<int32_t> items(static_cast<size_t>(length));
    in.readInt32s(items, "the array entries");
    // The array may be longer than the used part: with a length of 8, a _size from 0 to 8 is
    // accepted and 9 is not. _size came earlier in the stream but can be judged only once the
    // length is known.
    if (count < 0 || count > length) {
        throw SerializationError("_size " + std::to_string(count) + at(countOffset) +
                                     " is outside 0 to the array length " + std::to_string(length),
                                 countOffset);
    }
    // Comes before the list is built, so a stream that lacks its end record gives an error and no
    // list.
    expectMessageEnd(in);
    return CatIdList::restore(std::move(items), count, version);
}

}  // namespace

// Writes the whole backing array, not just the first count() entries, and keeps the version
// number, so the text depends on the list's capacity and version as well as on its ids. The order
// of the writes is the order in which the reader expects the fields.
template <>
std::string SerializeUtils::Serialize<CatIdList>(const CatIdList& obj) {
    const auto entries = obj.backing();
    // 194 bytes for the header and the class record with its values, 10 for the start of the array
    // record and 1 for the end record make 205; each entry adds 4.
    StreamBuffer out(205 + 4 * entries.size());

    out.writeByte(kSerializedStreamHeader);
    out.writeInt32(kRootId);
    out.writeInt32(-1);  // header id
    out.writeInt32(1);   // major version
    out.writeInt32(0);   // minor version

    out.writeByte(kSystemClassWithMembersAndTypes);
    out.writeInt32(kRootId);
    out.writeString(kListClass);
    out.writeInt32(static_cast<int32_t>(std::size(kMemberNames)));
    for (std::string_view name : kMemberNames) {
        out.writeString(name);
    }
    for (uint8_t type : kMemberTypes) {
        out.writeByte(type);
    }
    for (size_t i = 0; i < std::size(kMemberNames); ++i) {
        out.writeByte(kPrimitiveInt32);
    }

    // Stands in place of the array, which follows the class record under the same id.
    out.writeByte(kMemberReference);
    out.writeInt32(kItemsId);
    out.writeInt32(obj.count());
    out.writeInt32(obj.version());

    out.writeByte(kArraySinglePrimitive);
    out.writeInt32(kItemsId);
    // Tells a reader how many entries follow, so it has to equal the number of entries written
    // below.
    out.writeInt32(obj.capacity());
    out.writeByte(kPrimitiveInt32);
    // The entries go in pieces of at most 4,096 bytes; each piece is one write and may grow
    // the buffer on its own, which shapes the size of the text for long arrays.
    constexpr size_t kPieceEntries = 4096 / 4;
    // For 2,048 entries the capacity goes from 256 to 4,300 and then to 8,600, where the end
    // record still fits. One single write would reach 8,396, and the end record would then double
    // it to 16,792.
    for (size_t first = 0; first < entries.size(); first += kPieceEntries) {
        const size_t n = std::min(kPieceEntries, entries.size() - first);
        uint8_t* piece = out.append(4 * n);
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(piece, entries.data() + first, 4 * n);
        } else {
            for (size_t i = 0; i < n; ++i) {
                storeInt32(piece + 4 * i, entries[first + i]);
            }
        }
    }

    out.writeByte(kMessageEnd);
    // An array without entries gives 205 written bytes and a capacity of 256, so 51 zeros follow
    // the end record before encoding.
    return Base64::encodeZeroPadded(out.written(), out.capacity());
}

namespace {

// Reads the header and picks the reader for the root record. An empty result means a root that is
// null, which is a valid stream and differs from a list without ids.
std::optional<CatIdList> readStream(StreamReader& in) {
    const uint8_t first = in.readByte("the stream header");
    if (first != kSerializedStreamHeader) {
        throw SerializationError("the stream starts with " + describeRecord(first) +
                                     ", expected SerializedStreamHeader (0)",
                                 0);
    }
    const int32_t rootId = in.readInt32("the root id of the header");
    // Read to move past it; its value is not checked.
    in.readInt32("the header id of the header");
    const size_t versionOffset = in.position();
    const int32_t major = in.readInt32("the major version of the header");
    const int32_t minor = in.readInt32("the minor version of the header");
    if (major != 1 || minor != 0) {
        throw SerializationError("format version " + std::to_string(major) + "." +
                                     std::to_string(minor) + at(versionOffset) +
                                     ", only 1.0 exists",
                                 versionOffset);
    }

    size_t offset = in.position();
    uint8_t type = in.readByte("the root object's record");
    std::optional<int32_t> libraryId;
    // At most one library record is taken. A second one reaches the default case below and is
    // refused.
    if (type == kBinaryLibrary) {
        libraryId = in.readInt32("the library id");
        in.readString("the library name");
        // Moved on to the record after the library, so that errors about the root point at the
        // root.
        offset = in.position();
        type = in.readByte("the root object's record");
    }

    switch (type) {
        case kSystemClassWithMembersAndTypes:
        case kClassWithMembersAndTypes:
            return readList(in, type, rootId, libraryId);
        case kObjectNull:
            expectMessageEnd(in);
            return std::nullopt;
        case kBinaryObjectString:
            // The string's fields are read although the result is already a mismatch, so that a
            // stream cut off inside them is reported as damaged and not as another type.
            in.readInt32("the object id of the string");
            in.readString("the string");
            throw TypeMismatchError(rootMismatch(offset, "a string"), offset);
        // Reads the array's header to name its element type in the message; the length is not
        // checked and the entries are not read.
        case kArraySinglePrimitive: {
            in.readInt32("the object id of the array");
            in.readInt32("the array length");
            const uint8_t element = in.readByte("the element type of the array");
            const char* name = primitiveName(element);
            throw TypeMismatchError(
                rootMismatch(offset, std::string("an array of ") +
                                         (name != nullptr ? name : "an undefined type")),
                offset);
        }
        case kMessageEnd:
            throw SerializationError("the stream ends" + at(offset) + " without a root object",
                                     offset);
        default:
            throw SerializationError(describeRecord(type) + at(offset) +
                                         " where the root object should be; this reader takes "
                                         "a class record with member types (4 or 5), optionally "
                                         "after one BinaryLibrary (12), or ObjectNull (10)",
                                     offset);
    }
}

}  // namespace

// The bytes are decoded as the reader asks for them, so a fault in the stream can be met before a
// bad character further on. For that reason the rest of the text is checked both when reading
// fails and when it succeeds.
template <>
std::optional<CatIdList> SerializeUtils::Deserialize<CatIdList>(std::string_view str) {
    Base64Bytes bytes(str);
    StreamReader in(bytes);
    std::optional<CatIdList> list;
    try {
        list = readStream(in);
    } catch (const SerializationError&) {
        // Text that is not Base64 at all is the first fault to name, wherever it lies.
        bytes.checkRest();
        // Reached when the rest of the text is valid Base64, so the fault in the stream is the one
        // to report. If checkRest() throws, its error takes the place of this one.
        throw;
    } catch (const TypeMismatchError&) {
        bytes.checkRest();
        throw;
    }
    // The bytes after the end record have no meaning for the list, but their text must still be
    // valid Base64 for the list to be returned.
    bytes.checkRest();
    return list;
}

}  // namespace SaveList
