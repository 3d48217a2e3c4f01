#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/progress/CatIdList.h"
#include "game/progress/DeserializeError.h"

namespace SaveList {

// Converts between an object and its stored text: the object's MS-NRBF serialization, in a
// byte buffer padded with zeros to the size its growth rule reaches, as Base64. Only types
// with a stored form have these specialised; the list of cat ids is the one there is.
class SerializeUtils {
  public:
    SerializeUtils() = delete;

    template <typename T>
    static std::string Serialize(const T& obj);

    // Reads a stored text back as a new, independent object. A stream whose root is null gives
    // no object. Throws FormatError when the text is not valid Base64, SerializationError when
    // the bytes are not a stream of the accepted shape, and TypeMismatchError when the root is
    // not a T. Nothing after the stream's MessageEnd record is looked at.
    //
    // Accepted for the list of cat ids: the header (version 1.0, any header id); then the class
    // record, either SystemClassWithMembersAndTypes or, after one BinaryLibrary record, a
    // ClassWithMembersAndTypes naming that library; object id equal to the header's root id,
    // the exact class name, members _items, _size, _version typed as Serialize writes them;
    // _items as a MemberReference to the ArraySinglePrimitive of Int32 that follows, under any
    // other id; MessageEnd. Also a null root: ObjectNull, then MessageEnd. Another class name,
    // or a string or primitive array as the root, is a type mismatch; any other shape is a
    // serialization error.
    template <typename T>
    static std::optional<T> Deserialize(std::string_view str);
};

template <>
std::string SerializeUtils::Serialize<game::CatIdList>(const game::CatIdList& obj);

template <>
std::optional<game::CatIdList> SerializeUtils::Deserialize<game::CatIdList>(std::string_view str);

}  // namespace SaveList
