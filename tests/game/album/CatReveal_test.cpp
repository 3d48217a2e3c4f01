/*
 * Runs the album scene against a prepared store and reads the results from the scene's objects:
 * the percentage label, the cards, the controls and the banner for completed sets. Most tests use
 * the real scene through AlbumWorld or ControlledAlbum; those about broken templates or odd saves
 * write a minimal scene instead. The store has to be filled before the scene opens, and a step has
 * to follow the opening, because the album is built from the store when it starts. Cards, tiles
 * and texts are looked up by path or child name, so those names in the scenes are part of what is
 * tested.
 */
#include "game/album/CatReveal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "game/album/CatBook.h"
#include "game/album/Kakudai.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "game/stage/CatStageConst.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::GameObject;
using platform::Image;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

// Both colours are compared exactly, so they must equal the values the album assigns, not merely
// look alike.
const Color kUnfound{0.16f, 0.15f, 0.22f, 1};
const Color kFound{1, 1, 1, 1};

// The real album scene, over a store that already holds `found`.
struct AlbumWorld {
    // Finds go into the store before the scene opens; one recorded afterwards would not show until
    // the next opening, as the test with cat 42 relies on.
    explicit AlbumWorld(const std::vector<int32_t>& found) : world(realAssets()) {
        for (int32_t id : found) {
            game::RevealStore::recordFind(world.runtime().store(), id);
        }
        world.open("Album");
        world.game().step();  // the album builds when it starts
    }
    static TestWorldOptions realAssets() {
        TestWorldOptions o;
        o.assets = WH_TEST_ASSETS_DIR;
        return o;
    }
    // Looked up on each call instead of being kept, so the helpers still reach the right objects
    // after a test has opened the album again.
    GameObject& content() { return *world.runtime().findObject("/Canvas/Scroll/Content"); }
    // The id doubles as the child index. That holds only while the album lists all cats in id
    // order without place tiles between them; a missing card makes at() throw.
    Image& cardImage(size_t id) {
        return *content().children().at(id)->findChild("img")->getComponent<Image>();
    }
    std::string label() {
        return world.runtime().findObject("/Canvas/Ratio")->getComponent<platform::Text>()->text;
    }
    TestWorld world;
};

// Gives the ids 0 to n - 1, so 0 yields an empty collection and 521 the whole catalogue.
std::vector<int32_t> firstIds(int n) {
    std::vector<int32_t> ids;
    for (int i = 0; i < n; ++i) {
        ids.push_back(i);
    }
    return ids;
}

TEST(CatRevealTest, LabelShowsTheWholePercentageFound) {
    struct Case {
        int found;
        const char* label;
    };
    // The percentage is rounded down: 5 of 521 is 0.96 and reads 0%, 6 is 1.15 and reads 1%, and
    // 520 is 99.8 yet reads 99%. So 100% appears only for a full collection.
    for (Case c :
         {Case{0, "0%"}, Case{5, "0%"}, Case{6, "1%"}, Case{520, "99%"}, Case{521, "100%"}}) {
        AlbumWorld album(firstIds(c.found));
        EXPECT_EQ(album.label(), c.label) << c.found << " found";
    }
}

TEST(CatRevealTest, OneCardPerCatInIdOrderOnlyFoundOnesInColour) {
    AlbumWorld album({0, 300});
    ASSERT_EQ(album.content().children().size(), 521u);
    for (size_t id = 0; id < 521; ++id) {
        Image& img = album.cardImage(id);
        EXPECT_EQ(img.color, (id == 0 || id == 300) ? kFound : kUnfound) << "card " << id;
    }
    // A found card shows its own cat's picture; an unfound one only the cat's silhouette.
    for (size_t id : {0u, 1u, 299u, 300u, 520u}) {
        const Image& img = album.cardImage(id);
        const bool found = id == 0 || id == 300;
        ASSERT_NE(img.sprite, nullptr) << "card " << id;
        EXPECT_EQ(img.sprite->name, std::to_string(id)) << "card " << id;
        EXPECT_EQ(img.sprite->file, fs::path(WH_TEST_ASSETS_DIR) / "Image" /
                                        (found ? "cat" : "cat_shadow") /
                                        (std::to_string(id) + ".png"))
            << "card " << id;
    }
    EXPECT_TRUE(album.world.log().texts(platform::LogLevel::Error).empty());
}

// A card says which cat it holds and how rare it is; a found one gives its name, an unfound
// one only where it hides.
TEST(CatRevealTest, CardsNameTheirCatOnceFoundAndElseWhereItHides) {
    AlbumWorld album({0, 439});
    auto text = [&](size_t id, const char* child) {
        return album.content()
            .children()
            .at(id)
            ->findChild(child)
            ->getComponent<platform::Text>()
            ->text;
    };
    const auto* book = album.world.runtime().findObjectOfType<game::CatBook>();
    ASSERT_NE(book, nullptr);
    struct Case {
        size_t id;
        std::string number, rarity, caption;
    };
    // An unfound card names the first place and counts the others: cat 1 is listed by three
    // stages, giving "+2", and cat 3 by two, giving "+1". Names are indexed by cat id, places by
    // stage number less one.
    const Case cases[] = {
        {0, "No. 0", "Very rare", book->names.at(0)},
        {439, "No. 439", "Common", book->names.at(439)},
        {1, "No. 1", "Uncommon", "Hides in: " + book->places.at(0) + " +2"},
        {3, "No. 3", "Rare", "Hides in: " + book->places.at(0) + " +1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(text(c.id, "Number"), c.number);
        EXPECT_EQ(text(c.id, "Rarity"), c.rarity);
        EXPECT_EQ(text(c.id, "Caption"), c.caption);
    }
    // The expected caption for cat 0 comes from the book itself, so a blank entry could match a
    // blank caption; this makes sure there is a real name to compare.
    EXPECT_FALSE(book->names.at(0).empty());
}

// The album's controls over a collection of cats 0, 300 and 7, of which the album had already
// shown the first one.
struct ControlledAlbum {
    // The order of `found` matters, since `seen` counts from the start of the collection: with 1,
    // cat 0 is old while 300 and 7 are new. The scene is not opened here, so a test can reach the
    // album by another route.
    explicit ControlledAlbum(std::vector<int32_t> found = {0, 300, 7}, int seen = 1)
        : world(AlbumWorld::realAssets()) {
        for (int32_t id : found) {
            game::RevealStore::recordFind(rt().store(), id);
        }
        rt().store().setInt(game::SaveKey::ALBUM_SEEN_COUNT, seen);
    }
    platform::Runtime& rt() { return world.runtime(); }
    void open() {
        world.open("Album");
        world.game().step();
    }
    game::CatReveal& reveal() { return *rt().findObjectOfType<game::CatReveal>(); }
    // Lists what the album holds in display order, a card by its number text and a place tile by
    // its object name. One comparison thus checks which entries are present, their order and the
    // tiles between them.
    std::vector<std::string> shown() {
        std::vector<std::string> names;
        for (const auto& c : rt().findObject("/Canvas/Scroll/Content")->children()) {
            const GameObject* number = c->findChild(c->name() == "Card" ? "Number" : "Place");
            names.push_back(c->name() == "Card" ? number->getComponent<platform::Text>()->text
                                                : c->name());
        }
        return names;
    }
    std::string text(const std::string& path) {
        return rt().findObject(path)->getComponent<platform::Text>()->text;
    }
    TestWorld world;
};

TEST(CatRevealTest, TheControlsShowAllFoundOrNewCatsAndSayWhichIsOn) {
    ControlledAlbum album;
    album.open();
    EXPECT_EQ(album.text("/Canvas/Header/Count"), "3 of 521");
    EXPECT_EQ(album.shown().size(), 521u);
    struct Case {
        const char* button;
        std::vector<std::string> cards;
        const char* all;
        const char* found;
        const char* fresh;
    };
    // The expected cards stand in id order, not in the order found: 300 was recorded before 7 but
    // comes after it. The dots mark the label of the filter that is on, and the other two labels
    // must lose them.
    const Case cases[] = {
        {"FoundButton", {"No. 0", "No. 7", "No. 300"}, "All", "• Found •", "New"},
        // New: found after what the album showed last time, here 300 and 7.
        {"NewButton", {"No. 7", "No. 300"}, "All", "Found", "• New •"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        ASSERT_TRUE(album.world.game().tapObject(std::string("/Canvas/Controls/") + c.button));
        album.world.game().step();
        album.world.game().step();
        EXPECT_EQ(album.shown(), c.cards);
        EXPECT_EQ(album.text("/Canvas/Controls/AllButton/Label"), c.all);
        EXPECT_EQ(album.text("/Canvas/Controls/FoundButton/Label"), c.found);
        EXPECT_EQ(album.text("/Canvas/Controls/NewButton/Label"), c.fresh);
    }
    // The loop ends with the filter on New, so this call has to bring back the hidden cards.
    // Unlike the taps, it is checked without a step in between.
    album.reveal().ShowAll();
    EXPECT_EQ(album.shown().size(), 521u);
    EXPECT_EQ(album.text("/Canvas/Controls/AllButton/Label"), "• All •");
    EXPECT_TRUE(album.world.log().texts(platform::LogLevel::Error).empty());
}

TEST(CatRevealTest, SortedByPlaceEachSetFollowsItsTileOnceWithItsCount) {
    ControlledAlbum album;
    album.open();
    album.reveal().ToggleSort();
    EXPECT_EQ(album.text("/Canvas/Controls/SortButton/Label"), "By place");
    const std::vector<std::string> shown = album.shown();
    // Every place's tile and every cat once: a cat of several places stands in the first.
    ASSERT_EQ(shown.size(), 50u + 521u);
    // The first set has 33 cats, so its tile is at index 0, its cards fill 1 to 33 and the next
    // tile follows at 34.
    EXPECT_EQ(shown[0], "Set1");
    EXPECT_EQ(shown[1], "No. 0");
    EXPECT_EQ(shown[33], "No. 32");
    EXPECT_EQ(shown[34], "Set2");
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "No. 11"), 1);  // stages 1 and 2 list it
    const auto* book = album.rt().findObjectOfType<game::CatBook>();
    const GameObject* set1 = album.rt().findObject("/Canvas/Scroll/Content/Set1");
    ASSERT_NE(set1, nullptr);
    EXPECT_EQ(set1->findChild("Place")->getComponent<platform::Text>()->text, book->places.at(0));
    // Cats 0 and 7 belong to this set; the third find, 300, is shown under Set28. The set is
    // therefore incomplete and its Found mark stays off.
    EXPECT_EQ(set1->findChild("Count")->getComponent<platform::Text>()->text, "2 of 33");
    EXPECT_FALSE(set1->findChild("Found")->activeSelf());
    // Filtered, a place without a cat to show has no tile either.
    album.reveal().ShowFound();
    EXPECT_EQ(album.shown(),
              (std::vector<std::string>{"Set1", "No. 0", "No. 7", "Set28", "No. 300"}));
    // Switching the order back leaves the filter alone: the tiles go, but the list still holds
    // found cats only.
    album.reveal().ToggleSort();
    EXPECT_EQ(album.shown(), (std::vector<std::string>{"No. 0", "No. 7", "No. 300"}));
}

TEST(CatRevealTest, ASetFoundWholeIsCelebratedOnceAndStaysMarked) {
    // Records exactly the cats one stage lists, so that set is whole. Stage 7 appears as
    // places.at(6), as the tile Set7 and as "7" in the store, because only the vector counts from
    // 0.
    std::vector<int32_t> stage7(game::CatStageConst::row(7).begin(),
                                game::CatStageConst::row(7).end());
    ControlledAlbum album(stage7, 0);
    album.open();
    const auto* book = album.rt().findObjectOfType<game::CatBook>();
    const GameObject* banner = album.rt().findObject("/Canvas/Celebration");
    ASSERT_TRUE(banner->activeSelf());
    EXPECT_EQ(album.text("/Canvas/Celebration/Line"), "Set complete: " + book->places.at(6) + "!");
    EXPECT_EQ(album.rt().store().getString(game::SaveKey::COMPLETED_SETS), "7");
    album.reveal().ToggleSort();
    const GameObject* set7 = album.rt().findObject("/Canvas/Scroll/Content/Set7");
    ASSERT_NE(set7, nullptr);
    EXPECT_EQ(set7->findChild("Done")->getComponent<platform::Text>()->text, "Complete!");
    EXPECT_TRUE(set7->findChild("Found")->activeSelf());

    album.open();  // again: said once only
    // The banner is looked up again, since `banner` was fetched from the earlier opening. The
    // stored "7" survives that opening, is not added twice, and the set is not announced again.
    EXPECT_FALSE(album.rt().findObject("/Canvas/Celebration")->activeSelf());
    EXPECT_EQ(album.rt().store().getString(game::SaveKey::COMPLETED_SETS), "7");
}

// Sets completed at once, as by a restored collection: three are named on the
// banner, the others counted.
TEST(CatRevealTest, ManySetsCompletedAtOnceNameThreeAndCountTheRest) {
    // Three sets are the most that can be named without a remainder; five leave 5 - 3 = 2 for "and
    // 2 more".
    for (int sets : {3, 5}) {
        SCOPED_TRACE(sets);
        std::vector<int32_t> ids;
        for (int stage = 1; stage <= sets; ++stage) {
            ids.insert(ids.end(), game::CatStageConst::row(stage).begin(),
                       game::CatStageConst::row(stage).end());
        }
        // Stages share cats, for instance 11 in stages 1 and 2, so the joined rows hold repeats.
        // unique() removes only neighbouring equals and therefore needs the sort first.
        std::sort(ids.begin(), ids.end());
        ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
        ControlledAlbum album(ids, 0);
        album.open();
        const auto* book = album.rt().findObjectOfType<game::CatBook>();
        const std::string three =
            book->places.at(0) + ", " + book->places.at(1) + ", " + book->places.at(2);
        EXPECT_EQ(album.text("/Canvas/Celebration/Line"),
                  sets == 3 ? "Set complete: " + three + "!"
                            : "Sets complete: " + three + " and 2 more!");
    }
}

TEST(CatRevealTest, FromTheClearScreenTheAlbumOpensOnTheNewCats) {
    // Of three finds, a seen count of 1 leaves two new cats, while 3 leaves none.
    for (int seen : {1, 3}) {
        SCOPED_TRACE(seen);
        ControlledAlbum album({0, 300, 7}, seen);
        album.world.open("Clear");
        album.world.game().step();
        ASSERT_TRUE(album.world.game().tapObject("/Canvas/AlbumButton"));
        // The tap starts a scene change that takes some time. Waiting for the active name and for
        // no pending scene keeps the test from reading the album too early; the step after it lets
        // the album build.
        ASSERT_TRUE(album.world.game().runUntil(
            [&] { return album.rt().activeSceneName() == "Album" && !album.rt().pendingScene(); },
            10));
        album.world.game().step();
        // With nothing new, the whole album.
        EXPECT_EQ(album.shown().size(), seen == 1 ? 2u : 521u);
        // Opened directly, the album must not keep the New filter that the button on the clear
        // screen asked for.
        album.world.open("Album");  // from elsewhere: all cats
        album.world.game().step();
        EXPECT_EQ(album.shown().size(), 521u);
    }
}

TEST(CatRevealTest, EveryCardInColourWhenAllAreFound) {
    AlbumWorld album(firstIds(521));
    for (size_t id = 0; id < 521; ++id) {
        ASSERT_EQ(album.cardImage(id).color, kFound) << "card " << id;
    }
}

TEST(CatRevealTest, TheAlbumReadsTheStoreAnewOnEveryOpening) {
    AlbumWorld album({});
    EXPECT_EQ(album.cardImage(42).color, kUnfound);
    // Recorded while the album is open, so only the later opening can show it. Going through
    // another scene makes sure that the album is really left and built anew.
    game::RevealStore::recordFind(album.world.runtime().store(), 42);
    album.world.open("Top");
    album.world.open("Album");
    album.world.game().step();
    EXPECT_EQ(album.cardImage(42).color, kFound);
}

// A small album: one card template, a parent that already holds a child, a label.
std::string smallAlbum(bool templateHasImg, bool withLoader = true) {
    std::string img = templateHasImg ? R"(, "children": [{"name": "img", "rect": {},
        "components": [{"type": "Image", "color": [0.5, 0.5, 0.5, 1]}]}])"
                                     : "";
    return R"({"objects": [{"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
        {"name": "Loader", "components": [{"type": "ImageLoader"}]},
        {"name": "Label", "rect": {}, "components": [{"type": "Text", "text": "before"}]},
        {"name": "Parent", "rect": {}, "children": [{"name": "Existing", "rect": {}}]},
        {"name": "Holder", "active": false, "children": [{"name": "Card", "rect": {})" +
           img + R"(}]},
        {"name": "Reveal", "components": [{"type": "CatReveal",)" +
           (withLoader ? R"("imgLoad": "/Canvas/Loader",)" : "") + R"(
            "nekoTemplate": "/Canvas/Holder/Card", "ImageParent": "/Canvas/Parent",
            "ratioText": "/Canvas/Label"}]}]}]})";
}

std::string labelOf(TestWorld& w) {
    return w.runtime().findObject("/Canvas/Label")->getComponent<platform::Text>()->text;
}

TEST(CatRevealTest, CardsComeAfterTheParentsExistingChildren) {
    TestWorld w;
    w.writeScene("Small", smallAlbum(true));
    w.open("Small");
    w.game().step();
    const auto& children = w.runtime().findObject("/Canvas/Parent")->children();
    // One existing child plus 521 cards.
    ASSERT_EQ(children.size(), 522u);
    EXPECT_EQ(children[0]->name(), "Existing");
    EXPECT_EQ(children[1]->name(), "Card");
    // The template sits under an inactive holder, yet its copy under the new parent has to be
    // active itself.
    EXPECT_TRUE(children[1]->activeSelf());
}

TEST(CatRevealTest, ACardWithoutImgOrAMissingLoaderStopsTheBuildAtTheFirstCard) {
    struct Case {
        bool templateHasImg;
        bool withLoader;
        const char* named;  // what the error names
    };
    for (Case c : {Case{false, true, "img"}, Case{true, false, "CatReveal.imgLoad"}}) {
        SCOPED_TRACE(c.named);
        TestWorld w;
        w.writeScene("Small", smallAlbum(c.templateHasImg, c.withLoader));
        w.open("Small");
        w.game().step();
        // The label no longer reads "before": the percentage is written even when the cards cannot
        // be built.
        EXPECT_EQ(labelOf(w), "0%");
        // The first copy is made, then the build stops at it.
        EXPECT_EQ(w.runtime().findObject("/Canvas/Parent")->children().size(), 2u);
        auto errors = w.log().texts(platform::LogLevel::Error);
        // A single error shows that the build does not go on to fail again for each of the
        // remaining 520 cats. It has to name the missing part, so that a scene's author can find
        // it.
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(c.named), std::string::npos) << errors[0];
    }
}

TEST(CatRevealTest, AnUnreadableSaveIsKeptAsideAndTheAlbumSaysWhere) {
    TestWorld w;
    // The text contains a space and an exclamation mark, which are not in the base64 alphabet, so
    // decoding must fail. It is set before the opening, when the album reads it.
    w.runtime().store().setString(game::SaveKey::REVEAL_CAT_ID_LIST, "not base64!");
    w.writeScene("Small", smallAlbum(true));
    w.open("Small");
    w.game().step();
    EXPECT_EQ(labelOf(w), "0%");
    // An unreadable collection counts as empty and does not stop the build: all 521 cards join the
    // existing child.
    EXPECT_EQ(w.runtime().findObject("/Canvas/Parent")->children().size(), 522u);
    const std::string key = "whisker_hunt_reveal_cat_id.unreadable";
    // The copy must equal the original text exactly, so nothing of the player's save is lost. Both
    // the error and the warning below quote this key.
    EXPECT_EQ(w.runtime().store().getString(key), "not base64!");
    const auto errors = w.log().texts(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("\"" + key + "\""), std::string::npos) << errors[0];
    // The cats' pictures are not among this test's assets; the album's own warning is the one.
    std::vector<std::string> warnings;
    for (const std::string& line : w.log().texts(platform::LogLevel::Warning)) {
        if (!line.starts_with("picture \"Image/cat")) {
            warnings.push_back(line);
        }
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("album: an earlier collection"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("\"" + key + "\""), std::string::npos) << warnings[0];
}

// A collection with entries that are no find shows its found cats only: 513 cats and eight ids
// past the last read 98%, not 100%, and 521 copies of one cat colour that one card.
TEST(CatRevealTest, EntriesThatAreNoFindAreNotCountedOrColoured) {
    struct Case {
        std::vector<int32_t> ids;
        const char* label;
        size_t coloured;
    };
    std::vector<int32_t> pastTheCats = firstIds(513);
    for (int32_t id = 9000; id <= 9007; ++id) {
        pastTheCats.push_back(id);
    }
    // The first list has 513 + 8 = 521 entries, so counting entries would give 100%; the 513 real
    // cats make 98.5, shown as 98%. The second also has 521 entries but a single cat, 0.19 of a
    // percent. Its parentheses matter: vector(521, 5) is 521 copies of 5, whereas braces would
    // make a list of two ids.
    for (const Case& c :
         {Case{pastTheCats, "98%", 513}, Case{std::vector<int32_t>(521, 5), "0%", 1}}) {
        TestWorld w;
        game::CatIdList list;
        for (int32_t id : c.ids) {
            list.add(id);
        }
        // Written straight to the store, not through recordFind, so the odd entries arrive in the
        // form of a saved collection.
        w.runtime().store().setString(game::SaveKey::REVEAL_CAT_ID_LIST,
                                      SaveList::SerializeUtils::Serialize(list));
        w.writeScene("Small", smallAlbum(true));
        w.open("Small");
        w.game().step();
        EXPECT_EQ(labelOf(w), c.label);
        size_t coloured = 0;
        for (const auto& card : w.runtime().findObject("/Canvas/Parent")->children()) {
            const GameObject* img = card->findChild("img");
            // The parent's Existing child has no img, so the null check must come before the
            // colour is read. Each match adds 1.
            coloured += img != nullptr && img->getComponent<Image>()->color == kFound;
        }
        EXPECT_EQ(coloured, c.coloured);
    }
}

}  // namespace
