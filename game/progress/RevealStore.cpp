#include "game/progress/RevealStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/progress/FoundDates.h"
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

// The first key has no number: 1 gives ".unreadable" after the main key, 2 gives ".unreadable-2".
std::string asideKey(int n) {
    return n == 1 ? kAsideKey : kAsideKey + "-" + std::to_string(n);
}

// The first free key to keep `text` under, or the one that already holds it; empty when the
// keys are all taken.
std::string freeAsideKey(const platform::PersistentStore& store, const std::string& text) {
    for (int n = 1; n <= kMaxAsideKeys; ++n) {
        // The same text already kept (by a run that could not save the new collection) is not
        // kept twice.
        if (!store.hasKey(asideKey(n)) || store.getString(asideKey(n)) == text) {
            return asideKey(n);
        }
    }
    return {};
}

std::string describe(const RevealStore::Dropped& dropped) {
    std::string what;
    if (dropped.outOfRange > 0) {
        what = std::to_string(dropped.outOfRange) + " outside 0 to " +
               std::to_string(CatStageConst::CAT_COUNT() - 1);
    }
    if (dropped.repeated > 0) {
        what += (what.empty() ? "" : ", ") + std::to_string(dropped.repeated) + " repeated";
    }
    return what;
}

// Copies `text` unchanged under a free aside key and logs `what` happened to it and `then` what
// goes on; false, logged, when every key is taken and the text could not be kept. With
// `sayOnce`, a text an aside key holds already (this run's own start set it aside) is not
// reported again.
bool keepAside(platform::PersistentStore& store, const std::string& text, const std::string& what,
               std::string_view then, bool sayOnce = false) {
    const std::string key = freeAsideKey(store, text);
    if (sayOnce && !key.empty() && store.hasKey(key)) {
        return true;
    }
    if (key.empty()) {
        store.log().error(what + ", and there is no free key to keep it under");
        return false;
    }
    store.setString(key, text);
    store.log().error(what + "; kept it unchanged under key \"" + key + "\"" + std::string(then));
    return true;
}

}  // namespace

std::optional<CatIdList> RevealStore::decode(const std::string& text, std::string& problem) {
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

RevealStore::Dropped RevealStore::dropped(const CatIdList& list) {
    std::vector<bool> seen(static_cast<size_t>(CatStageConst::CAT_COUNT()));
    Dropped dropped;
    for (int32_t id : list.ids()) {
        if (id < 0 || id >= CatStageConst::CAT_COUNT()) {
            ++dropped.outOfRange;
        } else if (seen[static_cast<size_t>(id)]) {
            ++dropped.repeated;
        } else {
            seen[static_cast<size_t>(id)] = true;
        }
    }
    return dropped;
}

CatIdList RevealStore::validIds(const CatIdList& list) {
    if (dropped(list).total() == 0) {
        return list;
    }
    std::vector<bool> seen(static_cast<size_t>(CatStageConst::CAT_COUNT()));
    CatIdList valid;
    for (int32_t id : list.ids()) {
        if (id >= 0 && id < CatStageConst::CAT_COUNT() && !seen[static_cast<size_t>(id)]) {
            seen[static_cast<size_t>(id)] = true;
            valid.add(id);
        }
    }
    return valid;
}

const std::string& RevealStore::defaultText() {
    static const std::string text = SerializeUtils::Serialize(CatIdList{});
    return text;
}

std::string RevealStore::storedText(const platform::PersistentStore& store) {
    return store.getString(SaveKey::REVEAL_CAT_ID_LIST, defaultText());
}

// Stricter on failure than readOrSetAside(): decoding errors reach the caller and the store is not
// changed. The limit on the number of ids is not checked here.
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
    std::optional<CatIdList> list = decode(text, problem);
    if (list) {
        const Dropped dropped = RevealStore::dropped(*list);
        if (dropped.total() == 0) {
            return std::move(*list);
        }
        // The next find writes the list anew, without what is no find: the text as it was is
        // kept first, in case the entries left out mean something after all.
        CatIdList valid = validIds(*list);
        const std::string what = "the saved collection under key \"" + kKey + "\" holds " +
                                 std::to_string(dropped.total()) + " of its " +
                                 std::to_string(list->count()) +
                                 " entries that are no found cat (" + describe(dropped) + ")";
        const std::string then =
            " and went on with its " + std::to_string(valid.count()) + " found cats";
        if (keepAside(store, text, what, then)) {
            store.setString(kKey, SerializeUtils::Serialize(valid));
        }
        return valid;
    }
    // Every key taken: the text stays where it is, and so does the error.
    if (keepAside(
            store, text,
            "the saved collection under key \"" + kKey + "\" cannot be read (" + problem + ")",
            " and started a new collection")) {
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
        // A repeated find leaves the stored text and its change counter as they were.
        return false;
    }
    list.add(catId);
    store.setString(kKey, SerializeUtils::Serialize(list));
    return true;
}

// Stops at the first unused key, relying on keys being filled from 1 upwards without gaps.
std::vector<std::string> RevealStore::setAsideKeys(const platform::PersistentStore& store) {
    std::vector<std::string> keys;
    for (int n = 1; n <= kMaxAsideKeys && store.hasKey(asideKey(n)); ++n) {
        keys.push_back(asideKey(n));
    }
    return keys;
}

platform::PersistentStore::Merges RevealStore::storeMerges() {
    // The first-found dates are merged with the collection, so no date is lost either.
    return {{kKey, &RevealStore::mergeInto},
            {std::string(SaveKey::FOUND_DATES),
             [](platform::PersistentStore&, const std::string& mine, const std::string& theirs) {
                 return FoundDates::merge(mine, theirs);
             }}};
}

void RevealStore::installMerge(platform::PersistentStore& store) {
    store.setMerge(kKey, &RevealStore::mergeInto);
}

std::string RevealStore::mergeInto(platform::PersistentStore& store, const std::string& mine,
                                   const std::string& theirs) {
    // Saved over, what another run wrote would be gone: a text that is no collection, or one
    // with entries that are no find, is kept first, as one found at the start is.
    std::string problem;
    const std::optional<CatIdList> their = decode(theirs, problem);
    if (!their) {
        (void)keepAside(store, theirs,
                        "the collection another run saved under key \"" + kKey +
                            "\" cannot be read (" + problem + ")",
                        " before saving this run's over it", true);
        return mine;
    }
    if (const Dropped dropped = RevealStore::dropped(*their); dropped.total() > 0) {
        (void)keepAside(store, theirs,
                        "the collection another run saved under key \"" + kKey + "\" holds " +
                            std::to_string(dropped.total()) + " entries that are no found cat (" +
                            describe(dropped) + ")",
                        " before joining its found cats to this run's", true);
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
    CatIdList merged = validIds(*their);
    // A list with entries that are no find is written anew even when this side adds nothing:
    // appending to it could take it past the number of cats, where no reader takes it.
    bool grown = merged.count() != their->count();
    const CatIdList mineValid = validIds(*my);
    for (int32_t id : mineValid.ids()) {
        if (!merged.contains(id)) {
            merged.add(id);
            grown = true;
        }
    }
    return grown ? SerializeUtils::Serialize(merged) : theirs;
}

}  // namespace game
