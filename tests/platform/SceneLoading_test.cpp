#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Handle;
using probe::Probe;
using probe::take;
using Lines = std::vector<std::string>;

// A camera, a canvas with a "Play" button in its middle, and a probe per object.
std::string uiScene(const std::string& prefix) {
    return R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Play", "rect": {"sizeDelta": [300, 200]},
     "components": [{"type": "Image"}, {"type": "Button"}, {"type": "Probe", "tag": ")" +
           prefix + R"(play"}]}]},
  {"name": "Thing", "components": [{"type": "Probe", "tag": ")" +
           prefix + R"(thing"}]}
]})";
}

bool contains(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

long indexOf(const Lines& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) - lines.begin();
}

class SceneLoadingTest : public probe::ProbeTest {
  protected:
    SceneLoadingTest() {
        world.writeScene("First", uiScene("old "));
        world.writeScene("Second", uiScene("new "));
        world.open("First");
        world.game().step();
        take();
    }
};

// A host whose scene files come later holds the load: the old scene runs on,
// its frames stepping, until the host says the file is there; a scene asked
// for meanwhile is the one that then loads.
TEST_F(SceneLoadingTest, ALoadWaitsWhileTheHostSaysTheSceneHasNotArrived) {
    world.writeScene("Third", uiScene("third "));
    Lines asked;
    bool arrived = false;
    rt().sceneArrived = [&](const std::string& name) {
        asked.push_back(name);
        return arrived;
    };
    rt().loadScene("Second");
    world.game().step();
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "First");
    EXPECT_TRUE(contains(take(), "update old thing"));
    rt().loadScene("Third");
    world.game().step();
    EXPECT_EQ(asked, (Lines{"Second", "Second", "Third"}));
    arrived = true;
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "Third");
    EXPECT_FALSE(rt().pendingScene().has_value());
}

// Something on the screen may hold a load until it is done (an ad at the
// break): every hold is asked each step, and one whose owner is gone ends.
TEST_F(SceneLoadingTest, HoldsKeepTheSceneUntilEachLetsGoOrItsOwnerIsGone) {
    Lines asked;
    bool thingHolds = true;
    rt().holdSceneLoads(object("/Thing"), [&](const std::string& next) {
        asked.push_back("thing " + next);
        return thingHolds;
    });
    rt().holdSceneLoads(object("/Canvas/Play"), [&](const std::string& next) {
        asked.push_back("play " + next);
        return true;
    });
    rt().loadScene("Second");
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "First");
    EXPECT_EQ(asked, (Lines{"thing Second", "play Second"}));
    thingHolds = false;
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "First") << "one hold still holds";
    rt().destroy(object("/Canvas/Play"));
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "Second");
    EXPECT_EQ(asked.back(), "thing Second") << "the gone owner's hold was asked";
    EXPECT_EQ(asked.size(), 5u);

    // The old scene's holds went with it.
    rt().loadScene("First");
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "First");
    EXPECT_EQ(asked.size(), 5u);
}

TEST_F(SceneLoadingTest, GoingToTheBackgroundAndBackReachesEveryLiveComponentOnceEach) {
    rt().setPaused(true);
    rt().setPaused(true);
    EXPECT_EQ(take(), (Lines{"pause old play", "pause old thing"}));
    EXPECT_TRUE(rt().paused());
    rt().setPaused(false);
    EXPECT_EQ(take(), (Lines{"resume old play", "resume old thing"}));
}

// The player's pause and the host's are one pause to the components: heard
// when the first begins and when the last ends; a scene load lifts the player's.
TEST_F(SceneLoadingTest, ThePlayersPauseAndTheHostsAreHeardAsOneAndASceneLoadLiftsThePlayers) {
    rt().setGamePaused(true);
    EXPECT_EQ(take(), (Lines{"pause old play", "pause old thing"}));
    rt().setPaused(true);
    rt().setPaused(false);
    EXPECT_EQ(take(), Lines{}) << "the player's pause still holds";
    EXPECT_TRUE(rt().paused());

    rt().loadScene("Second");
    world.game().step();
    EXPECT_EQ(rt().activeSceneName(), "Second");
    EXPECT_FALSE(rt().gamePaused());
    EXPECT_FALSE(rt().paused());
    const Lines heard = take();
    EXPECT_NE(std::find(heard.begin(), heard.end(), "resume old play"), heard.end());
}

TEST_F(SceneLoadingTest, LoadRequestedDuringAnUpdateTakesEffectAtTheEndOfTheStep) {
    std::vector<std::string> namesSeen;
    probe::hook() = [&](Probe& p, std::string_view event) {
        if (event == "update" && p.tag == "old play") {
            rt().loadScene("Second");
            namesSeen.push_back(rt().activeSceneName());
        }
        if (event == "update" && p.tag == "old thing") {
            namesSeen.push_back(rt().activeSceneName());
        }
    };
    std::vector<std::string> loaded;
    rt().onSceneLoaded = [&](const std::string& name) { loaded.push_back(name); };
    Handle<GameObject> oldThing = object("/Thing").handle();
    Handle<Probe> oldProbe = handleOf(probeAt("/Thing"));

    world.game().step();

    // The caller and the rest of the frame still saw the old scene.
    EXPECT_EQ(namesSeen, (Lines{"First", "First"}));
    Lines frame = take();
    EXPECT_TRUE(contains(frame, "update old thing"));
    EXPECT_LT(indexOf(frame, "update old thing"), indexOf(frame, "destroy old play"));
    EXPECT_LT(indexOf(frame, "destroy old thing"), indexOf(frame, "create new play"));
    EXPECT_FALSE(contains(frame, "start new play"));  // starts wait for the next frame

    EXPECT_EQ(rt().activeSceneName(), "Second");
    EXPECT_EQ(loaded, (Lines{"Second"}));
    EXPECT_FALSE(oldThing.alive());
    EXPECT_FALSE(oldProbe.alive());
    ASSERT_NE(rt().findObject("/Thing"), nullptr);
    EXPECT_EQ(probeAt("/Thing").tag, "new thing");
    EXPECT_EQ(rt().roots().size(), 3u);
}

TEST_F(SceneLoadingTest, OldRoutinesAndListenersEndWhileKeptObjectsGoOn) {
    GameObject& keeper = rt().createObject("Keeper");
    GameObject& keptChild = rt().createObject("Child", &keeper);
    keptChild.addComponent<Probe>("kept");
    rt().keepAcrossScenes(keptChild);  // keeps the whole tree from its root
    int keptTicks = 0;
    int oldTicks = 0;
    rt().startRoutine(keptChild, probe::countEvery(0, &keptTicks));
    rt().startRoutine(object("/Thing"), probe::countEvery(0, &oldTicks));
    int oldClicks = 0;
    object("/Canvas/Play").getComponent<Button>()->onClick.addListener([&] { ++oldClicks; });

    // The finger goes down on the old button in the frame whose end swaps the scenes.
    rt().loadScene("Second");
    world.game().input().tap(world.game().screenPointOf(object("/Canvas/Play")));
    world.game().step();
    int oldTicksAtLoad = oldTicks;
    int keptTicksAtLoad = keptTicks;
    EXPECT_TRUE(contains(take(), "destroy old play"));

    int newClicks = 0;
    object("/Canvas/Play").getComponent<Button>()->onClick.addListener([&] { ++newClicks; });
    world.game().step();  // the finger lifts over the new button: it was not pressed there
    EXPECT_EQ(newClicks, 0);

    world.game().tapObject("/Canvas/Play");
    world.game().advance(0.5);

    EXPECT_EQ(oldClicks, 0);
    EXPECT_EQ(newClicks, 1);
    EXPECT_EQ(oldTicks, oldTicksAtLoad);
    EXPECT_GT(keptTicks, keptTicksAtLoad + 10);
    EXPECT_EQ(rt().routineCount(), 1u);
    Lines after = take();
    EXPECT_TRUE(contains(after, "update kept"));
    EXPECT_FALSE(contains(after, "destroy kept"));
    EXPECT_EQ(rt().findObject("/Keeper/Child"), &keptChild);
    EXPECT_EQ(rt().activeSceneName(), "Second");
}

TEST_F(SceneLoadingTest, SceneThatCannotBeReadIsLoggedAndTheOldSceneStays) {
    struct Case {
        const char* name;
        const char* file;  // null: no file at all
        const char* logged;
    };
    const Case cases[] = {
        {"Missing", nullptr, "scene 'Missing' not found"},
        {"Broken",
         R"({"objects": [{"name": "Early", "components": [{"type": "Probe", "tag": "early"}]},
                         {"name": "Bad", "components": [{"type": "Nope"}]}]})",
         "unknown component type 'Nope'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file != nullptr) {
            world.writeScene(c.name, c.file);
        }
        world.log().clear();
        Handle<Probe> old = handleOf(probeAt("/Thing"));

        rt().loadScene(c.name);
        world.game().step();

        Lines errors = world.log().texts(platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(std::string(c.name) + ".json"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(c.logged), std::string::npos) << errors[0];
        EXPECT_EQ(rt().activeSceneName(), "First");
        EXPECT_FALSE(rt().pendingScene().has_value());
        EXPECT_TRUE(old.alive());
        // Nothing of the refused scene was created, nothing of the old one destroyed.
        EXPECT_EQ(take(), (Lines{"update old play", "update old thing"}));
    }
}

}  // namespace
