#pragma once

#include <string_view>

namespace game {

// Names of the persistent store's keys that hold the player's progress.
class SaveKey {
  public:
    SaveKey() = delete;

    // The saved collection: the Base64 text of the serialized list of found cat ids.
    static constexpr std::string_view REVEAL_CAT_ID_LIST = "whisker_hunt_reveal_cat_id";
    // How many cats of the collection, in order of their first find, the album has shown.
    static constexpr std::string_view ALBUM_SEEN_COUNT = "whisker_hunt_album_seen_count";
    // The relaxed mode, 1 or 0: on, a burst of misses never rests the stage's taps.
    static constexpr std::string_view SETTINGS_RELAXED = "whisker_hunt_settings_relaxed";
    // When each cat was first found (FoundDates), beside the collection and never inside it.
    static constexpr std::string_view FOUND_DATES = "whisker_hunt_found_dates";
    // The places whose every cat was found and celebrated, stage numbers joined by commas.
    static constexpr std::string_view COMPLETED_SETS = "whisker_hunt_completed_sets";
};

}  // namespace game
