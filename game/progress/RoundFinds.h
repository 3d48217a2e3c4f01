#pragma once

#include <cstdint>
#include <vector>

namespace game {

// The cats found in the round being played or just cleared, in the order of
// their finds, and whether each one joined the collection with that find. The
// stage starts it afresh; the clear screen shows it. GameSession keeps the
// run's one, so it lives for the run only.
class RoundFinds {
  public:
    struct Find {
        int32_t catId = 0;
        bool isNew = false;
        friend bool operator==(const Find&, const Find&) = default;
    };

    void clear() { finds_.clear(); }
    void add(int32_t catId, bool isNew) { finds_.push_back({catId, isNew}); }
    const std::vector<Find>& finds() const { return finds_; }

  private:
    std::vector<Find> finds_;
};

}  // namespace game
