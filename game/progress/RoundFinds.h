#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The cats found in the round being played or just cleared, in the order of
// their finds, and whether each one joined the collection with that find. The
// stage starts it afresh; the clear screen shows it. It lives for the run only.
class RoundFinds {
  public:
    RoundFinds() = delete;

    struct Find {
        int32_t catId = 0;
        bool isNew = false;
        friend bool operator==(const Find&, const Find&) = default;
    };

    static void clear() { finds_.clear(); }
    static void add(int32_t catId, bool isNew) { finds_.push_back({catId, isNew}); }
    static const std::vector<Find>& finds() { return finds_; }

  private:
    static inline std::vector<Find> finds_;
};

}  // namespace game
