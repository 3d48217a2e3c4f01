#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace SaveList {

// Why a stored text could not be read back. The message starts with the kind of fault
// ("format error: ...") and says where it is, so it stands on its own in a log line.
class DeserializeError : public std::runtime_error {
  public:
    DeserializeError(const std::string& message, std::size_t offset)
        : std::runtime_error(message), offset_(offset) {}

    // Character offset in the text for a format error, byte offset in the decoded stream
    // for the other two.
    std::size_t offset() const { return offset_; }

  private:
    std::size_t offset_;
};

// The text is not valid Base64.
class FormatError : public DeserializeError {
  public:
    FormatError(const std::string& what, std::size_t offset)
        : DeserializeError("format error: " + what, offset) {}
};

// The decoded bytes are not a stream of the shape this reader understands.
class SerializationError : public DeserializeError {
  public:
    SerializationError(const std::string& what, std::size_t offset)
        : DeserializeError("serialization error: " + what, offset) {}
};

// The stream is well formed, but its root object is not of the requested type.
class TypeMismatchError : public DeserializeError {
  public:
    TypeMismatchError(const std::string& what, std::size_t offset)
        : DeserializeError("type mismatch: " + what, offset) {}
};

}  // namespace SaveList
