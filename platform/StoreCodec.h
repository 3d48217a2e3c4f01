#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

using StoreValue = std::variant<int, std::string>;
using StoreValues = std::map<std::string, StoreValue, std::less<>>;

// The store file's text: {"format": 1, "values": {KEY: VALUE}}, each value a 32-bit integer
// or a UTF-8 text, written compact, so that the writer never makes a file larger than the
// values it read back.
class StoreCodec {
  public:
    StoreCodec() = delete;

    static constexpr int kFormat = 1;
    // Nesting of arrays and objects beyond this is refused before parsing, so that nothing
    // meets a document deep enough to exhaust the stack; the store's own nest two deep.
    static constexpr size_t kMaxNesting = 64;

    struct Decoded {
        StoreValues values;
        // A key the text holds more than once takes its last value; the earlier ones, in the
        // order they came, are here.
        std::vector<std::pair<std::string, StoreValue>> earlier;
    };

    // Fills `out` from `text`; on a fault returns what is wrong, with the byte offset or key.
    [[nodiscard]] static std::string decode(const std::string& text, Decoded& out);
    // The text of `values`; on a fault (a name or text that is not UTF-8) returns what is wrong,
    // naming the key.
    [[nodiscard]] static std::string encode(const StoreValues& values, std::string& text);
    // `key` as JSON writes it, for messages.
    static std::string quotedKey(const std::string& key);
};

}  // namespace platform
