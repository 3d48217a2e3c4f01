/*
 * Keeps the ids and the spare room behind them in one vector, with count_ marking where the ids
 * end. Adding writes at that mark and enlarges the vector only when it is full, while lookups stop
 * at the mark. A restored list carries on from the stored capacity and counter, so later additions
 * grow it from there.
 */
#include "game/progress/CatIdList.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace game {

CatIdList CatIdList::restore(std::vector<int32_t> backing, int32_t count, int32_t version) {
    if (backing.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw std::invalid_argument("CatIdList: backing array of " +
                                    std::to_string(backing.size()) +
                                    " entries is longer than a 32-bit length allows");
    }
    // With count equal to the array length the list is full, and the next add() doubles the array.
    if (count < 0 || static_cast<size_t>(count) > backing.size()) {
        throw std::invalid_argument("CatIdList: count " + std::to_string(count) +
                                    " is outside 0 to the array length " +
                                    std::to_string(backing.size()));
    }
    CatIdList list;
    list.items_ = std::move(backing);
    list.count_ = count;
    list.version_ = version;
    return list;
}

void CatIdList::add(int32_t id) {
    if (static_cast<size_t>(count_) == items_.size()) {
        const int32_t length = capacity();
        if (length > std::numeric_limits<int32_t>::max() / 2) {
            throw std::length_error("CatIdList: cannot grow past " + std::to_string(length) +
                                    " entries");
        }
        // Only reached when full, so every kept entry is an id; the new tail is zeros.
        items_.resize(length == 0 ? 4 : static_cast<size_t>(length) * 2);
    }
    items_[static_cast<size_t>(count_)] = id;
    ++count_;
    // The stored counter is a wrapping 32-bit value; unsigned arithmetic keeps the wrap defined.
    version_ = static_cast<int32_t>(static_cast<uint32_t>(version_) + 1u);
}

bool CatIdList::contains(int32_t id) const {
    // Only the first count_ entries are searched; the zeros in the spare tail would otherwise make
    // id 0 look present.
    const auto listed = ids();
    return std::find(listed.begin(), listed.end(), id) != listed.end();
}

}  // namespace game
