#include "game/progress/RevealStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "game/stage/CatStageConst.h"

namespace game {

using SaveList::SerializeUtils;

namespace {

const std::string kKey(SaveKey::REVEAL_CAT_ID_LIST);
const std::string kAsideKey = kKey + ".unreadable";
// Each text set aside takes the next free key; far more than a player could ever need.
constexpr int kMaxAsideKeys = 1000;

std::string asideKey(int n) {
    return n == 1 ? kAsideKey : kAsideKey + "-" + std::to_string(n);
}

// The list in `text`, or none with `problem` saying why it cannot be the collection.
std::optional<CatIdList> decode(const std::string& text, std::string& problem) {
    try {
        std::optional<CatIdList> list = SerializeUtils::Deserialize<CatIdList>(text);
        if (!list) {
            problem = "it is a null list";
        } else if (list->count() > CatStageConst::CAT_COUNT()) {
            problem = "it holds " + std::to_string(list->count()) + " ids, more than the " +
                      std::to_string(CatStageConst::CAT_COUNT()) + " cats there are";
            list.reset();
        }
        return list;
    } catch (const SaveList::DeserializeError& e) {
        problem = e.what();
        return std::nullopt;
    }
}

// Copies `text` unchanged under the first free aside key (or the one that holds it already)
// and logs why; false, logged, when every key is taken.
bool keepAside(platform::PersistentStore& store, const std::string& text,
               const std::string& problem, std::string_view whose = "the saved collection",
               std::string_view then = " and started a new collection") {
    std::string key;
    for (int n = 1; n <= kMaxAsideKeys && key.empty(); ++n) {
        // The same text already kept (by a run that could not save the new collection) is not
        // kept twice.
        if (!store.hasKey(asideKey(n)) || store.getString(asideKey(n)) == text) {
            key = asideKey(n);
        }
    }
    const std::string what =
        std::string(whose) + " under key \"" + kKey + "\" cannot be read (" + problem + ")";
    if (key.empty()) {
        // Every key is taken: the text stays where it is, and so does the error.
        store.log().error(what + ", and there is no free key to keep it under");
        return false;
    }
    store.setString(key, text);
    store.log().error(what + "; kept it unchanged under key \"" + key + "\"" + std::string(then));
    return true;
}

}  // namespace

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
        throw NullRevealListError("the saved collection under key \"" + kKey +
                                  "\" is a null list; it is left as it is");
    }
    return std::move(*list);
}

CatIdList RevealStore::readOrSetAside(platform::PersistentStore& store) {
    const std::string text = storedText(store);
    std::string problem;
    if (std::optional<CatIdList> list = decode(text, problem)) {
        return std::move(*list);
    }
    if (keepAside(store, text, problem)) {
        store.setString(kKey, defaultText());
    }
    return {};
}

bool RevealStore::reset(platform::PersistentStore& store) {
    store.setString(kKey, defaultText());
    store.setMerge(kKey, [](platform::PersistentStore&, const std::string& mine,
                            const std::string&) { return mine; });
    const bool saved = store.save();
    installMerge(store);
    return saved;
}

bool RevealStore::recordFind(platform::PersistentStore& store, int32_t catId) {
    CatIdList list = readOrSetAside(store);
    if (list.contains(catId)) {
        return false;
    }
    list.add(catId);
    store.setString(kKey, SerializeUtils::Serialize(list));
    return true;
}

std::vector<std::string> RevealStore::setAsideKeys(const platform::PersistentStore& store) {
    std::vector<std::string> keys;
    for (int n = 1; n <= kMaxAsideKeys && store.hasKey(asideKey(n)); ++n) {
        keys.push_back(asideKey(n));
    }
    return keys;
}

platform::PersistentStore::Merges RevealStore::storeMerges() {
    return {{kKey, &RevealStore::mergeInto}};
}

void RevealStore::installMerge(platform::PersistentStore& store) {
    store.setMerge(kKey, &RevealStore::mergeInto);
}

std::string RevealStore::mergeInto(platform::PersistentStore& store, const std::string& mine,
                                   const std::string& theirs) {
    std::string problem;
    if (!decode(theirs, problem)) {
        // Saved over, it would be gone: kept as an unreadable collection is at the start.
        (void)keepAside(store, theirs, problem, "the collection another run saved",
                        " before saving this run's over it");
        return mine;
    }
    return merge(mine, theirs);
}

std::string RevealStore::merge(const std::string& mine, const std::string& theirs) {
    std::string problem;
    std::optional<CatIdList> their = decode(theirs, problem);
    if (!their) {
        return mine;
    }
    std::optional<CatIdList> my = decode(mine, problem);
    if (!my) {
        return theirs;
    }
    bool grown = false;
    for (int32_t id : my->ids()) {
        if (!their->contains(id)) {
            their->add(id);
            grown = true;
        }
    }
    return grown ? SerializeUtils::Serialize(*their) : theirs;
}

}  // namespace game
