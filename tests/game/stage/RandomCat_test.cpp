/*
 * Checks how a stage's question of four cats is drawn and shown. A test makes a world, may change
 * the stage's list or write pictures, then starts a scene whose RandomCat takes its stage number
 * from the scene name, removes four ids from that stage's list and puts their pictures into four
 * slots. The list belongs to the running world and shrinks with each question, while the original
 * table stays whole and refills it when fewer than four are left. Changes have to come before the
 * first step, as the draw happens there.
 */
#include "game/stage/RandomCat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/stage/CatStageConst.h"
#include "platform/Random.h"
#include "platform/Ui.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using CatList = CatStageConst::CatList;
using Bounds = std::pair<int32_t, int32_t>;
using Lines = std::vector<std::string>;

using testing_support::RecordingRandom;

// A complete 1 x 1 RGBA PNG, so that it loads whether or not pictures are decoded.
constexpr std::array<unsigned char, 70> kPng = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
    0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0x9c, 0x63, 0xf8, 0xdf, 0xc0, 0xf0, 0x1f, 0x00, 0x06, 0x80, 0x02, 0x7f, 0x10, 0x4c,
    0x1b, 0xe1, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

// Directories are made as needed, and the temporary stream closes the file at the end of the
// statement, so the picture is complete before a scene loads it.
void writePicture(const fs::path& assets, const std::string& logicalPath) {
    const fs::path file = assets / (logicalPath + ".png");
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(kPng.data()), kPng.size());
}

std::string catPath(int32_t id) {
    return "Image/cat/" + std::to_string(id);
}

// A RandomCat on `name` with its slots "/<slots>0" to "/<slots>3", which start
// out showing a placeholder, so that a slot left unset can be told from a cleared one.
std::string questionObjects(const std::string& name, const std::string& slots) {
    // Each slot object ends in a comma because the RandomCat object follows; that one ends without
    // a comma, so the caller can add more or close the list. The component's keys are q0 to q3
    // whatever the slots are called: with slots "b", q0 points to /b0.
    std::string json;
    for (int k = 0; k < 4; ++k) {
        json += R"({"name": ")" + slots + std::to_string(k) +
                R"(", "components": [{"type": "Image", "sprite": "UI/placeholder"}]},)";
    }
    json +=
        R"({"name": ")" + name + R"(", "components": [{"type": "RandomCat", "imgLoad": "/Loader")";
    for (int k = 0; k < 4; ++k) {
        json += R"(, "q)" + std::to_string(k) + R"(": "/)" + slots + std::to_string(k) + R"(")";
    }
    return json + "}]}";
}

// extraObjects has to bring its own leading comma, as it follows the last object directly.
std::string questionScene(const std::string& extraObjects = "") {
    return R"({"objects": [{"name": "Loader", "components": [{"type": "ImageLoader"}]},)" +
           questionObjects("Question", "q") + extraObjects + "]}";
}

class RandomCatTest : public ::testing::Test {
  protected:
    // A world whose random source gives `positions`; without a script, a seeded source.
    TestWorld& makeWorld(std::optional<std::vector<int32_t>> positions = std::nullopt) {
        TestWorldOptions options;
        // rng is set only for a scripted world, so a test that gives no script must not read its
        // calls.
        if (positions) {
            auto random = std::make_unique<RecordingRandom>(std::move(*positions));
            rng = random.get();
            options.random = std::move(random);
        }
        // Replaces the world of an earlier case, so each case starts with full catalogue lists.
        world = std::make_unique<TestWorld>(std::move(options));
        writePicture(world->assets(), "UI/placeholder");
        return *world;
    }

    // Builds the scene (creating its components) and runs its starts.
    void start(const std::string& sceneName, const std::string& json) {
        world->writeScene(sceneName, json);
        world->open(sceneName);
        world->game().step();
    }

    platform::Runtime& rt() { return world->runtime(); }
    RandomCat& cat(const std::string& path) {
        return *world->runtime().findObject(path)->getComponent<RandomCat>();
    }
    const platform::Sprite* slotSprite(const std::string& path) {
        return world->runtime().findObject(path)->getComponent<platform::Image>()->sprite.get();
    }
    // The logical path shown in a slot; empty when it shows no picture.
    std::string slotPicture(const std::string& path) {
        const platform::Sprite* s = slotSprite(path);
        return s == nullptr ? std::string() : s->logicalPath;
    }
    Lines questionLog() const {
        Lines out;
        for (const std::string& line : world->log().texts(platform::LogLevel::Info)) {
            if (line.starts_with("catId:") || line.starts_with("sprite:")) {
                out.push_back(line);
            }
        }
        return out;
    }
    Lines errors() const { return world->log().texts(platform::LogLevel::Error); }

    RecordingRandom* rng = nullptr;
    std::unique_ptr<TestWorld> world;
};

TEST_F(RandomCatTest, QuestionOfAFullStageTakesFourPositionsOutOfTheCataloguesOwnList) {
    // Stage 12's own row: a new run starts from the whole table.
    CatList before;
    for (int32_t id = 2; id <= 89; id += 3) {
        before.push_back(id);
    }
    ASSERT_EQ(before.size(), 30u);
    // Each position refers to the list as the removals before it left it. Taking 29 and 0 shifts
    // the rest down by one, so 10 is the original 11; with that gone, 10 is the original 12. The
    // question is 89, 2, 35, 38.
    makeWorld(std::vector<int32_t>{29, 0, 10, 10});
    ASSERT_EQ(*CatStageConst::findStage(rt(), 12), before);
    // The fourth cat has no picture.
    for (size_t at : {29u, 0u, 11u}) {
        writePicture(world->assets(), catPath(before[at]));
    }

    start("Stage12", questionScene());

    RandomCat& q = cat("/Question");
    // Positions 29 and 0 of the original list, then 10 of what remains twice over.
    const CatList expected = {before[29], before[0], before[11], before[12]};
    EXPECT_EQ(*q.selectedCatIds, expected);
    CatList remaining;
    for (size_t i = 0; i < before.size(); ++i) {
        if (i != 0 && i != 11 && i != 12 && i != 29) {
            remaining.push_back(before[i]);
        }
    }
    EXPECT_EQ(*CatStageConst::findStage(rt(), 12), remaining);
    // The same list and not a copy, so what RandomCat removes is gone from the catalogue as well.
    EXPECT_EQ(q.allCatIds, CatStageConst::findStage(rt(), 12));
    // The upper bound is the current length of the list, so it drops by one with each cat taken.
    EXPECT_EQ(rng->calls, (std::vector<Bounds>{{0, 30}, {0, 29}, {0, 28}, {0, 27}}));

    EXPECT_EQ(slotPicture("/q0"), catPath(expected[0]));
    EXPECT_EQ(slotPicture("/q1"), catPath(expected[1]));
    EXPECT_EQ(slotPicture("/q2"), catPath(expected[2]));
    // The slot began with a placeholder, so null shows that a missing picture clears it.
    EXPECT_EQ(slotSprite("/q3"), nullptr);
    auto id = [&](size_t k) { return std::to_string(expected[k]); };
    // For the cat without a picture the sprite line ends after the colon, and no error is logged.
    EXPECT_EQ(questionLog(),
              (Lines{"catId:" + id(0), "sprite:" + id(0) + " (Sprite)", "catId:" + id(1),
                     "sprite:" + id(1) + " (Sprite)", "catId:" + id(2),
                     "sprite:" + id(2) + " (Sprite)", "catId:" + id(3), "sprite:"}));
    EXPECT_EQ(errors(), Lines{});
}

TEST_F(RandomCatTest, FourAndRepeatingListsGiveWhatTheyHold) {
    struct Case {
        const char* what;
        CatList list;
        std::vector<int32_t> positions;
        CatList question;
        std::vector<Bounds> draws;
    };
    // From {10, 20, 30, 40}, position 3 takes 40, 0 takes 10, 1 of {20, 30} takes 30 and 0 takes
    // 20. An id held twice is removed one position at a time: the first 281 leaves {5, 281, 9},
    // from which position 1 takes the other.
    const Case cases[] = {
        {"exactly four",
         {10, 20, 30, 40},
         {3, 0, 1, 0},
         {40, 10, 30, 20},
         {{0, 4}, {0, 3}, {0, 2}, {0, 1}}},
        {"one id at two positions",
         {281, 5, 281, 9},
         {0, 1, 0, 0},
         {281, 281, 5, 9},
         {{0, 4}, {0, 3}, {0, 2}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makeWorld(c.positions);
        *CatStageConst::findStage(rt(), 5) = c.list;
        for (int32_t id : c.list) {
            writePicture(world->assets(), catPath(id));
        }

        start("Stage5", questionScene());

        EXPECT_EQ(*cat("/Question").selectedCatIds, c.question);
        // Taking the last four leaves the list empty; the refill waits until a question finds it
        // too short.
        EXPECT_EQ(*CatStageConst::findStage(rt(), 5), CatList{});
        EXPECT_EQ(rng->calls, c.draws);
        Lines log;
        for (size_t k = 0; k < 4; ++k) {
            const std::string slot = "/q" + std::to_string(k);
            if (k < c.question.size()) {
                EXPECT_EQ(slotPicture(slot), catPath(c.question[k])) << slot;
                log.push_back("catId:" + std::to_string(c.question[k]));
                log.push_back("sprite:" + std::to_string(c.question[k]) + " (Sprite)");
            } else {
                EXPECT_EQ(slotSprite(slot), nullptr) << slot;
            }
        }
        EXPECT_EQ(questionLog(), log);
        EXPECT_EQ(errors(), Lines{});
    }
}

TEST_F(RandomCatTest, AListOfFewerThanFourStartsOverFromTheTableBeforeTheDraw) {
    const CatList row = CatStageConst::originalStage(5);
    ASSERT_EQ(row.size(), 30u);
    ASSERT_EQ(row.front(), 30);
    // Lengths 0, 1 and 3, the last being the longest that is too short for a question.
    for (const CatList& left : {CatList{}, CatList{55}, CatList{59, 62, 79}}) {
        SCOPED_TRACE(left.size());
        makeWorld(std::vector<int32_t>{0, 28, 0, 0});
        *CatStageConst::findStage(rt(), 5) = left;
        for (int32_t id : row) {
            writePicture(world->assets(), catPath(id));
        }

        start("Stage5", questionScene());

        // Drawn from the full row: positions 0 and 28 of 29, then the front twice.
        EXPECT_EQ(*cat("/Question").selectedCatIds, (CatList{row[0], row[29], row[1], row[2]}));
        // A first bound of 30 shows that the leftovers are replaced: if three of them were kept
        // beside the row, it would be 33.
        EXPECT_EQ(rng->calls, (std::vector<Bounds>{{0, 30}, {0, 29}, {0, 28}, {0, 27}}));
        // Positions 0, 1, 2 and 29 of the row are gone, which leaves row[3] to row[28], 26 ids.
        EXPECT_EQ(*CatStageConst::findStage(rt(), 5), CatList(row.begin() + 3, row.end() - 1));
        EXPECT_EQ(slotPicture("/q3"), catPath(row[2]));
    }
    // A list that still holds four is drawn as it is.
    makeWorld(std::vector<int32_t>{0, 0, 0, 0});
    *CatStageConst::findStage(rt(), 5) = {7, 8, 9, 10};
    start("Stage5", questionScene());
    EXPECT_EQ(*cat("/Question").selectedCatIds, (CatList{7, 8, 9, 10}));
    EXPECT_EQ(*CatStageConst::findStage(rt(), 5), CatList{});
}

TEST_F(RandomCatTest, StageNumberComesFromTheSceneName) {
    struct Case {
        const char* name;
        std::optional<int32_t> parsed;
        std::optional<int32_t> stage;  // whose catalogue list the question comes from
    };
    // Leading zeros and whitespace on either side of the number are accepted, a letter after it is
    // not. 2147483648 is one past the int32_t maximum, and 4294967308 is 2^32 + 12, which would
    // pass for stage 12 if it wrapped around. 0, 51 and 2147483647 are read as numbers but have no
    // list, which is why parsed and stage are kept apart.
    const Case cases[] = {
        {"Stage12", 12, 12},
        {"Stage007", 7, 7},
        {"Stage00000000000012", 12, 12},
        {"Stage 7", 7, 7},
        {"Stage7 ", 7, 7},
        {"Stage9\t", 9, 9},
        {"Stage3\r\n", 3, 3},
        {"Stage", std::nullopt, std::nullopt},
        {"Stage7b", std::nullopt, std::nullopt},
        {"Stage2147483648", std::nullopt, std::nullopt},
        {"Stage4294967308", std::nullopt, std::nullopt},
        {"Stage2147483647", 2147483647, std::nullopt},
        {"Stage0", 0, std::nullopt},
        {"Stage51", 51, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.name + "'");
        EXPECT_EQ(RandomCat::ParseStageNumber(c.name), c.parsed);

        makeWorld();
        std::vector<size_t> sizesBefore;
        for (const auto& [stage, list] : CatStageConst::stageCats(rt())) {
            sizesBefore.push_back(list.size());
        }
        // A copy, since the start below takes cats out of the list itself.
        const CatList stageBefore = c.stage ? *CatStageConst::findStage(rt(), *c.stage) : CatList{};

        start(c.name, questionScene());

        RandomCat& q = cat("/Question");
        // The source is seeded here and not scripted, so the ids are checked for belonging to the
        // stage and not for their exact values.
        if (c.stage) {
            ASSERT_EQ(q.selectedCatIds->size(), 4u);
            for (int32_t id : *q.selectedCatIds) {
                EXPECT_NE(std::find(stageBefore.begin(), stageBefore.end(), id), stageBefore.end())
                    << id;
            }
            EXPECT_EQ(q.allCatIds, CatStageConst::findStage(rt(), *c.stage));
            EXPECT_EQ(CatStageConst::findStage(rt(), *c.stage)->size(), stageBefore.size() - 4);
        } else {
            EXPECT_EQ(*q.selectedCatIds, CatList{});
            EXPECT_EQ(questionLog(), Lines{});
            // The slots are cleared even when there is no question; left alone, they would still
            // show the placeholder.
            for (const char* slot : {"/q0", "/q1", "/q2", "/q3"}) {
                EXPECT_EQ(slotSprite(slot), nullptr) << slot;
            }
            // Not a single catalogue list was touched.
            size_t i = 0;
            for (const auto& [stage, list] : CatStageConst::stageCats(rt())) {
                EXPECT_EQ(list.size(), sizesBefore[i++]) << "stage " << stage;
            }
        }
        EXPECT_EQ(errors(), Lines{});
    }
}

TEST_F(RandomCatTest, FirstCreatedRegistersAndEveryStartAsksIt) {
    makeWorld();
    const size_t listSize = CatStageConst::findStage(rt(), 12)->size();
    // Two questions of four must fit in the list. With fewer than eight, the second would find it
    // too short and refill it, and the size checked below would not be listSize - 8.
    ASSERT_GE(listSize, 8u);
    world->writeScene("Stage12", questionScene(", " + questionObjects("Second", "b")));
    world->open("Stage12");  // built and created, not started

    RandomCat& first = cat("/Question");
    RandomCat& second = cat("/Second");
    // Registration happens when the component is created, before any start has run.
    EXPECT_EQ(RandomCat::instance(rt()).get(), &first);

    world->game().step();

    EXPECT_EQ(RandomCat::instance(rt()).get(), &first);
    // Both starts set up the registered instance's question: eight cats drawn in all.
    EXPECT_EQ(first.selectedCatIds->size(), 4u);
    // The second setup replaces the four ids chosen by the first and does not add to them, yet the
    // cats of both are gone from the list.
    EXPECT_EQ(CatStageConst::findStage(rt(), 12)->size(), listSize - 8);
    // The component that is not registered stays as it was created: an empty question, no list,
    // and slots that still show the placeholder.
    EXPECT_EQ(*second.selectedCatIds, CatList{});
    EXPECT_EQ(second.allCatIds, nullptr);
    for (const char* slot : {"/b0", "/b1", "/b2", "/b3"}) {
        EXPECT_EQ(slotPicture(slot), "UI/placeholder") << slot;
    }
    EXPECT_EQ(errors(), Lines{});
}

TEST_F(RandomCatTest, InstanceIsAbsentBetweenStagesUntilTheNextOneRegisters) {
    makeWorld();
    start("Stage12", questionScene());
    ASSERT_EQ(RandomCat::instance(rt()).get(), &cat("/Question"));

    start("Top", R"({"objects": [{"name": "Nothing"}]})");
    // The registered component went away with its scene, so the handle must give null and not an
    // old address.
    EXPECT_FALSE(RandomCat::instance(rt()).alive());
    EXPECT_EQ(RandomCat::instance(rt()).get(), nullptr);

    // The same world goes on, so a registration left over from stage 12 would show up in the
    // checks below.
    start("Stage13", questionScene());
    RandomCat& next = cat("/Question");
    EXPECT_EQ(RandomCat::instance(rt()).get(), &next);
    EXPECT_EQ(next.allCatIds, CatStageConst::findStage(rt(), 13));
    EXPECT_EQ(next.selectedCatIds->size(), 4u);
    EXPECT_EQ(errors(), Lines{});
}

}  // namespace
}  // namespace game
