#include "game/progress/RevealStore.h"

#include <optional>
#include <string>
#include <utility>

#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"

namespace game {

using SaveList::SerializeUtils;

const std::string& RevealStore::defaultText() {
    static const std::string text = SerializeUtils::Serialize(CatIdList{});
    return text;
}

std::string RevealStore::storedText(const platform::PersistentStore& store) {
    return store.getString(SaveKey::REVEAL_CAT_ID_LIST, defaultText());
}

CatIdList RevealStore::read(const platform::PersistentStore& store) {
    std::optional<CatIdList> list = SerializeUtils::Deserialize<CatIdList>(storedText(store));
    if (!list) {
        throw NullRevealListError("the saved collection under key \"" +
                                  std::string(SaveKey::REVEAL_CAT_ID_LIST) +
                                  "\" is a null list; it is left as it is");
    }
    return std::move(*list);
}

bool RevealStore::recordFind(platform::PersistentStore& store, int32_t catId) {
    CatIdList list = read(store);
    if (list.contains(catId)) {
        return false;
    }
    list.add(catId);
    store.setString(SaveKey::REVEAL_CAT_ID_LIST, SerializeUtils::Serialize(list));
    return true;
}

}  // namespace game
