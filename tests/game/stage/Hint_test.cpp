#include "game/stage/Hint.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/stage/SetAnswer.h"
#include "platform/SceneView.h"
#include "platform/ZoomView.h"
#include "tests/support/GeneratedStage.h"

namespace game {
namespace {

using platform::GameObject;
using platform::ScreenRect;
using platform::Vec2;

using testing_support::kStage1Question;

// The generated "Stage1" with a known question, played through the headless
// input, on a phone-shaped screen of 1080 x 1920 pixels.
class HintTest : public ::testing::Test {
  protected:
    HintTest() {
        world = testing_support::generatedWorld(8);
        testing_support::openStage1(*world);
        game().advance(1.2);  // the question cats answer from the first second on
        for (int32_t id : kStage1Question) {
            cats.push_back(
                object("/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(id)).handle());
        }
    }

    platform::Runtime& rt() { return world->runtime(); }
    headless::HeadlessGame& game() { return world->game(); }
    GameObject& object(const std::string& path) {
        GameObject* o = rt().findObject(path);
        if (o == nullptr) {
            throw std::runtime_error("Stage1 has no " + path);
        }
        return *o;
    }
    GameObject& cat(size_t k) { return *cats.at(k); }
    Hint& hint() { return *object("/Canvas/HintButton").getComponent<Hint>(); }
    GameObject& ring() { return object("/Canvas/HintRing"); }
    GameObject& fill() { return object("/Canvas/HintButton/Fill"); }
    platform::ZoomView& view() {
        return *object("/Canvas/ZoomView").getComponent<platform::ZoomView>();
    }
    SetAnswer& answer() { return *object("/Canvas/SetAnswer").getComponent<SetAnswer>(); }

    ScreenRect box(const GameObject& o) {
        auto [min, max] = o.localRect();
        return platform::boundsOf(platform::ScreenView::of(rt()).worldToScreen * o.worldMatrix(),
                                  min, max);
    }
    Vec2 centre(const GameObject& o) {
        ScreenRect r = box(o);
        return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2};
    }
    void tapAt(Vec2 p) {
        game().input().tap(p);
        game().step();
        game().step();
    }
    void pressHint() { tapAt(centre(object("/Canvas/HintButton"))); }
    std::string fillSprite() {
        auto* image = fill().getComponent<platform::Image>();
        return image->sprite ? image->sprite->logicalPath : "none";
    }

    std::unique_ptr<testing_support::TestWorld> world;
    std::vector<platform::Handle<GameObject>> cats;
};

TEST_F(HintTest, HintCirclesTheFirstCatNotFoundZoomsToItThenRestsWithAFillingRing) {
    tapAt(centre(cat(0)));
    game().advance(1.5);
    ASSERT_TRUE(answer().found(0));
    EXPECT_FALSE(ring().activeSelf());
    EXPECT_FALSE(fill().activeSelf());

    pressHint();
    ASSERT_TRUE(ring().activeSelf());
    EXPECT_EQ(hint().target(), &cat(1));
    // The cat shows small on a phone: the view zooms until it shows 220 across.
    const float shown = cat(1).rectSize().x * cat(1).localScale().x;  // its world size unzoomed
    ASSERT_LT(shown, 220);
    EXPECT_NEAR(view().targetZoom(), 220.0f / shown, 1e-3);
    game().advance(1.5);
    ScreenRect c = box(cat(1));
    EXPECT_GE(c.x0, 0);
    EXPECT_LE(c.x1, 1080);
    EXPECT_NEAR(centre(ring()).x, centre(cat(1)).x, 1);
    EXPECT_NEAR(centre(ring()).y, centre(cat(1)).y, 1);
    float across = box(ring()).x1 - box(ring()).x0;
    EXPECT_GT(across, box(cat(1)).x1 - box(cat(1)).x0) << "the ring goes round the cat";

    game().advance(1.4);  // 2.9 s after the press
    EXPECT_TRUE(ring().activeSelf());
    game().advance(0.2);
    EXPECT_FALSE(ring().activeSelf());
    EXPECT_TRUE(fill().activeSelf());
    EXPECT_EQ(fillSprite(), "UI/hint_fill_0");

    // Resting: a press does nothing, and the ring fills as the rest runs out.
    pressHint();
    EXPECT_FALSE(ring().activeSelf());
    game().advance(15);
    EXPECT_EQ(fillSprite(), "UI/hint_fill_6");
    EXPECT_FALSE(hint().ready());
    game().advance(15.1);
    EXPECT_TRUE(hint().ready());
    EXPECT_FALSE(fill().activeSelf());

    // No penalty: the finds and the question stand as they were.
    EXPECT_TRUE(answer().found(0));
    EXPECT_FALSE(answer().found(1));
    // The key "h" presses the button too.
    game().input().key("h");
    game().step();
    EXPECT_TRUE(ring().activeSelf());
    EXPECT_EQ(hint().target(), &cat(1));
}

TEST_F(HintTest, FindingTheHintedCatEndsTheRingAndAZoomedViewOnlyBringsTheCatIn) {
    view().zoomAt({1080, 1920}, 3);  // zoomed in at the bottom right corner
    game().advance(2);
    pressHint();
    EXPECT_EQ(hint().target(), &cat(0));
    EXPECT_EQ(view().targetZoom(), 3) << "the cat shows large already";
    game().advance(1.5);
    ScreenRect c = box(cat(0));
    EXPECT_TRUE(c.x0 >= 0 && c.x1 <= 1080 && c.y0 >= 0 && c.y1 <= 1920)
        << "the cat is brought into view";

    tapAt(centre(cat(0)));
    EXPECT_TRUE(answer().found(0));
    game().step();
    EXPECT_FALSE(ring().activeSelf());
    EXPECT_TRUE(fill().activeSelf());
}

TEST_F(HintTest, PinchedStageFindsCatsThatLandOnTheirSlotsAsWhenUnzoomed) {
    // Two scripted fingers spread about the first cat to 2.5 times.
    Vec2 at = centre(cat(0));
    game().input().pinch(at, 160, 400, 12);
    game().advance(0.5);
    EXPECT_NEAR(view().zoom(), 2.5f, 1e-3);
    EXPECT_FALSE(answer().found(0)) << "a pinch is no tap";
    EXPECT_NEAR(centre(cat(0)).x, at.x, 1);

    tapAt(centre(cat(0)));
    EXPECT_TRUE(answer().found(0));
    game().advance(1.2);  // the flight takes a second
    GameObject& slot = object("/Canvas/Question/q0");
    EXPECT_EQ(cat(0).parent(), &object("/Canvas/Found"));
    EXPECT_NEAR(centre(cat(0)).x, centre(slot).x, 0.5);
    EXPECT_NEAR(centre(cat(0)).y, centre(slot).y, 0.5);
    // The phone's arrival scale, 0.76 by 0.7 of the cat's rectangle, whatever the zoom was.
    ScreenRect landed = box(cat(0));
    EXPECT_NEAR(landed.x1 - landed.x0, cat(0).rectSize().x * 0.76f, 0.5);
    EXPECT_NEAR(landed.y1 - landed.y0, cat(0).rectSize().y * 0.7f, 0.5);

    // Zooming back out leaves it on its slot.
    game().input().pinch({540, 1200}, 400, 100, 12);
    game().advance(0.5);
    EXPECT_EQ(view().zoom(), 1);
    EXPECT_NEAR(centre(cat(0)).x, centre(slot).x, 0.5);
}

}  // namespace
}  // namespace game
