#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/PersistentStore.h"

namespace game {

// The places whose whole set of cats has been found and celebrated, kept under
// SaveKey::COMPLETED_SETS as stage numbers joined by commas, so a set is celebrated once and
// stays marked. Entries that are no stage number are left out when read.
class CompletedSets {
  public:
    CompletedSets() = delete;

    static std::set<int32_t> read(const platform::PersistentStore& store);
    static bool has(const platform::PersistentStore& store, int32_t stage);
    static void add(platform::PersistentStore& store, int32_t stage);
};

}  // namespace game
