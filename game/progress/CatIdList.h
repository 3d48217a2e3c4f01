#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace game {

// An ordered, growable list of cat ids that allows duplicates, with the state that the saved
// collection stores alongside the ids: the backing array (whose length is the capacity) and a
// change counter. The growth rule matters because the capacity is part of the stored bytes.
class CatIdList {
  public:
    CatIdList() = default;

    // A list exactly as it was stored: `backing` becomes the backing array, entries past
    // `count` included. Throws std::invalid_argument unless 0 <= count <= backing.size() and
    // the array length fits in 32 bits.
    static CatIdList restore(std::vector<int32_t> backing, int32_t count, int32_t version);

    // Appends one id. A full backing array is replaced by one of length 4 when it is empty and
    // twice its length otherwise. Every call adds 1 to the change counter.
    void add(int32_t id);

    // Whether one of the first count() entries is `id`.
    bool contains(int32_t id) const;

    int32_t count() const { return count_; }
    int32_t capacity() const { return static_cast<int32_t>(items_.size()); }
    int32_t version() const { return version_; }

    // The ids in list order.
    std::span<const int32_t> ids() const { return {items_.data(), static_cast<size_t>(count_)}; }

    // The whole backing array, capacity() entries.
    std::span<const int32_t> backing() const { return items_; }

    bool operator==(const CatIdList&) const = default;

  private:
    std::vector<int32_t> items_;
    int32_t count_ = 0;
    int32_t version_ = 0;
};

}  // namespace game
