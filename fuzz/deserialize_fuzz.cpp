// Feeds arbitrary input to the reader of the saved collection. Only its three documented errors
// may come out; anything else (a crash, a sanitizer report, another exception) is a finding.
//
// An input that starts with '!' is taken as the decoded stream itself and Base64-encoded first,
// so that mutations reach the stream parser instead of mostly breaking the Base64. '!' is not
// in the alphabet, so no text input is lost to this.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/progress/Base64.h"
#include "game/progress/CatIdList.h"
#include "game/progress/DeserializeError.h"
#include "game/progress/SerializeUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using SaveList::SerializeUtils;
    std::string encoded;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (size > 0 && data[0] == '!') {
        encoded = SaveList::Base64::encode(std::span<const uint8_t>(data + 1, size - 1));
        text = encoded;
    }
    try {
        const auto list = SerializeUtils::Deserialize<game::CatIdList>(text);
        if (list) {
            // Whatever reads back must be a consistent list that writes out and reads again.
            const auto again =
                SerializeUtils::Deserialize<game::CatIdList>(SerializeUtils::Serialize(*list));
            if (!again || !(*again == *list)) {
                __builtin_trap();
            }
        }
    } catch (const SaveList::FormatError&) {
    } catch (const SaveList::SerializationError&) {
    } catch (const SaveList::TypeMismatchError&) {
    }
    return 0;
}
