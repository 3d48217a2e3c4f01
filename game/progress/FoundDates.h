#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "platform/PersistentStore.h"

namespace game {

// When each cat was first found, kept under SaveKey::FOUND_DATES apart from the saved collection,
// whose text stays as it always was. The text is "ID:YYYY-MM-DD" entries joined by commas, in
// id order. A cat found before dates were kept has no entry; so has every cat of a store that
// never had the key. An entry that does not read (no colon, an id outside the cats, a date
// not of ten characters) is left out when read, and dropped at the next write.
class FoundDates {
  public:
    FoundDates() = delete;

    using Dates = std::map<int32_t, std::string>;

    static Dates parse(const std::string& text);
    static std::string format(const Dates& dates);

    static Dates read(const platform::PersistentStore& store);
    // Keeps `date` for the cat unless it already has one. Does not ask the store to save.
    static void record(platform::PersistentStore& store, int32_t catId, const std::string& date);
    // The cat's date, or empty when none was kept.
    static std::string of(const platform::PersistentStore& store, int32_t catId);

    // Two runs' dates combined: every cat of either, with the earlier of two dates.
    static std::string merge(const std::string& mine, const std::string& theirs);
};

}  // namespace game
