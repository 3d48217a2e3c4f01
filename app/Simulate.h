#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

struct SimulateOptions {
    int rounds = 10;
    std::optional<uint64_t> seed;
    std::optional<std::filesystem::path> dataDir;
    std::filesystem::path assetsDir;
    bool log = false;
    std::string deviceModel = "Desktop";
    std::string platform = "other";
    int albumEvery = 0;            // open the album after every this many rounds; 0: never
    double adsFill = 1.0;          // share of ad loads that are filled
    double adsFail = 0.0;          // share of ad loads, and of shows, that fail
    std::string region = "other";  // where the player is, for ad consent
    std::optional<std::pair<double, double>> adsCaps;  // first, gap; none: the network's own
    bool logTimes = false;                             // each --log line starts with the game time
    bool hunt = false;  // play from the Places screen the place with the most cats missing
};

// Reads the words after "simulate"; throws UsageError.
SimulateOptions parseSimulateOptions(const std::vector<std::string>& args,
                                     const std::filesystem::path& defaultAssets);

// Plays the real scenes headless with a bot. Returns the exit status.
int runSimulate(const SimulateOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
