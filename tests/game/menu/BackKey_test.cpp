#include <gtest/gtest.h>

#include <string>

#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;

TestWorldOptions generatedAssets(bool canQuit) {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.canQuit = canQuit;
    return options;
}

// Presses Back and steps until any scene load it asked for is done.
void pressBack(TestWorld& world) {
    world.game().input().key("Back");
    world.game().step();
    world.game().step();
}

bool shown(TestWorld& world, const std::string& path) {
    const platform::GameObject* o = world.runtime().findObject(path);
    return o != nullptr && o->activeInHierarchy();
}

TEST(BackKeyTest, BackFromEveryOtherScreenGoesHome) {
    for (const char* scene : {"Stage7", "Album", "Clear"}) {
        TestWorld world(generatedAssets(true));
        world.open(scene);
        world.game().advance(0.2);
        pressBack(world);
        EXPECT_EQ(world.runtime().activeSceneName(), "Top") << scene;
        EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt")) << scene;
    }
}

TEST(BackKeyTest, AnOpenEnlargedCardClosesBeforeTheAlbumIsLeft) {
    TestWorld world(generatedAssets(true));
    world.open("Album");
    world.game().advance(0.2);
    ASSERT_TRUE(world.game().tapObject("/Canvas/Scroll/Content/Card/img"));
    world.game().advance(0.1);
    ASSERT_TRUE(shown(world, "/Canvas/Kakudai"));

    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/Kakudai"));
    EXPECT_EQ(world.runtime().activeSceneName(), "Album");
    pressBack(world);
    EXPECT_EQ(world.runtime().activeSceneName(), "Top");
}

TEST(BackKeyTest, OnTheHomeScreenAWindowAsksBeforeQuittingAndASecondBackCancels) {
    TestWorld world(generatedAssets(true));
    world.open("Top");
    world.game().advance(0.2);

    pressBack(world);
    EXPECT_TRUE(shown(world, "/Canvas/QuitPrompt"));
    EXPECT_FALSE(world.runtime().quitRequested());
    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt"));
    EXPECT_EQ(world.runtime().activeSceneName(), "Top");

    pressBack(world);
    ASSERT_TRUE(world.game().tapObject("/Canvas/QuitPrompt/QuitNoButton"));
    world.game().advance(0.1);
    EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt"));
    EXPECT_FALSE(world.runtime().quitRequested());

    pressBack(world);
    ASSERT_TRUE(world.game().tapObject("/Canvas/QuitPrompt/QuitYesButton"));
    world.game().advance(0.1);
    EXPECT_TRUE(world.runtime().quitRequested());
}

TEST(BackKeyTest, TheResetConfirmationClosesBeforeTheSettingsAndTheSettingsBeforeTheQuestion) {
    TestWorld world(generatedAssets(true));
    world.open("Top");
    world.game().advance(0.2);
    ASSERT_TRUE(world.game().tapObject("/Canvas/SettingsButton"));
    world.game().advance(0.1);
    ASSERT_TRUE(world.game().tapObject("/Canvas/SettingsPanel/ResetButton"));
    world.game().advance(0.1);
    ASSERT_TRUE(shown(world, "/Canvas/ResetConfirm"));

    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/ResetConfirm"));
    EXPECT_TRUE(shown(world, "/Canvas/SettingsPanel"));
    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/SettingsPanel"));
    EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt"));
    pressBack(world);
    EXPECT_TRUE(shown(world, "/Canvas/QuitPrompt"));
}

TEST(BackKeyTest, OnTheHomeScreenOfAPageBackDoesNothing) {
    TestWorld world(generatedAssets(false));
    world.open("Top");
    world.game().advance(0.2);
    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt"));
    EXPECT_EQ(world.runtime().activeSceneName(), "Top");
    EXPECT_FALSE(world.runtime().pendingScene().has_value());
    // Asking to quit where the host cannot is not a request either.
    world.runtime().requestQuit();
    EXPECT_FALSE(world.runtime().quitRequested());
}

}  // namespace
