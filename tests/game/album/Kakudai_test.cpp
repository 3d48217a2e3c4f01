/*
 * Drives the album through simulated touches, wheel turns and direct handler calls, and checks the
 * panel that shows a card enlarged. The fixture opens the generated album with cat 0 already
 * found, and its helpers look objects up by path on every call, so they stay usable after a test
 * opens the scene again. Pointer events are queued and take effect as frames are stepped, so a
 * check on the panel or the scroll offset comes after the steps. One test stands apart from the
 * fixture and builds small scenes with broken references, to see how far an open gets before it
 * throws.
 */
#include "game/album/Kakudai.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/album/CatBook.h"
#include "game/progress/FoundDates.h"
#include "game/progress/RevealStore.h"
#include "platform/Errors.h"
#include "platform/Layout.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using platform::GameObject;
using platform::Image;
using platform::PointerEvent;
using platform::Vec2;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

class KakudaiTest : public ::testing::Test {
  protected:
    // The find goes into the store before the album opens, so the cards are set up with cat 0
    // already found. A test that adds finds later has to open the album again, as the one about
    // the panel's texts does.
    void SetUp() override {
        TestWorldOptions o;
        o.assets = WH_TEST_ASSETS_DIR;
        world = std::make_unique<TestWorld>(std::move(o));
        game::RevealStore::recordFind(world->runtime().store(), 0);
        world->open("Album");
        world->game().step();
    }
    // The lookup is dereferenced unchecked, so the path must exist in the open scene. Hidden
    // objects are found too, which lets panel() be asked whether it is active while it is closed.
    GameObject& obj(const char* path) { return *world->runtime().findObject(path); }
    // The position among the grid's children serves as the cat's id, so this relies on the cards
    // standing in id order. The returned object is the picture inside the cell; hit tests in this
    // file report the cell itself, which is why they compare with card(n).parent().
    GameObject& card(size_t id) {
        return *obj("/Canvas/Scroll/Content").children().at(id)->findChild("img");
    }
    GameObject& panel() { return obj("/Canvas/Kakudai"); }
    Image& large() { return *obj("/Canvas/Kakudai/LargeImage").getComponent<Image>(); }
    // The tap is aimed at the place the object has on screen at this moment, so it must be worked
    // out after any scrolling. The two steps let the tap play out before the caller looks at the
    // result.
    void tap(GameObject& o) {
        world->game().input().tap(world->game().screenPointOf(o));
        world->game().step();
        world->game().step();
    }
    platform::ScrollView& scroll() {
        return *obj("/Canvas/Scroll").getComponent<platform::ScrollView>();
    }
    // A finger from `from` moving by `by` pixels over `frames` frames, then lifted.
    void drag(Vec2 from, Vec2 by, int frames) {
        auto& in = world->game().input();
        // The second argument of queue is the number of frames to wait. The press lands on frame
        // 0, the moves on frames 1 to `frames`, and the lift on the frame after.
        in.queue({PointerEvent::Kind::Down, 1, from, true}, 0);
        for (int i = 1; i <= frames; ++i) {
            // Each position is worked out from the start instead of being added up, so no rounding
            // builds up and the last move lands on from + by. With by = {0, -500} and 10 frames,
            // the third move is at 150 pixels up and the tenth at 500.
            Vec2 at = from + by * (static_cast<float>(i) / static_cast<float>(frames));
            in.queue({PointerEvent::Kind::Move, 1, at, true}, static_cast<size_t>(i));
        }
        in.queue({PointerEvent::Kind::Up, 1, from + by, true}, static_cast<size_t>(frames + 1));
        // Runs one step for each frame that has an event, both ends included: a drag over 10
        // frames takes 12 steps. The lift has been handled on return, but any glide after it is
        // still to come.
        for (int i = 0; i <= frames + 1; ++i) {
            world->game().step();
        }
    }
    std::unique_ptr<TestWorld> world;
};

TEST_F(KakudaiTest, TappingACardShowsItEnlargedInItsOwnColour) {
    EXPECT_FALSE(panel().activeSelf());
    tap(card(0));
    ASSERT_TRUE(panel().activeSelf());
    Image& cardImage = *card(0).getComponent<Image>();
    EXPECT_EQ(large().sprite, cardImage.sprite);
    // White leaves the picture's own colours unchanged, and cat 0 has it because SetUp recorded
    // its find.
    EXPECT_EQ(large().color, (platform::Color{1, 1, 1, 1}));
}

TEST_F(KakudaiTest, TheEnlargedCardTellsWhoTheCatIsAndKeepsAnUnfoundOnesSecrets) {
    // Three states are set up: cat 3 has a find and a date, cat 0 has the find from SetUp without
    // a date, and cat 1 has neither.
    game::FoundDates::record(world->runtime().store(), 3, "2027-01-01");
    game::RevealStore::recordFind(world->runtime().store(), 3);
    world->open("Album");
    world->game().step();
    // Taken after the album was opened again, because the book belongs to the scene and the one
    // from SetUp went with the earlier scene.
    const auto& book = *world->runtime().findObjectOfType<game::CatBook>();
    auto text = [&](const char* name) {
        return obj((std::string("/Canvas/Kakudai/") + name).c_str())
            .getComponent<platform::Text>()
            ->text;
    };
    struct Case {
        size_t id;
        std::string title, line, rarity, places, firstFound;
    };
    const std::string living = book.places.at(0);
    // The expected texts are built from the book, so they follow its data. For cat 1, which is not
    // found, the title loses the name, the line is replaced and the date is empty, while rarity
    // and places are still told.
    const Case cases[] = {
        {3, "No. 3  " + book.names.at(3), book.lines.at(3), "Rare",
         "Hides in: " + living + ", " + book.places.at(46), "First found 2027-01-01"},
        // Found before dates were kept.
        {0, "No. 0  " + book.names.at(0), book.lines.at(0), "Very rare", "Hides in: " + living,
         "Found before dates were kept"},
        {1, "No. 1", "Not found yet", "Uncommon",
         "Hides in: " + living + ", " + book.places.at(25) + ", " + book.places.at(30), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        tap(card(c.id));
        ASSERT_TRUE(panel().activeSelf());
        EXPECT_EQ(text("Title"), c.title);
        EXPECT_EQ(text("Line"), c.line);
        EXPECT_EQ(text("Rarity"), c.rarity);
        EXPECT_EQ(text("Places"), c.places);
        EXPECT_EQ(text("FirstFound"), c.firstFound);
        EXPECT_EQ(large().sprite, card(c.id).getComponent<Image>()->sprite);
        // Closing at the end of each round makes the activeSelf check of the next round prove that
        // its own tap opened the panel.
        tap(obj("/Canvas/Kakudai/CloseButton"));
    }
    // The expected line came from the book too, so an empty entry there would match an empty text
    // and prove nothing.
    EXPECT_FALSE(book.lines.at(3).empty());
    EXPECT_TRUE(world->log().texts(platform::LogLevel::Error).empty());
}

TEST_F(KakudaiTest, ASecondCardReplacesPictureAndColourAndClosingHides) {
    tap(card(0));
    // The handler is called directly while the panel is still open, so picture and colour have to
    // be replaced without a close in between.
    card(7).getComponent<game::Kakudai>()->OnClick();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(large().sprite, card(7).getComponent<Image>()->sprite);
    EXPECT_EQ(large().color, card(7).getComponent<Image>()->color);
    // Card 0 left the large image white. If card 7 were white as well, the colour check above
    // would pass even if nothing had been copied.
    EXPECT_NE(large().color, (platform::Color{1, 1, 1, 1}));

    tap(obj("/Canvas/Kakudai/CloseButton"));
    EXPECT_FALSE(panel().activeSelf());
    // A second close finds the panel already hidden; it must stay so and log no error.
    obj("/Canvas/Kakudai/CloseButton").getComponent<game::CloseKakudai>()->Close();
    EXPECT_FALSE(panel().activeSelf());
    EXPECT_TRUE(world->log().texts(platform::LogLevel::Error).empty());
}

TEST_F(KakudaiTest, ACardWithoutAPictureOpensWithoutOneInItsColour) {
    tap(card(0));
    // There must be a picture to begin with, or the null check further down would not show that
    // the old one was removed.
    ASSERT_NE(large().sprite, nullptr);
    Image& bare = *card(7).getComponent<Image>();
    bare.sprite = nullptr;  // as when the cat's picture does not exist
    card(7).getComponent<game::Kakudai>()->OnClick();
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(large().sprite, nullptr);
    EXPECT_EQ(large().color, bare.color);
}

// A card, a panel with its large image, and cards whose references are broken.
std::string brokenCards() {
    // This colour differs from the white of the large image, so a copied colour can be told from
    // an untouched one.
    const std::string card =
        R"({"type": "Image", "sprite": "Image/cat/3", "color": [0.2, 0.3, 0.4, 1]})";
    // NoImage has no Image of its own, ImgWithoutImage points at Bare, which has no Image,
    // ImgUnset leaves out img, and PanelUnset leaves out the panel. The card text is spliced in
    // between the raw string pieces.
    return R"({"objects": [{"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
        {"name": "Bare", "rect": {}},
        {"name": "NoImage", "rect": {}, "components": [
            {"type": "Kakudai", "kakudai": "/Canvas/Panel", "img": "/Canvas/Panel/Large"}]},
        {"name": "ImgWithoutImage", "rect": {}, "components": [)" +
           card + R"(, {"type": "Kakudai", "kakudai": "/Canvas/Panel", "img": "/Canvas/Bare"}]},
        {"name": "ImgUnset", "rect": {}, "components": [)" +
           card + R"(, {"type": "Kakudai", "kakudai": "/Canvas/Panel"}]},
        {"name": "PanelUnset", "rect": {}, "components": [)" +
           card + R"(, {"type": "Kakudai", "img": "/Canvas/Panel/Large"}]},
        {"name": "Panel", "active": false, "rect": {}, "children": [
            {"name": "Large", "rect": {}, "components": [{"type": "Image", "color": [1, 1, 1, 1]}]}]}
    ]}]})";
}

// The expectations fix the order of work in OnClick. Picture and colour are copied before the
// panel is shown, so a missing panel throws after the large image has changed, while the other
// three faults throw before anything is touched.
TEST(KakudaiTest_BrokenReference, StopsTheOpenAndThePanelStaysHidden) {
    struct Case {
        const char* card;
        bool largeChanged;  // whether the large image got the picture and colour first
    };
    for (Case c : {Case{"NoImage", false}, Case{"ImgWithoutImage", false}, Case{"ImgUnset", false},
                   Case{"PanelUnset", true}}) {
        SCOPED_TRACE(c.card);
        // A world of its own for each case, so the large image starts white and without a picture
        // every time.
        TestWorld w;
        // The picture file has to exist in this world's assets, or the sprite would be null and
        // the check on it could not tell a copy from none.
        std::filesystem::create_directories(w.assets() / "Image" / "cat");
        std::filesystem::copy_file(std::filesystem::path(WH_TEST_ASSETS_DIR) / "Image/cat/3.png",
                                   w.assets() / "Image/cat/3.png");
        w.writeScene("Cards", brokenCards());
        w.open("Cards");
        w.game().step();
        platform::Runtime& rt = w.runtime();
        auto& kakudai =
            *rt.findObject(std::string("/Canvas/") + c.card)->getComponent<game::Kakudai>();
        EXPECT_THROW(kakudai.OnClick(), platform::MissingObjectError);
        EXPECT_FALSE(rt.findObject("/Canvas/Panel")->activeSelf());
        const Image& large = *rt.findObject("/Canvas/Panel/Large")->getComponent<Image>();
        EXPECT_EQ(large.sprite != nullptr, c.largeChanged);
        EXPECT_EQ(large.color, c.largeChanged ? (platform::Color{0.2f, 0.3f, 0.4f, 1})
                                              : (platform::Color{1, 1, 1, 1}));
    }
}

TEST_F(KakudaiTest, ADragScrollsWithoutOpeningACard) {
    Vec2 start = world->game().screenPointOf(card(4));
    drag(start, {0, -500}, 10);
    EXPECT_FALSE(panel().activeSelf());
    // Read right after the lift, as the mark the glide has to pass.
    float afterRelease = scroll().offset();
    EXPECT_GT(afterRelease, 0);
    // The content keeps going for a while after the finger lifts, then stops.
    world->game().advance(0.2);
    EXPECT_GT(scroll().offset(), afterRelease);
    world->game().advance(5);
    EXPECT_EQ(scroll().velocity(), 0);

    // Another card stands under the starting point now; a tap there opens it.
    GameObject* under = world->runtime().hitTest(start);
    ASSERT_NE(under, nullptr);
    ASSERT_NE(under, card(4).parent());
    GameObject* picture = under->findChild("img");
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->getComponent<game::Kakudai>(), nullptr);
    tap(*under);
    EXPECT_TRUE(panel().activeSelf());
    EXPECT_EQ(large().sprite, picture->getComponent<Image>()->sprite);
}

// A notch of the wheel moves the grid one row of cards, a card and the gap below it.
TEST_F(KakudaiTest, AWheelNotchScrollsOneRow) {
    const auto* grid = obj("/Canvas/Scroll/Content").getComponent<platform::GridLayout>();
    ASSERT_NE(grid, nullptr);
    // Taken from the grid itself, so the test follows a change of the layout.
    const float row = grid->cellSize.y + grid->spacing.y;
    const Vec2 at = world->game().screenPointOf(card(6));  // the mouse stays put as the grid moves
    // A notch takes effect within the single step made here, with no glide, so the offset can be
    // compared at once.
    auto turn = [&](float notches) {
        PointerEvent e{PointerEvent::Kind::Wheel, 1, at, false};
        e.wheel = notches;
        world->game().input().queue(e, 0);
        world->game().step();
    };
    turn(1);  // away from the player at the top: nothing above
    EXPECT_EQ(scroll().offset(), 0);
    turn(-1);
    EXPECT_FLOAT_EQ(scroll().offset(), row);
    // Nine more notches after the first one make ten rows; three back then leave seven.
    for (int i = 0; i < 9; ++i) {
        turn(-1);
    }
    EXPECT_FLOAT_EQ(scroll().offset(), 10 * row);
    turn(3);
    EXPECT_FLOAT_EQ(scroll().offset(), 7 * row);
    EXPECT_FALSE(panel().activeSelf());
}

TEST_F(KakudaiTest, ScrollingStopsAtBothEnds) {
    Vec2 start = world->game().screenPointOf(card(12));
    drag(start, {0, 600}, 6);  // down at the top: nothing above
    EXPECT_EQ(scroll().offset(), 0);
    scroll().setOffset(1e9f);
    EXPECT_EQ(scroll().offset(), scroll().maxOffset());
    // Ids 0 to 520 are 521 cards; at four to a row that gives 130 full rows and one more holding
    // the last card.
    EXPECT_GT(scroll().maxOffset(), 40000);  // 131 rows of cards
    // The last card is reachable: inside the viewport once scrolled to the end.
    Vec2 last = world->game().screenPointOf(card(520));
    EXPECT_EQ(world->runtime().hitTest(last), card(520).parent());
}

TEST_F(KakudaiTest, CardsOutsideTheViewportCatchNoTaps) {
    // Card 520 sits far below the visible part of the grid.
    Vec2 p = world->game().screenPointOf(card(520));
    EXPECT_NE(world->runtime().hitTest(p), card(520).parent());
}

}  // namespace
