#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/progress/CatIdList.h"
#include "platform/PersistentStore.h"

namespace game {

// The stored text decodes to a null list. Nothing in the game writes one, and there is no list
// to work on, so the operation that asked for it stops here, as it would on an unreadable text.
class NullRevealListError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The two steps every user of the saved collection follows. The collection lives only in the
// store: each read decodes the stored text anew and hands out a list of the caller's own.
class RevealStore {
  public:
    RevealStore() = delete;

    // The text of a new, empty list, which stands in for an absent key.
    static const std::string& defaultText();

    // The text under SaveKey::REVEAL_CAT_ID_LIST, or defaultText() when the key is absent.
    static std::string storedText(const platform::PersistentStore& store);

    // The found cats in the order of their first find. Throws the errors of
    // SaveList::SerializeUtils::Deserialize, or NullRevealListError; the store is not changed.
    static CatIdList read(const platform::PersistentStore& store);

    // The found cats, for a user that goes on when they cannot be read: a stored text that does
    // not decode, decodes to a null list or holds more ids than there are cats is copied
    // unchanged under a key of its own (see setAsideKeys), the error is logged once, and the
    // collection starts anew. A list that also holds entries that are no find (ids outside the
    // cats, repeats) is copied aside the same way and goes on as its found cats (validIds).
    static CatIdList readOrSetAside(platform::PersistentStore& store);

    // The list in `text` as the game reads it, entries that are no find included; none when the
    // game cannot read it, with `problem` saying why: the text does not decode, is a null list,
    // or holds more ids than there are cats.
    static std::optional<CatIdList> decode(const std::string& text, std::string& problem);

    // The cats that `list` says were found: each id from 0 to the last cat, at its first place in
    // the list. The list itself when it holds nothing else, so that a clean list keeps the array
    // length and change counter it was stored with; otherwise a new list of those ids.
    static CatIdList validIds(const CatIdList& list);

    // How many entries of `list` validIds() leaves out.
    struct Dropped {
        int32_t outOfRange = 0;
        int32_t repeated = 0;
        int32_t total() const { return outOfRange + repeated; }
    };
    static Dropped dropped(const CatIdList& list);

    // Appends `catId` and sets the new text unless the list already holds it. Does not ask the
    // store to save. Returns whether the text was set. An unreadable collection is set aside as
    // readOrSetAside() does, and the find starts the new one.
    static bool recordFind(platform::PersistentStore& store, int32_t catId);

    // Empties the collection and saves at once, the one write that may take finds back: the
    // save keeps the empty text instead of joining it to the collection on disk. Another run
    // on the same folder that still holds finds brings them back with its next save, as a
    // merge does. Returns whether the save reached the disk.
    static bool reset(platform::PersistentStore& store);

    // The keys under which unreadable collections were set aside, oldest first:
    // "whisker_hunt_reveal_cat_id.unreadable", then "...unreadable-2" and so on.
    static std::vector<std::string> setAsideKeys(const platform::PersistentStore& store);

    // The store's merge of the collection, for a runtime to install as it starts: two runs that
    // found cats on one store keep the finds of both.
    static platform::PersistentStore::Merges storeMerges();
    // Installs it on a store made by hand.
    static void installMerge(platform::PersistentStore& store);
    // merge(), for a save that reads `theirs` from disk: a collection there that cannot be read,
    // or that holds entries that are no find (written by another run), is first kept aside as
    // readOrSetAside() keeps one, and logged.
    static std::string mergeInto(platform::PersistentStore& store, const std::string& mine,
                                 const std::string& theirs);

    // The collection that holds every found cat of `theirs`, in its order, then those of `mine`
    // that it lacks: how two runs that found cats on one store combine. A side that cannot be
    // read gives way to the other; entries that are no find are left out of the result.
    static std::string merge(const std::string& mine, const std::string& theirs);
};

}  // namespace game
