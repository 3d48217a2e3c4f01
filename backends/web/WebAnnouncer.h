#pragma once

#include <string>
#include <string_view>

#include "backends/web/Glue.h"
#include "platform/Announcer.h"

namespace web {

// Puts what the game says into the page's live region, which a screen reader reads out.
class WebAnnouncer final : public platform::Announcer {
  public:
    void announce(std::string_view text) override { wh_announce(std::string(text).c_str()); }
};

}  // namespace web
