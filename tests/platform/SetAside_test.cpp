#include "platform/SetAside.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/PlatformWorld.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// What the copies beside `file` hold, oldest first by the number in their names.
std::vector<std::string> keptTexts(const fs::path& folder, const std::string& prefix) {
    // YYYYMMDD-HHMMSS, then -N from the second copy of that second on.
    std::vector<std::tuple<std::string, long, std::string>> kept;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && !fs::is_directory(entry.path())) {
            std::string rest = name.substr(prefix.size());
            long n = rest.size() > 16 ? std::stol(rest.substr(16)) : 1;
            kept.emplace_back(rest.substr(0, 15), n, readFile(entry.path()));
        }
    }
    std::sort(kept.begin(), kept.end());
    std::vector<std::string> texts;
    for (auto& [stamp, n, text] : kept) {
        texts.push_back(text);
    }
    return texts;
}

// Moved within one second, the copies are told apart by their counter; the oldest go first,
// and so does everything older than a copy that would pass the bytes allowed.
TEST(SetAsideTest, KeepsTheNewestCopiesByCountAndBytesAndNeverTheOneJustMoved) {
    struct Case {
        const char* name;
        SetAside::Bounds bounds;
        std::vector<std::string> moved;
        std::vector<std::string> kept;
    };
    const std::string big(100, 'B');
    for (const Case& c : {
             Case{"by count", {3, 1000}, {"1", "2", "3", "4", "5"}, {"3", "4", "5"}},
             Case{"by bytes", {10, 102}, {"1", big, "3", "4"}, {big, "3", "4"}},
             Case{"bytes stop the older ones", {10, 150}, {"1", big, big}, {big}},
             Case{"the newest, however large", {10, 50}, {"1", big}, {big}},
         }) {
        SCOPED_TRACE(c.name);
        testing_support::TempFolder dir;
        const fs::path file = dir.path() / "store.json";
        // Set aside before this one (a directory in the file's place): never counted or removed.
        fs::create_directories(dir.path() / "store.json.unreadable-00000000-000000" / "inside");
        SetAside aside(file, c.bounds);
        for (const std::string& text : c.moved) {
            writeFile(file, text);
            std::string error;
            const fs::path moved = aside.move(error);
            ASSERT_FALSE(moved.empty()) << error;
            EXPECT_EQ(readFile(moved), text);
        }
        EXPECT_EQ(keptTexts(dir.path(), aside.prefix()), c.kept);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_TRUE(
            fs::is_directory(dir.path() / "store.json.unreadable-00000000-000000" / "inside"));
    }
}

}  // namespace
}  // namespace platform
