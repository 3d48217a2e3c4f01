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
    template <typename T>
    static std::optional<T> Deserialize(std::string_view str);
};

template <>
std::string SerializeUtils::Serialize<game::CatIdList>(const game::CatIdList& obj);

template <>
std::optional<game::CatIdList> SerializeUtils::Deserialize<game::CatIdList>(std::string_view str);

}  // namespace SaveList
