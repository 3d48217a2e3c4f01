#pragma once

#include <string_view>

namespace platform {

// Says what just happened in words, for a player who does not see the screen: a page's
// screen reader reads it out. A host without one passes none.
class Announcer {
  public:
    virtual ~Announcer() = default;
    virtual void announce(std::string_view text) = 0;
};

}  // namespace platform
