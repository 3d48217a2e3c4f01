/*
 * Checks that log levels reach SDL's log with the matching priority, the application category and
 * unchanged text, by putting a collecting function in the place of SDL's output.
 */
#include "backends/sdl/SdlLog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Logged {
    int category;
    SDL_LogPriority priority;
    std::string text;
};

// SDL passes back the pointer it was registered with, here the test's list. The message is copied
// into a string, so it outlives the call.
void capture(void* into, int category, SDL_LogPriority priority, const char* message) {
    static_cast<std::vector<Logged>*>(into)->push_back({category, priority, message});
}

TEST(SdlLogTest, EachLevelGoesToSdlsLogAtItsOwnPriorityWithItsTextUntouched) {
    SDL_LogOutputFunction before = nullptr;
    void* beforeData = nullptr;
    // The output function is shared by the whole process. Left in place, it would write into a
    // list that is gone after this test.
    SDL_LogGetOutputFunction(&before, &beforeData);
    std::vector<Logged> logged;
    SDL_LogSetOutputFunction(capture, &logged);

    sdl::SdlLog log;
    log.write(platform::LogLevel::Info, "catId:12");
    log.write(platform::LogLevel::Warning, "BGM AudioClip not found at path: BGM/4");
    log.write(platform::LogLevel::Error, "100% %s %n are text, not a format");
    SDL_LogSetOutputFunction(before, beforeData);

    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0].priority, SDL_LOG_PRIORITY_INFO);
    EXPECT_EQ(logged[0].text, "catId:12");
    EXPECT_EQ(logged[1].priority, SDL_LOG_PRIORITY_WARN);
    EXPECT_EQ(logged[1].text, "BGM AudioClip not found at path: BGM/4");
    EXPECT_EQ(logged[2].priority, SDL_LOG_PRIORITY_ERROR);
    EXPECT_EQ(logged[2].text, "100% %s %n are text, not a format");
    for (const Logged& l : logged) {
        EXPECT_EQ(l.category, SDL_LOG_CATEGORY_APPLICATION);
    }
}

}  // namespace
