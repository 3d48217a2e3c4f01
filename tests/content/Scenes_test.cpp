/*
 * Opens the generated scenes in a test world and checks what a player depends on: the scenes load
 * without errors, buttons lead where they should, and each listed cat can be tapped. Helpers
 * search the loaded scene by component type, by the method a button calls, or by path, and the
 * tests then drive the game with taps and simulated time. Objects belong to the runtime, so
 * pointers to them are used before the next scene change. The last two tests compare boxes from a
 * layout dump and count the frames a host loop draws on a hand-driven clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "game/stage/CatStageConst.h"
#include "game/stage/MoveAlbum.h"
#include "game/stage/MoveHome.h"
#include "game/stage/MoveStage.h"
#include "game/stage/RandomCat.h"
#include "game/stage/SetAnswer.h"
#include "platform/HostLoop.h"
#include "platform/LayoutDump.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using game::CatStageConst;
using platform::Button;
using platform::GameObject;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using Lines = std::vector<std::string>;

// Sets the assets folder alone; a test that needs more, such as a device model, changes the
// returned copy before building its world.
TestWorldOptions generatedAssets() {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    return options;
}

// Four named screens and Stage1 to Stage50 make 54 names, which serve both as the expected file
// list and as the scenes to open.
std::vector<std::string> allSceneNames() {
    std::vector<std::string> names = {"Top", "Album", "Clear", "Places"};
    for (int stage = 1; stage <= 50; ++stage) {
        names.push_back("Stage" + std::to_string(stage));
    }
    return names;
}

// Every object of the loaded scene with a component of type T.
template <class T>
std::vector<const GameObject*> objectsWith(const platform::Runtime& rt) {
    // The raw pointers do not keep the objects alive. Copy out what is needed, such as a path,
    // before the scene changes.
    std::vector<const GameObject*> found;
    rt.forEachObject([&](const GameObject& o) {
        if (o.getComponent<T>() != nullptr) {
            found.push_back(&o);
        }
    });
    return found;
}

// The buttons whose scene calls include `method` on a live component of type T.
template <class T>
std::vector<const GameObject*> buttonsCalling(const platform::Runtime& rt,
                                              const std::string& method) {
    std::vector<const GameObject*> found;
    for (const GameObject* o : objectsWith<Button>(rt)) {
        for (const Button::SceneCall& call : o->getComponent<Button>()->sceneCalls) {
            // The cast of a null target is null too, so a call without a target does not match,
            // nor does one on a component of another type.
            if (call.method == method && dynamic_cast<T*>(call.target.get()) != nullptr) {
                found.push_back(o);
                // A button counts once even when several of its calls match, so the size of the
                // result is a number of buttons.
                break;
            }
        }
    }
    return found;
}

// Whether a tap at the object's centre would reach it.
bool tappable(TestWorld& world, const GameObject& o) {
    // Compares identity, so another object that takes the hit at that point, even a child, makes
    // this false.
    return world.runtime().hitTest(world.game().screenPointOf(o)) == &o;
}

TEST(ScenesTest, AllFiftyFourSceneFilesLoadAndRunWithoutErrors) {
    const std::vector<std::string> names = allSceneNames();
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(fs::path(WH_TEST_ASSETS_DIR) / "Scenes")) {
        if (entry.path().extension() == ".json") {
            files.insert(entry.path().stem().string());
        }
    }
    // Sets make the directory's order irrelevant, and equality fails both on a missing scene and
    // on a file that no name expects.
    EXPECT_EQ(files, std::set<std::string>(names.begin(), names.end()));

    TestWorld world(generatedAssets());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // One world runs through all the scenes, so the log is emptied first to pin each error on
        // the scene being opened.
        world.log().clear();
        world.open(name);
        // Past the starts and the stages' delayed wiring of their hidden cats.
        world.game().advance(1.5);
        EXPECT_EQ(world.runtime().activeSceneName(), name);
        EXPECT_EQ(world.log().texts(platform::LogLevel::Error), Lines{});
    }
}

TEST(ScenesTest, TopPlayAndAlbumButtonsOpenTheirScenes) {
    TestWorld world(generatedAssets());
    world.open("Top");
    world.game().step();
    const platform::Runtime& rt = world.runtime();

    const auto play = buttonsCalling<game::MoveStage>(rt, "MoveRandomStage");
    ASSERT_EQ(play.size(), 1u);
    const auto album = buttonsCalling<game::MoveAlbum>(rt, "MoveAlbumPage");
    ASSERT_EQ(album.size(), 1u);
    // Copied while Top is loaded, because the tap on play leaves that scene; the path is used
    // again once Top is reopened.
    const std::string albumPath = album.front()->path();

    ASSERT_TRUE(world.game().tapObject(play.front()->path()));
    // Waits for the pending load to finish as well as for the name to change, so the checks below
    // read a settled scene.
    ASSERT_TRUE(world.game().runUntil(
        [&] { return rt.activeSceneName() != "Top" && !rt.pendingScene(); }, 2));
    const auto stage = game::RandomCat::ParseStageNumber(rt.activeSceneName());
    ASSERT_TRUE(stage.has_value()) << rt.activeSceneName();
    // Building the name again from the parsed number demands the exact form: 7 must come from
    // "Stage7", not from a padded or longer name.
    EXPECT_EQ(rt.activeSceneName(), "Stage" + std::to_string(*stage));
    EXPECT_GE(*stage, 1);
    EXPECT_LE(*stage, 50);
    // The stage number kept in the store must be that of the stage which really opened.
    EXPECT_EQ(world.runtime().store().getInt("PreviousStageNum"), *stage);

    world.open("Top");
    world.game().step();
    ASSERT_TRUE(world.game().tapObject(albumPath));
    EXPECT_TRUE(world.game().runUntil([&] { return rt.activeSceneName() == "Album"; }, 2));
}

TEST(ScenesTest, EveryStageHasItsQuestionHomeButtonAndATappableCatPerListId) {
    TestWorld world(generatedAssets());
    const platform::Runtime& rt = world.runtime();
    for (int32_t stage = 1; stage <= 50; ++stage) {
        const std::string name = "Stage" + std::to_string(stage);
        SCOPED_TRACE(name);
        world.open(name);
        ASSERT_EQ(rt.activeSceneName(), name);

        const auto questions = objectsWith<game::RandomCat>(rt);
        ASSERT_EQ(questions.size(), 1u);
        const auto& q = *questions.front()->getComponent<game::RandomCat>();
        EXPECT_TRUE(q.imgLoad.alive());
        EXPECT_TRUE(q.q0.alive() && q.q1.alive() && q.q2.alive() && q.q3.alive());

        auto home = buttonsCalling<game::MoveHome>(rt, "MoveHomePage");
        // The pause panel's own way home stays hidden until the panel opens.
        std::erase_if(home, [](const GameObject* o) { return !o->activeInHierarchy(); });
        ASSERT_EQ(home.size(), 1u);
        EXPECT_TRUE(tappable(world, *home.front()));

        const auto answers = objectsWith<game::SetAnswer>(rt);
        ASSERT_EQ(answers.size(), 1u);
        const GameObject* cats =
            answers.front()->getComponent<game::SetAnswer>()->parentObject.get();
        ASSERT_NE(cats, nullptr);
        for (int32_t id : CatStageConst::row(stage)) {
            const std::string neko = "neko_" + std::to_string(id);
            // Counts the children by hand because findChild returns a single object and would hide
            // a duplicate name.
            int named = 0;
            for (const auto& child : cats->children()) {
                named += child->name() == neko ? 1 : 0;
            }
            EXPECT_EQ(named, 1) << neko;
            const GameObject* o = cats->findChild(neko);
            // The count above is an EXPECT, which carries on after a failure, so a missing cat
            // must be skipped here for the remaining ids to be checked.
            if (o != nullptr) {
                EXPECT_NE(o->getComponent<Button>(), nullptr) << neko;
                EXPECT_TRUE(tappable(world, *o)) << neko;
            }
        }
    }
}

// The box that the layout dump gives the element whose path ends in `suffix`.
std::optional<std::vector<double>> dumpedBox(const std::string& dump, const std::string& suffix) {
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream f(line);
        std::string path;
        std::getline(f, path, '\t');
        // The first match wins. A suffix that starts with a slash matches whole path parts:
        // "/Found/neko_5" does not pick up "/Found/neko_15".
        if (path.size() >= suffix.size() && path.ends_with(suffix)) {
            std::vector<double> box(4);
            // The four numbers follow the tab after the path and are read in the order they stand.
            f >> box[0] >> box[1] >> box[2] >> box[3];
            return box;
        }
    }
    return std::nullopt;
}

// A found cat is scaled on arrival by device class; its slot is sized to match,
// so the cat covers the slot's faded picture exactly instead of doubling it.
TEST(ScenesTest, AFoundCatCoversItsSlotExactlyOnAPhoneAndATablet) {
    for (const char* model : {"iPhone14,2", "iPad13,1"}) {
        SCOPED_TRACE(model);
        TestWorldOptions options = generatedAssets();
        options.device.model = model;
        TestWorld world(std::move(options));
        world.open("Stage5");
        // The question is drawn and wired only after the stage has run a little, so it is read
        // after this wait.
        world.game().advance(1.5);
        const auto questions = objectsWith<game::RandomCat>(world.runtime());
        ASSERT_EQ(questions.size(), 1u);
        // Index 1 is the second cat asked for, which belongs to slot q1; the two indexes must
        // change together.
        const int32_t id =
            questions.front()->getComponent<game::RandomCat>()->selectedCatIds->at(1);
        const std::string neko = "/neko_" + std::to_string(id);
        const GameObject* cat = world.runtime().findObject("/Canvas/ZoomView/Picture/Cats" + neko);
        ASSERT_NE(cat, nullptr);
        ASSERT_TRUE(world.game().tapObject(cat->path()));
        // Gives the tapped cat time to reach its slot before the layout is measured.
        world.game().advance(1.5);

        // Both boxes come from one dump at one screen size, so they can be compared number by
        // number, to within 1.
        const std::string dump = platform::layoutDump(world.runtime(), {886, 1920});
        const auto landed = dumpedBox(dump, "/Found" + neko);
        const auto slot = dumpedBox(dump, "/Question/q1");
        ASSERT_TRUE(landed.has_value()) << dump;
        ASSERT_TRUE(slot.has_value()) << dump;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_NEAR((*landed)[i], (*slot)[i], 1.0) << "box value " << i;
        }
    }
}

// A host at 60 frames a second over the generated scenes, on a clock of its own:
// a screen left alone stops drawing, and the home screen's pulse alone draws
// at the decorative rate, while the host may sleep between frames.
TEST(ScenesTest_StillScreens, AScreenLeftAloneStopsDrawing) {
    struct Case {
        const char* scene;
        int drawnPerSecond;  // once it has settled
    };
    const Case cases[] = {
        {"Stage3", 0},
        {"Album", 0},
        {"Top", static_cast<int>(1 / platform::HostLoop::kDecorativeFrame)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        TestWorld world(generatedAssets());
        // The loop reads this variable as its time, so the results depend on the simulated frames
        // and not on the machine's speed.
        double clock = 0;
        bool drew = false;
        platform::HostLoop loop(world.runtime(), nullptr,
                                {[&] { return clock; }, [](const platform::Panel&) {}, {}});
        // Runs when the runtime renders and notes whether the loop counts that frame as changed.
        world.runtime().onRender = [&] { drew = loop.frameChanged(); };
        auto drawnIn = [&](double seconds) {
            int drawn = 0;
            // At 60 frames a second, drawnIn(3) runs 180 frames and returns how many of them
            // changed the picture.
            for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
                // The ads answer on a thread of their own: on a busy machine an
                // answer asked for frames ago would still be on its way.
                EXPECT_TRUE(world.ads()->waitUntilIdle(std::chrono::seconds(10)));
                clock += 1.0 / 60;
                // A frame that does not render leaves the flag alone, so without this reset the
                // last drawn frame would be counted again.
                drew = false;
                loop.frame();
                drawn += drew ? 1 : 0;
            }
            return drawn;
        };
        world.runtime().loadScene("Top");
        drawnIn(0.5);
        // The Top case is already on its scene; the others go on from there.
        if (std::string(c.scene) != "Top") {
            world.runtime().loadScene(c.scene);
        }
        // Some frames must be drawn while the scene settles. This also shows that the counter
        // works, so a later zero means stillness.
        EXPECT_GT(drawnIn(3), 0);
        ASSERT_EQ(world.runtime().activeSceneName(), c.scene);
        // The extra second is measured after settling, with two frames of leeway either way.
        EXPECT_NEAR(drawnIn(1), c.drawnPerSecond, 2);
        EXPECT_GT(loop.idleSeconds(), 0) << "the host is kept awake";
    }
}

}  // namespace
