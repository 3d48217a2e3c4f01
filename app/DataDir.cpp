/*
 * Picks the game's data folder from environment variables, treating an empty one as unset.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace app {

std::filesystem::path defaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::filesystem::path(xdg) / "whisker-hunt";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".local" / "share" / "whisker-hunt";
    }
    // With neither variable usable, the result depends on the folder the process runs in.
    return std::filesystem::current_path() / "whisker-hunt-data";
}

}  // namespace app
