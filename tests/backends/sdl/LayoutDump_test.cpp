#include "platform/LayoutDump.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <sstream>
#include <string>

#include "tests/backends/sdl/SdlTestScene.h"

namespace {

TEST(LayoutDumpTest, ListsWhatShowsWithItsBoxInWindowPointsAndTellsSameNamedSiblingsApart) {
    // 400 x 400 pixels in a window of 200 x 200 points, looking at 100 x 100 units.
    sdl_test::DrawScene scene(400, 400);
    scene.runtime().loadScene("Nowhere");  // cannot be read: the scene keeps no name
    scene.camera({100, 100});
    platform::GameObject& canvas = scene.element("Canvas", 0, 0, 100, 100);
    platform::GameObject& card0 = scene.element("Card", -25, 25, 20, 10, &canvas);
    scene.image(card0, sdl_test::sprite(sdl_test::kRed));
    auto& button = card0.addComponent<platform::Button>();
    // Two listeners give the 2 in this card's line; the other card has a button with none and
    // shows 0, while objects without a button show a dash.
    button.onClick.addListener([] {});
    button.onClick.addListener([] {});
    platform::GameObject& card1 = scene.element("Card", 25, 25, 20, 10, &canvas);
    scene.image(card1, nullptr);
    card1.addComponent<platform::Button>();
    auto& label = scene.element("Label", 0, 0, 20, 10, &card1).addComponent<platform::Text>();
    // The tab and the line break must come out as spaces, since tabs separate the fields and each
    // object has one line.
    label.text = "two\twords\n";
    scene.element("Hidden", 0, 0, 10, 10, &canvas).setActive(false);
    platform::GameObject& mask = scene.element("Mask", 0, -25, 20, 20, &canvas);
    mask.addComponent<platform::RectMask>();
    scene.element("Inside", 0, 0, 10, 10, &mask);
    // Its centre is at -25 + 30 = 5 and it spans 0 to 10, while the mask spans -35 to -15, so
    // nothing of it shows and it gets no line.
    scene.element("CutOff", 0, 30, 10, 10, &mask);
    scene.element("Beyond", 200, 0, 10, 10, &canvas);
    scene.runtime().createObject("NoRect", &canvas);

    // One unit is two points and y runs down from the top. The first card's left edge is (50 - 25
    // - 10) * 2 = 30 and its top (50 - 25 - 5) * 2 = 40, and its reach point is the centre of that
    // box, (50, 50).
    EXPECT_EQ(platform::layoutDump(scene.runtime(), {200, 200}),
              "scene \n"
              "window 200 200\n"
              "/Canvas\t0\t0\t200\t200\t-\t-\t-\n"
              "/Canvas/Card[0]\t30\t40\t40\t20\t2\tImage/test\t-\n"
              "/Canvas/Card[1]\t130\t40\t40\t20\t0\tnone\t-\n"
              "/Canvas/Card[1]/Label\t130\t40\t40\t20\t-\t-\ttwo words \n"
              "/Canvas/Mask\t80\t130\t40\t40\t-\t-\t-\n"
              "/Canvas/Mask/Inside\t90\t140\t20\t20\t-\t-\t-\n"
              "safe 0 0 200 200\n"
              "reach 50 50 /Canvas/Card[0]\n"
              "reach 150 50 /Canvas/Card[1]\n");
}

// A display that shows the banners it is given.
class Banners : public platform::AdsDisplay {
  public:
    std::vector<Placement> banners;
    std::vector<Placement> shownBanners() const override { return banners; }
    bool interstitial = false;
    bool interstitialShowing() const override { return interstitial; }
    // Left empty because these tests only read the display and press no ad.
    void playerClosesInterstitial() override {}
    void playerTapsBanner(platform::AdPosition) override {}
};

TEST(LayoutDumpTest, EndsWithTheSafeAreaAndEachBannerInsideItInWindowPoints) {
    sdl_test::DrawScene scene(400, 800);  // in a window of 200 x 400 points
    // The insets are in pixels, in the order top, right, bottom, left. Halved, they leave 5 to 200
    // across and 20 to 390 down, so the bottom banner, 31 points high, starts at 390 - 31 = 359.
    scene.runtime().setSafeArea({40, 0, 20, 10});
    Banners ads;
    ads.banners = {{platform::AdPosition::Top, {400, 62}},
                   {platform::AdPosition::Bottom, {400, 62}}};
    std::string dump = platform::layoutDump(scene.runtime(), {200, 400}, &ads);
    EXPECT_NE(
        dump.find("\nsafe 5 20 195 370\nbanner top 0 20 200 31\nbanner bottom 0 359 200 31\n"),
        std::string::npos)
        << dump;
    // The interstitial has lines only while it shows.
    EXPECT_EQ(dump.find("interstitial"), std::string::npos);

    // The interstitial covers the whole window; its close control is the card's corner.
    ads.interstitial = true;
    dump = platform::layoutDump(scene.runtime(), {200, 400}, &ads);
    EXPECT_TRUE(
        dump.ends_with("banner bottom 0 359 200 31\ninterstitial 0 0 200 400\n"
                       "interstitial-close 161 85 14 14\n"))
        << dump;
}

// Where a press lands on each button: around a prop over its middle, off the
// banner over part of it, nowhere for one covered whole or behind an open
// layer, and not at all while the interstitial takes every press.
TEST(LayoutDumpTest, ReachLinesGiveAPointWherePressingHitsTheButtonItself) {
    sdl_test::DrawScene scene(400, 800);  // in a window of 200 x 400 points
    // One unit is one point here, and two pixels.
    scene.camera({200, 400});
    platform::GameObject& canvas = scene.element("Canvas", 0, 0, 200, 400);
    auto button = [&](const char* name, float x, float y, float w,
                      float h) -> platform::GameObject& {
        platform::GameObject& o = scene.element(name, x, y, w, h, &canvas);
        scene.image(o, sdl_test::sprite(sdl_test::kRed));
        o.addComponent<platform::Button>();
        return o;
    };
    // A plain image without a button. It must be created after the button it covers, because later
    // siblings lie on top.
    auto cover = [&](const char* name, float x, float y, float w, float h) {
        scene.image(scene.element(name, x, y, w, h, &canvas), sdl_test::sprite(sdl_test::kRed));
    };
    button("Cat", -50, 100, 40, 40);  // (30..70, 80..120) in points
    // Covers 40 to 60 across and the cat's full height, leaving a free strip 10 points wide on
    // each side.
    cover("Lantern", -50, 100, 20, 40);
    button("Hidden", 50, 100, 20, 20);
    cover("Box", 50, 100, 30, 30);
    button("Low", 0, -170, 100, 40);  // (350..390), the banner from 369
    Banners ads;
    ads.banners = {{platform::AdPosition::Bottom, {400, 62}}};

    std::string dump = platform::layoutDump(scene.runtime(), {200, 400}, &ads);
    // Reads dump by reference, so it answers for the latest dump each time. Lines that do not
    // parse as a word, two numbers and a path, or that are of another kind, are passed over.
    auto reach = [&](const std::string& name) -> std::optional<platform::Vec2> {
        std::istringstream lines(dump);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream f(line);
            std::string kind, path;
            float x = 0, y = 0;
            if (f >> kind >> x >> y >> path && kind == "reach" && path == "/Canvas/" + name) {
                return platform::Vec2{x, y};
            }
        }
        return std::nullopt;
    };
    auto pressed = [&](platform::Vec2 at) {  // window points are half the pixels
        const platform::GameObject* hit = scene.runtime().hitTest({at.x * 2, at.y * 2});
        return hit != nullptr ? hit->name() : std::string("nothing");
    };
    for (const char* name : {"Cat", "Low"}) {
        SCOPED_TRACE(name);
        auto at = reach(name);
        // Stops the test when there is no point, so the dereferences from here on have a value.
        ASSERT_TRUE(at.has_value()) << dump;
        EXPECT_EQ(pressed(*at), name);
    }
    EXPECT_GT(std::abs(reach("Cat")->x - 50), 5) << "the lantern stands over its middle";
    // The hit test knows nothing of the banner, so the point's height is checked by itself: it
    // must fall in the free part, 350 to 369.
    EXPECT_LT(reach("Low")->y, 369) << "under the banner a press is the ad's";
    EXPECT_FALSE(reach("Hidden").has_value()) << dump;

    // The layer is 10 x 10 at the canvas centre and does not touch the cat, so it is being modal
    // that blocks the press, not its box.
    platform::GameObject& layer = scene.element("Layer", 0, 0, 10, 10, &canvas);
    layer.addComponent<platform::Modal>();
    dump = platform::layoutDump(scene.runtime(), {200, 400}, &ads);
    EXPECT_FALSE(reach("Cat").has_value()) << "behind an open layer a press clicks nothing";
    // Closed again, so that only the interstitial can account for the missing reach lines below.
    layer.setActive(false);

    ads.interstitial = true;
    dump = platform::layoutDump(scene.runtime(), {200, 400}, &ads);
    EXPECT_EQ(dump.find("reach"), std::string::npos) << dump;
}

}  // namespace
