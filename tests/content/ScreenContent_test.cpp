/*
 * Builds small scenes as JSON with the content helpers, then plays them to see that the generated
 * parts work. A scene is written into the test world under a name, opened and stepped, after which
 * taps go in through the game's input. The buttons call a counting component, so a test can tell
 * which button was pressed and how often.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/SceneParts.h"
#include "content/ScreenContent.h"
#include "platform/GameObject.h"
#include "platform/Particles.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using content::Json;
using platform::GameObject;

// What the test buttons call.
class Counter : public platform::Component {
  public:
    // The count belongs to the instance, so two buttons in one scene can be told apart.
    int hits = 0;
    void Hit() { ++hits; }
};

std::unique_ptr<testing_support::TestWorld> worldFor(const std::string& model = "Desktop") {
    testing_support::TestWorldOptions o;
    o.device.model = model;
    // Scene files name components and methods as strings, so Counter has to be registered under
    // the names that playButton uses. This is passed in with the options, before any scene is
    // opened.
    o.registerExtra = [](platform::ComponentRegistry& r) {
        r.add<Counter>("Counter").method("Hit", &Counter::Hit);
    };
    return std::make_unique<testing_support::TestWorld>(std::move(o));
}

Json playButton(const std::string& parentPath = "/Canvas") {
    return content::button("PlayButton", 0, -100, 520, 200, "Counter", "Hit", "UI/button_play",
                           "Play", parentPath);
}

// The path must exist and carry a Counter, as neither lookup is checked for null.
int hitsOn(testing_support::TestWorld& w, const std::string& path) {
    return w.runtime().findObject(path)->getComponent<Counter>()->hits;
}

TEST(ScreenContentTest, TheTapEffectCopiesAPlayingSparkAtTheTopAndLeavesButtonsWorking) {
    auto w = worldFor();
    Json scene = content::sceneFile(Json::array({playButton()}));
    content::addTapEffect(scene);
    w->writeScene("Screen", scene.dump());
    w->open("Screen");
    w->game().step();
    ASSERT_TRUE(w->log().texts(platform::LogLevel::Error).empty());

    // The template is held by reference for the whole test, to show that tapping plays a copy and
    // leaves the original unplayed and inactive.
    GameObject& templ = *w->runtime().findObject("/TapEffect/Template/Spark");
    ASSERT_TRUE(w->game().tapObject("/Canvas/PlayButton"));
    w->game().step();
    w->game().step();
    EXPECT_EQ(hitsOn(*w, "/Canvas/PlayButton"), 1);

    // The copy sits at the root under its plain name, so this path cannot match the template,
    // which lies deeper.
    GameObject* copy = w->runtime().findObject("/Spark");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->getComponent<platform::ParticleEffect>()->playCount(), 1);
    platform::Vec3 at = copy->worldPosition();
    EXPECT_NEAR(at.x, 0, 1e-3);
    // The tap lands on the centre of the button, which playButton places at (0, -100), and the
    // spark must appear there.
    EXPECT_NEAR(at.y, -100, 1e-3);
    EXPECT_NEAR(at.z, -7, 1e-3);
    EXPECT_EQ(templ.getComponent<platform::ParticleEffect>()->playCount(), 0);

    w->game().advance(1.0);
    EXPECT_EQ(w->runtime().findObject("/Spark"), nullptr);
    EXPECT_FALSE(templ.activeInHierarchy());
    EXPECT_TRUE(w->log().texts(platform::LogLevel::Error).empty());
}

TEST(ScreenContentTest, TheHomeScreensPlayButtonPulses) {
    auto w = worldFor();
    Json scene = content::sceneFile(Json::array({playButton()}));
    scene["objects"].push_back(content::playButtonPulse());
    w->writeScene("Screen", scene.dump());
    w->open("Screen");
    w->game().step(0.01);  // start
    // With the starting step this makes 30 steps of 0.01, or 0.3 seconds. The scale expected below
    // belongs to that moment, so a change to the count or the step length would need a new value.
    for (int i = 0; i < 29; ++i) {
        w->game().step(0.01);
    }
    EXPECT_NEAR(w->runtime().findObject("/Canvas/PlayButton")->localScale().x, 1.22f, 1e-3f);
    EXPECT_TRUE(w->log().texts(platform::LogLevel::Error).empty());
}

TEST(ScreenContentTest, DeviceLayoutsShowTheDevicesButtonAndItClicks) {
    const std::string phone = content::layoutPath("Buttons", "Phone");
    const std::string tablet = content::layoutPath("Buttons", "Tablet");
    for (bool onTablet : {false, true}) {
        SCOPED_TRACE(onTablet ? "tablet" : "phone");
        auto w = worldFor(onTablet ? "iPad7,11" : "Pixel 8");
        Json tabletButton = playButton(tablet);
        // The tablet's button is moved so that the two do not overlap: at a height of 200 it spans
        // 200 to 400, against -200 to 0 for the phone's. Otherwise a tap at the hidden button's
        // place would hit the visible one.
        tabletButton["rect"]["anchoredPosition"] = content::vec(0, 300);
        Json scene = content::sceneFile(Json::array({content::deviceLayouts(
            "Buttons", Json::array({playButton(phone)}), Json::array({tabletButton}))}));
        w->writeScene("Screen", scene.dump());
        w->open("Screen");
        w->game().step();
        ASSERT_TRUE(w->log().texts(platform::LogLevel::Error).empty());

        const std::string shown = onTablet ? tablet : phone;
        const std::string hidden = onTablet ? phone : tablet;
        EXPECT_TRUE(w->runtime().findObject(shown)->activeSelf());
        EXPECT_FALSE(w->runtime().findObject(hidden)->activeSelf());

        // A tap where the hidden layout has its button reaches nothing.
        w->game().input().tap(
            w->game().screenPointOf(*w->runtime().findObject(hidden + "/PlayButton")));
        // These frames let the first tap be handled before the second. A count of exactly 1 at the
        // end then shows that the first tap did not press the visible button.
        w->game().step();
        w->game().step();
        ASSERT_TRUE(w->game().tapObject(shown + "/PlayButton"));
        w->game().step();
        w->game().step();
        EXPECT_EQ(hitsOn(*w, shown + "/PlayButton"), 1);
        EXPECT_EQ(hitsOn(*w, hidden + "/PlayButton"), 0);
    }
}

}  // namespace
