#include "game/stage/FoundMark.h"

#include <gtest/gtest.h>

#include <string>

#include "game/stage/SetAnswer.h"
#include "platform/GameObject.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;

// On the generated stage: the bar slides in during the first second, found
// cats fly above it, and each found slot gets its stamp once its cat is there.
class FoundMarkTest : public ::testing::Test {
  protected:
    void SetUp() override {
        testing_support::TestWorldOptions o;
        o.assets = WH_TEST_ASSETS_DIR;
        world = std::make_unique<testing_support::TestWorld>(std::move(o));
        world->open("Stage1");
        world->game().step();
    }
    platform::Runtime& rt() { return world->runtime(); }
    bool stamped(int k) {
        return rt().findObject("/Canvas/Marks/m" + std::to_string(k) + "/Stamp")->activeSelf();
    }
    float slotAlpha(int k) {
        return rt()
            .findObject("/Canvas/Question/q" + std::to_string(k))
            ->getComponent<platform::Image>()
            ->color.a;
    }
    size_t canvasIndex(const std::string& name) {
        const auto& children = rt().findObject("/Canvas")->children();
        for (size_t i = 0; i < children.size(); ++i) {
            if (children[i]->name() == name) {
                return i;
            }
        }
        return children.size();
    }

    std::unique_ptr<testing_support::TestWorld> world;
};

TEST_F(FoundMarkTest, TheBarArrivesInTheFirstSecondAndFoundCatsDrawAboveIt) {
    GameObject& bar = *rt().findObject("/Canvas/Question");
    // The bar hangs by its top edge, 50 units below the canvas's top at 960.
    auto top = [&](const char* path) { return rt().findObject(path)->worldPosition().y; };
    const float start = top("/Canvas/Question");
    EXPECT_GT(start, 960);  // its top edge above the screen's
    EXPECT_GT(start - 220, 960) << "the whole bar above the screen";
    world->game().advance(0.3);
    const float moving = top("/Canvas/Question");
    EXPECT_LT(moving, start);
    EXPECT_GT(moving, 910);
    world->game().advance(0.6);
    EXPECT_FLOAT_EQ(top("/Canvas/Question"), 910);
    EXPECT_FLOAT_EQ(top("/Canvas/Marks"), 910);
    EXPECT_EQ(bar.rectSize().x, 1080) << "across the canvas";
    // Drawn in canvas order: the picture, the bar, the found cats that fly out
    // of the picture, the stamps; in the picture the cats, then the props in front.
    EXPECT_LT(canvasIndex("ZoomView"), canvasIndex("Question"));
    EXPECT_LT(canvasIndex("Question"), canvasIndex("Found"));
    EXPECT_LT(canvasIndex("Found"), canvasIndex("Marks"));
    const GameObject& picture = *rt().findObject("/Canvas/ZoomView/Picture");
    const GameObject* cats = picture.findChild("Cats");
    const GameObject* props = picture.findChild("Props");
    ASSERT_TRUE(cats != nullptr && props != nullptr);
    size_t catsAt = 0, propsAt = 0;
    for (size_t i = 0; i < picture.children().size(); ++i) {
        catsAt = picture.children()[i].get() == cats ? i : catsAt;
        propsAt = picture.children()[i].get() == props ? i : propsAt;
    }
    EXPECT_LT(catsAt, propsAt);
}

TEST_F(FoundMarkTest, AFoundSlotIsStampedWhenItsCatArrivesAndStaysStamped) {
    auto& answer = *rt().findObject("/Canvas/SetAnswer")->getComponent<game::SetAnswer>();
    world->game().advance(1.1);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FALSE(stamped(k)) << k;
    }
    answer.SetCatStatus(2);
    world->game().advance(0.9);
    EXPECT_FALSE(stamped(2));
    EXPECT_FLOAT_EQ(slotAlpha(2), 1);
    world->game().advance(0.2);
    EXPECT_TRUE(stamped(2));
    // The question picture fades behind the cat that now stands on it.
    EXPECT_LT(slotAlpha(2), 0.5f);
    EXPECT_FLOAT_EQ(slotAlpha(1), 1);
    answer.SetCatStatus(0);
    world->game().advance(3);
    EXPECT_TRUE(stamped(0) && stamped(2));
    EXPECT_FALSE(stamped(1) || stamped(3));
    // Settled at its own size after the pop.
    EXPECT_NEAR(rt().findObject("/Canvas/Marks/m2/Stamp")->localScale().x, 1, 1e-3);
}

}  // namespace
