// Feeds arbitrary input to the reader of the saved collection. Only its three documented errors
// may come out; anything else (a crash, a sanitizer report, another exception) is a finding.
// What the game keeps of a list it reads must be its distinct ids of real cats, and a merge with
// it must read back and lose none of them.
//
// An input that starts with '!' is taken as the decoded stream itself and Base64-encoded first,
// so that mutations reach the stream parser instead of mostly breaking the Base64. '!' is not
// in the alphabet, so no text input is lost to this.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "game/progress/Base64.h"
#include "game/progress/CatIdList.h"
#include "game/progress/DeserializeError.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SerializeUtils.h"

namespace {

void checkTheGamesReading(const std::string& text) {
    using game::RevealStore;
    std::string problem;
    const std::optional<game::CatIdList> list = RevealStore::decode(text, problem);
    if (!list) {
        return;
    }
    const game::CatIdList valid = RevealStore::validIds(*list);
    std::set<int32_t> distinct;
    for (int32_t id : list->ids()) {
        if (id >= 0 && id < 521) {
            distinct.insert(id);
        }
    }
    if (std::set<int32_t>(valid.ids().begin(), valid.ids().end()) != distinct ||
        static_cast<size_t>(valid.count()) != distinct.size() ||
        valid.count() + RevealStore::dropped(*list).total() != list->count()) {
        __builtin_trap();
    }
    // Joined with a new find on either side, the result must read back with every found cat.
    game::CatIdList one;
    one.add(distinct.empty() || *distinct.begin() != 0 ? 0 : 520);
    const std::string oneText = SaveList::SerializeUtils::Serialize(one);
    for (const std::string& merged :
         {RevealStore::merge(text, oneText), RevealStore::merge(oneText, text)}) {
        const std::optional<game::CatIdList> back = RevealStore::decode(merged, problem);
        if (!back) {
            __builtin_trap();
        }
        const game::CatIdList backValid = RevealStore::validIds(*back);
        for (int32_t id : distinct) {
            if (!backValid.contains(id)) {
                __builtin_trap();
            }
        }
    }
}

}  // namespace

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
        checkTheGamesReading(std::string(text));
    } catch (const SaveList::FormatError&) {
    } catch (const SaveList::SerializationError&) {
    } catch (const SaveList::TypeMismatchError&) {
    }
    return 0;
}
