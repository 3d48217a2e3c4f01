// Feeds arbitrary text to the reader of the saved collection. Only its three documented errors
// may come out; anything else (a crash, a sanitizer report, another exception) is a finding.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/progress/CatIdList.h"
#include "game/progress/DeserializeError.h"
#include "game/progress/SerializeUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const auto list = SaveList::SerializeUtils::Deserialize<game::CatIdList>(text);
        if (list) {
            // Whatever reads back must be a consistent list that writes out and reads again.
            const auto again = SaveList::SerializeUtils::Deserialize<game::CatIdList>(
                SaveList::SerializeUtils::Serialize(*list));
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
