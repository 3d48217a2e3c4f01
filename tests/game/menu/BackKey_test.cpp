/*
 * Checks what the Back key does on each kind of screen: it closes the topmost panel first, and
 * with none open it goes home, pauses a stage, or on the home screen asks whether to quit. Each
 * test opens a generated scene in a world of its own, presses Back through pressBack and reads
 * which panels show, which scene is active and whether the game is paused. The canQuit option
 * decides whether the host lets the game quit, which changes what Back does at home.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/stage/RandomCat.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using testing_support::TestWorld;
using testing_support::TestWorldOptions;

// With canQuit false the world acts like a web page, where the game cannot close itself.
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
    // A path that the open scene does not have counts as not shown, so a test may ask about a
    // panel after Back has led to another scene.
    const platform::GameObject* o = world.runtime().findObject(path);
    return o != nullptr && o->activeInHierarchy();
}

TEST(BackKeyTest, BackFromEveryOtherScreenGoesHome) {
    for (const char* scene : {"Album", "Clear"}) {
        TestWorld world(generatedAssets(true));
        world.open(scene);
        world.game().advance(0.2);
        pressBack(world);
        EXPECT_EQ(world.runtime().activeSceneName(), "Top") << scene;
        // The press that leads home must not also be taken by the home screen, or the quit
        // question would appear at once.
        EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt")) << scene;
    }
}

// How many listeners the button of the stage's first question cat has: none
// until the stage has wired its cats, one second of play after it opened.
size_t firstCatListeners(TestWorld& world) {
    // The id is read from the running game, since the stage's question is chosen there; at(0)
    // needs the stage to be open already.
    const auto* question = game::RandomCat::instance(world.runtime()).get();
    const platform::GameObject* cat = world.runtime().findObject(
        "/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(question->selectedCatIds->at(0)));
    return cat->getComponent<platform::Button>()->onClick.listenerCount();
}

// On a stage Back pauses: the panel opens and the stage's time stands still
// (its cats stay unwired however long it shows); the settings opened over it
// close first, then the pause itself, and the stage goes on where it stood.
TEST(BackKeyTest, OnAStageBackPausesItsTimeAndClosesThePanelsTopmostFirst) {
    TestWorld world(generatedAssets(true));
    world.open("Stage7");
    world.game().advance(0.2);
    pressBack(world);
    EXPECT_EQ(world.runtime().activeSceneName(), "Stage7");
    EXPECT_TRUE(shown(world, "/Canvas/PausePanel"));
    EXPECT_TRUE(world.runtime().gamePaused());
    // Three seconds is well past the one second after which the cats are wired, so a count of 0
    // shows that the stage's clock is stopped.
    world.game().advance(3.0);
    EXPECT_EQ(firstCatListeners(world), 0u);

    // The buttons of the pause panel still have to answer, although the stage's time stands still.
    ASSERT_TRUE(world.game().tapObject("/Canvas/PausePanel/PauseSettingsButton"));
    world.game().advance(0.1);
    EXPECT_TRUE(shown(world, "/Canvas/SettingsPanel"));
    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/SettingsPanel"));
    // Closing the settings uses up this press, so the pause beneath them stays until the next one.
    EXPECT_TRUE(world.runtime().gamePaused());
    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/PausePanel"));
    EXPECT_FALSE(world.runtime().gamePaused());

    // 0.2 s before the pause and 0.7 s after make 0.9 s of play, which leaves a tenth of a second
    // for the frames stepped by the key presses. The further 0.2 s then passes the full second,
    // and the first cat gets its one listener.
    world.game().advance(0.7);
    EXPECT_EQ(firstCatListeners(world), 0u) << "0.2 s of play before the pause, 0.7 s after";
    world.game().advance(0.2);
    EXPECT_EQ(firstCatListeners(world), 1u);
}

// The pause panel's own buttons: Resume goes on, Home leaves the stage unpaused.
TEST(BackKeyTest, ThePausePanelResumesOrGoesHome) {
    TestWorld world(generatedAssets(true));
    world.open("Stage7");
    world.game().advance(0.2);
    ASSERT_TRUE(world.game().tapObject("/Canvas/PauseButton"));
    world.game().advance(0.1);
    ASSERT_TRUE(world.runtime().gamePaused());
    ASSERT_TRUE(world.game().tapObject("/Canvas/PausePanel/ResumeButton"));
    world.game().advance(0.1);
    EXPECT_FALSE(shown(world, "/Canvas/PausePanel"));
    EXPECT_FALSE(world.runtime().gamePaused());

    ASSERT_TRUE(world.game().tapObject("/Canvas/PauseButton"));
    world.game().advance(0.1);
    ASSERT_TRUE(world.game().tapObject("/Canvas/PausePanel/PauseHomeButton"));
    world.game().advance(0.1);
    EXPECT_EQ(world.runtime().activeSceneName(), "Top");
    // The pause must not outlast the stage, or the home screen would open with the runtime still
    // paused.
    EXPECT_FALSE(world.runtime().paused());
}

TEST(BackKeyTest, AnOpenEnlargedCardClosesBeforeTheAlbumIsLeft) {
    TestWorld world(generatedAssets(true));
    world.open("Album");
    world.game().advance(0.2);
    ASSERT_TRUE(world.game().tapObject("/Canvas/Scroll/Content/Card/img"));
    world.game().advance(0.1);
    ASSERT_TRUE(shown(world, "/Canvas/Kakudai"));

    // One press closes the enlarged card and leaves the album open; it takes a second press to go
    // home.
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
    // Back only brings up the question. A quit is requested by the Yes button alone, so neither a
    // second Back nor the No button may set it.
    EXPECT_FALSE(world.runtime().quitRequested());
    pressBack(world);
    EXPECT_FALSE(shown(world, "/Canvas/QuitPrompt"));
    EXPECT_EQ(world.runtime().activeSceneName(), "Top");

    // The question has to come up again after it was cancelled, so each way out starts from a
    // fresh press.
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

// Three layers lie over each other here, and each press may remove just one. The quit question is
// checked as absent after the second press, since closing the settings must not open it as well.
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

// No question appears where quitting is impossible, and home is not loaded again either, which the
// check for a pending scene covers.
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
