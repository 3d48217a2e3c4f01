#pragma once

#include <filesystem>

namespace app {

// The player's own data folder on a desktop: $XDG_DATA_HOME/whisker-hunt, or
// ~/.local/share/whisker-hunt when XDG_DATA_HOME is unset.
std::filesystem::path defaultDataDir();

}  // namespace app
