/*
 * Checks that a touch leaves one copy of a particle template at the touched point, and that the
 * copy goes away after its lifetime. Most tests build a scene from JSON, queue pointer events,
 * step frames and then search the whole scene for copies. The camera, the template and the parent
 * are all placed or turned so that a wrong conversion or an inherited transform shows up in the
 * numbers. The last test opens a generated scene instead and records which pictures are requested
 * when it starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Particles.h"
#include "platform/PicturePrefetcher.h"
#include "platform/Runtime.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::PointerEvent;
using platform::Vec2;
using platform::Vec3;

// The camera stands off the origin and shows 540 x 960 units on the 1080 x 1920
// screen (2 pixels a unit), so that a point converted any other way lands elsewhere.
const Vec2 kA{100, 200};
// Half the pixel distance from the screen's centre is added to the camera's position, with y
// flipped: x = 50 - 220 = -170, y = -20 + 380 = 360. The depth is three units from the camera, z =
// -7.
const Vec3 kWorldA{50 + (100 - 540) / 2.0f, -20 - (200 - 960) / 2.0f, -10 + 3};
const Vec2 kB{900, 1500};
// By the same sum, x = 50 + 180 = 230 and y = -20 - 270 = -290.
const Vec3 kWorldB{50 + (900 - 540) / 2.0f, -20 - (1500 - 960) / 2.0f, -10 + 3};

// The fields are pasted as raw JSON right after effectTemplate, so they must be empty or begin
// with a comma. The camera's text ends with its own comma, so leaving it out still gives valid
// JSON.
std::string sceneWith(const std::string& tapFields, bool camera = true) {
    std::string cam = camera ? R"({"name": "Main Camera", "position": [50, -20, -10],
                                  "components": [{"type": "Camera", "viewSize": [540, 960]}]},)"
                             : "";
    // Spark is turned by 30 degrees, and Effects is shifted and turned by 45, so a copy that kept
    // either transform would fail the position or rotation checks.
    return R"({"objects": [)" + cam + R"(
      {"name": "Templates", "active": false, "children": [
        {"name": "Spark", "rotation": 30,
         "components": [{"type": "ParticleEffect", "playOnCreate": true}]}]},
      {"name": "Effects", "position": [10, 10, 0], "rotation": 45},
      {"name": "Tap", "components": [{"type": "TapParticle",
                                      "effectTemplate": "/Templates/Spark")" +
           tapFields + "}]}]}";
}

class TapParticleTest : public ::testing::Test {
  protected:
    // A fresh world each time, so that one test can try several cases.
    void open(const std::string& tapFields = R"(, "parent": "/Effects")", bool camera = true) {
        // The former world is destroyed here, so object pointers taken from it must not be used
        // after another open(). No frame runs yet; the first step a test makes is the scene's
        // first.
        world = std::make_unique<testing_support::TestWorld>();
        world->writeScene("Screen", sceneWith(tapFields, camera));
        world->open("Screen");
    }
    // With framesAhead left at 0, several calls land in the same frame in the order they were
    // made; larger values spread a gesture over later frames.
    void finger(PointerEvent::Kind kind, int id, Vec2 at, size_t framesAhead = 0) {
        world->game().input().queue({kind, id, at, true}, framesAhead);
    }
    void steps(int n, double dt = headless::HeadlessGame::kFrame) {
        for (int i = 0; i < n; ++i) {
            world->game().step(dt);
        }
    }
    // Every copy of the template, wherever it went.
    std::vector<GameObject*> copies() {
        std::vector<GameObject*> found;
        world->runtime().forEachObject([&](const GameObject& o) {
            // Copies share the template's name, so the parent tells them apart. A copy at the top
            // has no parent, which is why null is tested before the parent's name is read.
            if (o.name() == "Spark" &&
                (o.parent() == nullptr || o.parent()->name() != "Templates")) {
                found.push_back(const_cast<GameObject*>(&o));
            }
        });
        return found;
    }
    static void expectAt(const GameObject& copy, Vec3 at) {
        Vec3 p = copy.worldPosition();
        EXPECT_NEAR(p.x, at.x, 1e-3);
        EXPECT_NEAR(p.y, at.y, 1e-3);
        EXPECT_NEAR(p.z, at.z, 1e-3);
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

TEST_F(TapParticleTest, CopiesAtTheTouchPointInWorldSpaceUnderTheParentOrAtTheTop) {
    for (bool withParent : {true, false}) {
        SCOPED_TRACE(withParent ? "under /Effects" : "no parent");
        open(withParent ? R"(, "parent": "/Effects")" : "");
        world->game().input().tap(kA);
        steps(1);

        auto made = copies();
        ASSERT_EQ(made.size(), 1u);
        GameObject& copy = *made[0];
        GameObject* effects = world->runtime().findObject("/Effects");
        EXPECT_EQ(copy.parent(), withParent ? effects : nullptr);
        expectAt(copy, kWorldA);
        // The copy must stand upright in world space, whatever the turns of the template and the
        // parent.
        EXPECT_NEAR(copy.worldRotation(), 0, 1e-4);
        EXPECT_TRUE(copy.activeInHierarchy());
        EXPECT_EQ(copy.getComponent<platform::ParticleEffect>()->playCount(), 1);
    }
}

TEST_F(TapParticleTest, AHeldTouchMakesOneCopyAndALaterSecondFingerNone) {
    open();
    finger(PointerEvent::Kind::Down, 0, kA, 0);
    finger(PointerEvent::Kind::Move, 0, kA + Vec2{30, 0}, 5);
    finger(PointerEvent::Kind::Down, 1, kB, 10);  // lands while finger 0, listed first, is down
    finger(PointerEvent::Kind::Up, 0, kA, 30);
    finger(PointerEvent::Kind::Up, 1, kB, 30);
    // Runs past the last event at frame 30. A copy is found only while it lives, so these frames
    // have to fit within the default lifetime of one second.
    steps(40);

    auto made = copies();
    ASSERT_EQ(made.size(), 1u);
    expectAt(*made[0], kWorldA);
}

TEST_F(TapParticleTest, FingersLandingInOneFrameMakeOneCopyAtTheFirstListed) {
    struct Case {
        Vec2 first, second;
        Vec3 expected;
    };
    // The points are swapped between the cases and the first finger has the higher id, 7 against
    // 3, so neither place nor id can decide the outcome, only the order of the events.
    for (Case c : {Case{kA, kB, kWorldA}, Case{kB, kA, kWorldB}}) {
        open();
        finger(PointerEvent::Kind::Down, 7, c.first);
        finger(PointerEvent::Kind::Down, 3, c.second);
        steps(5);

        auto made = copies();
        ASSERT_EQ(made.size(), 1u);
        expectAt(*made[0], c.expected);
    }
}

TEST_F(TapParticleTest, MouseClicksMakeNoCopyButTouchesStillDo) {
    open();
    world->game().input().click(kA);
    steps(5);
    EXPECT_TRUE(copies().empty());

    // The touch in the same world proves that the component was working while it ignored the
    // mouse.
    world->game().input().tap(kB);
    steps(2);
    EXPECT_EQ(copies().size(), 1u);
}

// A finger that lands and lifts between two frames (a quick tap during a long
// frame) still shows its began phase, so the tap leaves its effect.
TEST_F(TapParticleTest, ATapThatLandsAndLiftsWithinOneFrameMakesACopy) {
    open();
    finger(PointerEvent::Kind::Down, 0, kA);
    finger(PointerEvent::Kind::Up, 0, kA);
    // A single long step takes in both events, so the copy has to be made in that very frame.
    steps(1, 0.1);

    auto made = copies();
    ASSERT_EQ(made.size(), 1u);
    expectAt(*made[0], kWorldA);
}

TEST_F(TapParticleTest, ACopyIsGoneDeleteTimeAfterItsTouch) {
    struct Case {
        std::string fields;
        int framesAlive;  // of 0.1 s, after the frame of the touch
    };
    // Without the field the lifetime is 10 x 0.1 = 1 s; a deleteTime of 0.5 gives 5 frames.
    for (const Case& c : {Case{"", 10}, Case{R"(, "deleteTime": 0.5)", 5}}) {
        SCOPED_TRACE("lifetime " + std::to_string(c.framesAlive) + " x 0.1 s");
        open(c.fields);
        world->game().input().tap(kA);
        steps(1, 0.1);
        ASSERT_EQ(copies().size(), 1u);
        // A handle can still be asked whether its object lives after the object is destroyed,
        // which a plain pointer cannot.
        platform::Handle<GameObject> copy = copies()[0]->handle();

        // Stops one frame short of the end: with 10 frames, the copy is alive after 9 and gone
        // after the tenth.
        steps(c.framesAlive - 1, 0.1);
        EXPECT_TRUE(copy.alive());
        steps(1, 0.1);
        EXPECT_FALSE(copy.alive());
        EXPECT_TRUE(copies().empty());
    }
}

TEST_F(TapParticleTest, WithoutAMainCameraATouchIsAnErrorNamingTheComponent) {
    open("", false);
    world->game().input().tap(kA);
    steps(2);

    EXPECT_TRUE(copies().empty());
    auto errors = world->log().texts(platform::LogLevel::Error);
    // Two frames have run since the tap, yet the error must be logged once.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("TapParticle on /Tap"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("no active main camera"), std::string::npos) << errors[0];
}

// Remembers what is asked for ahead of its drawing.
struct RecordingPrefetcher final : platform::PicturePrefetcher {
    // Sharing ownership keeps the recorded sprites alive, so comparing their pointers later stays
    // meaningful.
    std::vector<std::pair<std::shared_ptr<const platform::Sprite>, Vec2>> asked;
    void prefetch(const std::shared_ptr<const platform::Sprite>& sprite, Vec2 worldSize) override {
        asked.emplace_back(sprite, worldSize);
    }
};

// The sparks' picture is on its way before the first touch: on a slow device a
// first tap's sparks would otherwise be gone before it arrived.
TEST(TapParticleTest_Generated, TheSparksPictureIsAskedForAsTheScreenStarts) {
    // Declared before the world, which is given its address, so that it is destroyed after the
    // world.
    RecordingPrefetcher pictures;
    testing_support::TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.pictures = &pictures;
    testing_support::TestWorld world(std::move(options));
    world.open("Top");
    world.game().step();  // starts
    const GameObject* spark = world.runtime().findObject("/TapEffect/Template/Spark");
    ASSERT_NE(spark, nullptr);
    const auto* burst = spark->getComponent<platform::ParticleEffect>();
    ASSERT_NE(burst, nullptr);
    ASSERT_TRUE(burst->sprite);
    // Matches the very sprite object the effect holds, not one that merely looks the same.
    const auto it = std::find_if(pictures.asked.begin(), pictures.asked.end(),
                                 [&](const auto& a) { return a.first == burst->sprite; });
    ASSERT_NE(it, pictures.asked.end()) << "asked for " << pictures.asked.size() << " pictures";
    EXPECT_EQ(it->second.x, burst->size);
    EXPECT_EQ(it->second.y, burst->size);
}

}  // namespace
