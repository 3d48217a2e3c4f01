/*
 * Plays a generated stage in a headless game and checks what SetAnswer does from its start to the
 * load of the "Clear" scene. start() builds a fresh world from a StageSetup, with scripted random
 * draws, and must run before the other helpers, which look things up in that world. Tests then
 * move time on by whole steps, 60 to a second, and read the outcome from the store, the log, the
 * audio, the vibrator and the announcer. The timings build on each other: taps count from the
 * binding on, a found cat flies for 60 steps, and "Clear" loads 120 steps after the first clear
 * effect.
 */
#include "game/stage/SetAnswer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "game/progress/FoundDates.h"
#include "game/progress/RevealStore.h"
#include "game/screen/StageButtonPlace.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/RandomCat.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Runtime.h"
#include "tests/support/RecordingRandom.h"
#include "tests/support/TestWorld.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;
using platform::Vec3;
using testing_support::TempFolder;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;
using CatList = CatStageConst::CatList;
using Bounds = std::pair<int32_t, int32_t>;
using Lines = std::vector<std::string>;

// Hidden cats of the generated "Stage1" away from each other and from the other
// buttons; tapped in this (child) order, no cat in flight ever covers the next one.
// kC stands at an angle.
constexpr int32_t kA = 23;
constexpr int32_t kB = 7;
constexpr int32_t kC = 10;
constexpr int32_t kD = 30;
// The position in this list is the slot number that the log and found() use: kA is slot 0 and kC
// is slot 2, so a tap on kC logs "order:2".
const CatList kQuestion{kA, kB, kC, kD};

// The generated stage, clear and home scenes, an empty scene, and stand-in
// files for the 16 meows, the 5 tracks and the home's ambience (the headless audio reads
// none of them).
class StageAssets {
  public:
    // The scenes, and stand-in meow and music files unless `clips` is off.
    explicit StageAssets(bool clips = true) {
        const fs::path built = WH_TEST_ASSETS_DIR;
        fs::create_directories(root() / "Scenes");
        for (const char* scene : {"Stage1", "Clear", "Top"}) {
            fs::copy_file(built / "Scenes" / (std::string(scene) + ".json"),
                          root() / "Scenes" / (std::string(scene) + ".json"));
        }
        // A scene without objects, for leaving a stage with nothing of the next scene adding
        // routines or tweens to the counts.
        std::ofstream(root() / "Scenes/Empty.json") << R"({"objects": []})";
        // Only the sound files are left out: the scenes are in place by now, so the stage opens
        // either way.
        if (!clips) {
            return;
        }
        for (int i = 0; i < 16; ++i) {
            write("Sounds/" + std::to_string(i) + ".ogg");
        }
        for (int n = 0; n < 5; ++n) {
            write("BGM/" + std::to_string(n) + ".ogg");
        }
        write("Ambience/home.ogg");
    }
    const fs::path& root() const { return folder_.path(); }

  private:
    void write(const std::string& file) {
        // An ofstream does not create directories, so without this the first file of each folder
        // would silently not be written.
        fs::create_directories((root() / file).parent_path());
        std::ofstream(root() / file) << "OggS";
    }
    TempFolder folder_;
};

using testing_support::RecordingRandom;

// What start() needs to know about one stage. The tests fill it with designated initialisers,
// which C++ accepts only in the order of declaration, so moving a field here can stop them
// compiling.
struct StageSetup {
    CatList list = kQuestion;           // the stage's catalogue list, drawn in order
    // Without a music player no track is drawn, and the first value here goes to the first meow
    // instead.
    std::vector<int32_t> laterDraws{};  // after the question draw: track, meows
    platform::DeviceInfo device{"Pixel 7", platform::PlatformKind::Android};
    // Recorded in this order before the stage opens, so stored() gives these ids first and new
    // finds after them.
    CatList alreadyFound{};
    bool music = false;  // open "Top", which carries the music player, first
    bool clips = true;   // the meow and track files exist
    // The stage's buttons at the bottom, as the pause panel can put them: a
    // flight to the question bar then crosses none of them.
    bool buttonsBelow = false;
    // Runs on the built stage before its starts, as the scene's own values would.
    std::function<void(SetAnswer&)> beforeStart{};
};

// Holds one world at a time. A test may call start() again for its next case: that replaces the
// world and forgets the cats, but it keeps `loads`, which a looping test has to clear itself where
// it counts them.
class SetAnswerTest : public ::testing::Test {
  protected:
    // Starts "Stage1": after this the stage has run its starts, and the binding
    // comes in step 60 from now.
    void start(const StageSetup& setup = {}) {
        // One zero for each id drawn, four at most: always taking the first id left yields the
        // list in its own order. With four ids and laterDraws {13} the script is 0, 0, 0, 0, 13,
        // so 13 is the first draw after the question.
        std::vector<int32_t> script(std::min<size_t>(setup.list.size(), 4), 0);
        script.insert(script.end(), setup.laterDraws.begin(), setup.laterDraws.end());
        auto random = std::make_unique<RecordingRandom>(std::move(script));
        // Taken before the move below gives the object away. The pointer belongs to this world, so
        // the next start() has to set it anew.
        rng = random.get();
        TestWorldOptions options;
        options.assets = setup.clips ? assets_.root() : noClips_.root();
        options.device = setup.device;
        options.random = std::move(random);
        world = std::make_unique<TestWorld>(std::move(options));
        *CatStageConst::findStage(rt(), 1) = setup.list;
        // The handles point into the world just replaced; kept, they would stand for cats of the
        // earlier stage.
        cats.clear();
        for (int32_t id : setup.alreadyFound) {
            RevealStore::recordFind(rt().store(), id);
        }
        // Has to be in the store before "Stage1" opens, for the buttons to be laid out by it.
        if (setup.buttonsBelow) {
            rt().store().setInt(StageButtonPlace::kStoreKey, 1);
        }
        if (setup.music) {
            world->open("Top");
        }
        world->open("Stage1");
        // The stage's objects exist here but their starts run in the step below, so a change made
        // now is seen by SetAnswer's own start.
        if (setup.beforeStart) {
            setup.beforeStart(answer());
        }
        world->game().step();
        startFrame = rt().frameCount();
        // Set after the stage is open, so `loads` leaves out "Top" and "Stage1" and holds just
        // what is loaded from here on, with the frame of each load.
        rt().onSceneLoaded = [this](const std::string& name) {
            loads.emplace_back(name, rt().frameCount());
        };
    }
    void bind() { stepTo(startFrame + 60); }

    platform::Runtime& rt() { return world->runtime(); }
    headless::HeadlessGame& game() { return world->game(); }
    void step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            game().step();
        }
    }
    // Does nothing when the frame has already passed, so a test that is late for its target is not
    // told so; leave room for the two steps of tap().
    void stepTo(long frame) {
        while (rt().frameCount() < frame) {
            game().step();
        }
    }
    // A finger tap on the cat's centre; the click lands in the second of the two
    // steps this takes, so that it is the current frame afterwards.
    void tap(int32_t id) {
        // The point is worked out once, before the two steps. For a cat in flight it is where the
        // cat was then, not where it is at the click.
        game().input().tap(game().screenPointOf(cat(id)));
        step(2);
    }

    SetAnswer& answer() { return *rt().findObject("/Canvas/SetAnswer")->getComponent<SetAnswer>(); }
    // Held from the first look: a find leaves the picture for the layer it flies in.
    GameObject& cat(int32_t id) {
        // The path is looked up on the first call for an id only, because a found cat is moved to
        // another parent and the path no longer leads to it. A tap() before the find is enough to
        // fill the entry.
        auto [it, fresh] = cats.try_emplace(id);
        if (fresh) {
            GameObject* o =
                rt().findObject("/Canvas/ZoomView/Picture/Cats/neko_" + std::to_string(id));
            it->second = o != nullptr ? o->handle() : platform::Handle<GameObject>{};
        }
        return it->second.require("neko_" + std::to_string(id));
    }
    std::map<int32_t, platform::Handle<GameObject>> cats;
    Vec3 slot(int k) {
        return rt().findObject("/Canvas/Question/q" + std::to_string(k))->worldPosition();
    }
    // Takes a slot from 0 to 3, which is not checked. The array holds pointers so that it refers
    // to the component's own handles.
    int effectPlays(int k) {
        const platform::Handle<platform::ParticleEffect>* effects[] = {&answer().p0, &answer().p1,
                                                                       &answer().p2, &answer().p3};
        return effects[k]->require("effect").playCount();
    }
    int clearPlays() { return answer().clear.require("clear").playCount(); }
    // Ids in the order the store keeps them, so comparisons with it also check the order of the
    // finds.
    std::vector<int32_t> stored() {
        CatIdList list = RevealStore::read(rt().store());
        return {list.ids().begin(), list.ids().end()};
    }
    // Played clips are filtered by folder, so that other sounds do not count as meows.
    Lines meows() {
        Lines out;
        for (const std::string& clip : game().audio().played()) {
            if (clip.starts_with("Sounds/")) {
                out.push_back(clip);
            }
        }
        return out;
    }
    // SetAnswer logs one such line for each answer it accepts, repeats included, which makes this
    // the count of handled clicks by slot.
    Lines orders() {
        Lines out;
        for (const std::string& line : world->log().texts(platform::LogLevel::Info)) {
            if (line.starts_with("order:")) {
                out.push_back(line);
            }
        }
        return out;
    }
    Lines errors() { return world->log().texts(platform::LogLevel::Error); }
    // The game's own warnings; the stage's pictures are not among this test's assets.
    Lines warnings() {
        Lines lines;
        for (std::string& line : world->log().texts(platform::LogLevel::Warning)) {
            if (!line.starts_with("picture \"")) {
                lines.push_back(std::move(line));
            }
        }
        return lines;
    }
    static float distance(Vec3 a, Vec3 b) {
        Vec3 d = a - b;
        return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    }

    std::unique_ptr<TestWorld> world;
    RecordingRandom* rng = nullptr;
    long startFrame = 0;
    std::vector<std::pair<std::string, long>> loads;

  private:
    // Both folders are ready for the whole test, so a test can start several stages, with or
    // without clips, from the same files.
    StageAssets assets_;
    StageAssets noClips_{false};
};

void expectNear(Vec3 actual, Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

TEST_F(SetAnswerTest, TapsCountOnlyOnQuestionCatsOnceTheBindingHasRun) {
    start();
    // The last frame before the binding.
    stepTo(startFrame + 57);
    // The tap takes two steps, so the click falls in step 59, one before the binding.
    tap(kA);
    ASSERT_EQ(rt().frameCount(), startFrame + 59);
    EXPECT_FALSE(answer().found(0));
    EXPECT_EQ(stored(), std::vector<int32_t>{});
    EXPECT_EQ(meows(), Lines{});
    EXPECT_TRUE(game().vibrator().calls().empty());
    EXPECT_EQ(orders(), Lines{});

    bind();
    // Cat 2 is in the stage but not in kQuestion, so its tap must leave the store as it was.
    tap(2);  // hidden, but not asked for
    EXPECT_EQ(stored(), std::vector<int32_t>{});
    tap(kA);
    EXPECT_TRUE(answer().found(0));
    EXPECT_EQ(stored(), std::vector<int32_t>{kA});
    EXPECT_EQ(orders(), Lines{"order:0"});
    EXPECT_EQ(errors(), Lines{});
}

TEST_F(SetAnswerTest, ANewFindIsDatedOnceAndARepeatKeepsItsFirstDate) {
    start({.alreadyFound = {kB}});
    // A date far from today: if the repeated find below wrote a date, it would show.
    FoundDates::record(rt().store(), kB, "2020-02-29");
    bind();
    tap(kA);
    tap(kB);
    const FoundDates::Dates dates = FoundDates::read(rt().store());
    ASSERT_EQ(dates.size(), 2u);
    EXPECT_EQ(dates.at(kA), rt().today());
    // Ten characters is the length of a date written as 2020-02-29.
    EXPECT_EQ(dates.at(kA).size(), 10u);
    EXPECT_EQ(dates.at(kB), "2020-02-29");
    // The collection's own text is the same as without dates.
    EXPECT_EQ(stored(), (std::vector<int32_t>{kB, kA}));
}

TEST_F(SetAnswerTest, AFindIsSavedMeowsVibratesAndFliesOntoItsSlot) {
    using platform::PlatformKind;
    struct Case {
        platform::DeviceInfo device;
        std::vector<headless::RecordingVibrator::Call> vibrations;
        Vec3 arrival;
    };
    const Vec3 phone{0.76f, 0.7f, 1};
    const Vec3 tablet{1, 1, 1};
    // Two things vary separately: the platform decides the kind of vibration, the model decides
    // the size on arrival. The last case matches neither an Android nor an iOS device and has its
    // model in lower case: it gets no vibration and the phone's size.
    const Case cases[] = {
        {{"Pixel 7", PlatformKind::Android}, {{false, 100, {}}}, phone},
        {{"iPhone15,2", PlatformKind::IOS}, {{true, 0, platform::ImpactStrength::Medium}}, phone},
        {{"iPad13,1", PlatformKind::IOS}, {{true, 0, platform::ImpactStrength::Medium}}, tablet},
        {{"Lenovo Android Tablet", PlatformKind::Android}, {{false, 100, {}}}, tablet},
        {{"ipad", PlatformKind::Other}, {}, phone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device.model);
        start({.laterDraws = {13}, .device = c.device, .alreadyFound = {30, 2}});
        bind();
        ASSERT_EQ(answer().audioList.size(), 16u);
        EXPECT_EQ(answer().audioList[15]->logicalPath, "Sounds/15");
        GameObject& neko = cat(kC);
        // Starts away from both arrival sizes, so the scale tween has a way to go in each case. On
        // a phone x goes from 0.5 to 0.76 and is 0.5 + 0.26 * 0.875 = 0.7275 half way.
        neko.setLocalScale({0.5f, 0.5f, 0.5f});
        const float tilt = neko.worldRotation();
        // An upright cat would pass the rotation checks below without being turned at all.
        ASSERT_GT(std::abs(tilt), 1.0f);

        tap(kC);
        EXPECT_EQ(stored(), (std::vector<int32_t>{30, 2, kC}));
        // Written to the store, which saves on its own time: the find does not save it.
        EXPECT_TRUE(rt().store().hasUnsavedChanges());
        EXPECT_EQ(meows(), Lines{"Sounds/13"});
        // The upper bound is exclusive: 0 to 15 are the indices of the 16 clips.
        EXPECT_EQ(rng->calls.back(), Bounds(0, 16));
        EXPECT_FLOAT_EQ(game().audio().events().back().volume, 0.2f);
        const auto& calls = game().vibrator().calls();
        // Stops here on a wrong count, since the loop uses the same index for both lists.
        ASSERT_EQ(calls.size(), c.vibrations.size());
        for (size_t i = 0; i < calls.size(); ++i) {
            EXPECT_EQ(calls[i].impact, c.vibrations[i].impact);
            EXPECT_EQ(calls[i].milliseconds, c.vibrations[i].milliseconds);
            if (calls[i].impact) {
                EXPECT_EQ(calls[i].strength, c.vibrations[i].strength);
            }
        }
        EXPECT_EQ(orders(), Lines{"order:2"});
        EXPECT_TRUE(answer().found(2));
        // kD is 30, which was in the collection before this stage, yet slot 3 is still open: an
        // earlier find does not answer a slot, a tap in this stage does.
        EXPECT_FALSE(answer().found(0) || answer().found(1) || answer().found(3));

        // Both tweens ease out cubically: 1 - (1 - t)^3 is 0.875 half way.
        const Vec3 from = neko.worldPosition();
        const Vec3 offset = slot(2) - from;
        // Half of the 12 steps that the scale tween takes.
        step(6);
        expectNear(neko.localScale(),
                   Vec3{0.5f, 0.5f, 0.5f} + (c.arrival - Vec3{0.5f, 0.5f, 0.5f}) * 0.875f, 1e-5f);
        step(6);  // 0.2 s after the click
        expectNear(neko.localScale(), c.arrival, 1e-5f);
        // 12 + 18 = 30 steps, half of the 60-step flight.
        step(18);
        expectNear(neko.worldPosition(), from + offset * 0.875f, 0.01f);
        // Step 59 of the flight: the tilt is not eased away on the way but dropped on arrival, in
        // the same step in which the slot's effect plays.
        step(29);
        EXPECT_FLOAT_EQ(neko.worldRotation(), tilt);
        EXPECT_EQ(effectPlays(2), 0);
        step();  // 1 s after the click
        expectNear(neko.worldPosition(), slot(2), 0.01f);
        EXPECT_NEAR(neko.worldRotation(), 0, 1e-4f);
        EXPECT_EQ(effectPlays(2), 1);
        EXPECT_EQ(effectPlays(0) + effectPlays(1) + effectPlays(3) + clearPlays(), 0);
        expectNear(neko.localScale(), c.arrival, 1e-5f);
        EXPECT_EQ(errors(), Lines{});
    }
}

TEST_F(SetAnswerTest, ASlotOutsideTheFourIsALoudErrorThatChangesNothing) {
    start();
    bind();
    // The two values just outside the range, one at each end.
    for (int32_t order : {-1, 4}) {
        SCOPED_TRACE(order);
        const std::string message = "SetAnswer: there is no question slot " +
                                    std::to_string(order) + "; the slots are 0 to 3";
        try {
            // Called directly, as no button of the question leads to such a slot. The checks after
            // the loop show that the error comes before the save, the meow, the log line and the
            // vibration.
            answer().CorrectAnswer(cat(kC), order, kC);
            ADD_FAILURE() << "no error";
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(e.what(), message);
        }
        EXPECT_THROW((void)answer().found(order), std::out_of_range);
    }
    EXPECT_EQ(stored(), std::vector<int32_t>{});
    EXPECT_EQ(meows(), Lines{});
    EXPECT_EQ(orders(), Lines{});
    EXPECT_TRUE(game().vibrator().calls().empty());
    EXPECT_FALSE(answer().found(0) || answer().found(1) || answer().found(2) || answer().found(3));
}

// Each arrival checks whether all four are found, and it need not be the arrival of the last cat.
// With clicks 45 frames apart the third cat lands 60 - 45 = 15 frames after the fourth click and
// starts the clear; "Clear" loads 120 frames later, at 135. The fourth cat lands at 60 and plays
// the effect again without moving the load.
TEST_F(SetAnswerTest, TheFirstArrivalAfterTheFourthFindClearsTheStage) {
    // Frames after the fourth click: of the clear effect plays, and of the "Clear" load.
    struct Case {
        int gap;  // frames between clicks
        std::vector<long> clearPlays;
        long load;
    };
    const Case cases[] = {
        {61, {60}, 180},     // only the fourth cat's own arrival finds all four
        {60, {0, 60}, 120},  // the third lands in the frame of the fourth click
        {45, {15, 60}, 135},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        loads.clear();
        start();
        bind();
        long click = 0;
        for (int32_t id : kQuestion) {
            if (click != 0) {
                // Less the two steps of the tap, so that the clicks themselves are c.gap frames
                // apart.
                stepTo(click + c.gap - 2);
            }
            tap(id);
            click = rt().frameCount();
        }
        std::vector<long> plays;
        // A play in the frame of the fourth click has already happened, before the loop could
        // notice a change; it is entered as frame 0.
        int seen = clearPlays();
        if (seen == 1) {
            plays.push_back(0);
        }
        // The limit ends the loop if "Clear" never loads; the size check below then fails instead
        // of the test hanging.
        while (loads.empty() && rt().frameCount() < click + 400) {
            step();
            // The order matters: once "Clear" is loaded there is no SetAnswer to ask, so
            // clearPlays() must not be called.
            if (loads.empty() && clearPlays() != seen) {
                seen = clearPlays();
                plays.push_back(rt().frameCount() - click);
            }
        }
        EXPECT_EQ(plays, c.clearPlays);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].first, "Clear");
        EXPECT_EQ(loads[0].second - click, c.load);
        // A second completion wait, if any, went with the stage.
        step(300);
        EXPECT_EQ(loads.size(), 1u);
        EXPECT_EQ(errors(), Lines{});
    }
}

// A flight adds its offset to wherever the cat is, so two flights at once add up. The second click
// comes when half the first flight's time is over and 1 - 0.875 = 0.125 of the way is left. The
// first flight still covers that rest, and the second covers it once more, past the slot.
TEST_F(SetAnswerTest, ASecondTapInFlightEndsBeyondTheSlotByWhatWasLeft) {
    // The second tap lands on the cat where it flies: no button may lie over it there.
    start({.laterDraws = {3, 9}, .buttonsBelow = true});
    bind();
    tap(kA);
    const long click = rt().frameCount();
    stepTo(click + 29);
    game().input().tap(game().screenPointOf(cat(kA)));
    step();  // the finger goes down
    // Measured between the two steps of the tap, which is the position the second flight takes its
    // offset from.
    const Vec3 left = slot(0) - cat(kA).worldPosition();
    ASSERT_GT(distance(left, {}), 20.0f);
    step();  // and up: the second click, before this frame's tweens move the cat on
    EXPECT_EQ(orders(), (Lines{"order:0", "order:0"}));
    EXPECT_EQ(meows(), (Lines{"Sounds/3", "Sounds/9"}));
    EXPECT_EQ(stored(), std::vector<int32_t>{kA});

    stepTo(click + 60);
    EXPECT_EQ(effectPlays(0), 1);
    // The second click was in frame 31 (29 plus the two steps), so its flight ends in 31 + 60 =
    // 91.
    stepTo(click + 91);
    expectNear(cat(kA).worldPosition(), slot(0) + left, 0.05f);
    expectNear(cat(kA).localScale(), {0.76f, 0.7f, 1}, 1e-5f);
    EXPECT_EQ(effectPlays(0), 2);
    EXPECT_EQ(clearPlays(), 0);
}

TEST_F(SetAnswerTest, ATapOnAFoundCatIsNotSavedAgainButMeowsAndFliesAgain) {
    for (bool earlierStage : {true, false}) {
        SCOPED_TRACE(earlierStage ? "found in an earlier stage" : "found in this stage");
        start({.laterDraws = {4, 5}, .alreadyFound = earlierStage ? CatList{kC} : CatList{}});
        bind();
        if (!earlierStage) {
            tap(kC);
            // Longer than the flight of 60, so the cat rests on its slot before the second tap.
            step(70);
        }
        const std::string text = RevealStore::storedText(rt().store());
        const Vec3 from = cat(kC).worldPosition();
        const Vec3 scale = cat(kC).localScale();
        const int plays = effectPlays(2);
        tap(kC);
        EXPECT_EQ(RevealStore::storedText(rt().store()), text);
        EXPECT_EQ(stored(), std::vector<int32_t>{kC});
        const size_t taps = earlierStage ? 1 : 2;
        EXPECT_EQ(meows().size(), taps);
        EXPECT_EQ(game().vibrator().calls().size(), taps);
        EXPECT_EQ(orders(), Lines(taps, "order:2"));
        step(60);
        EXPECT_EQ(effectPlays(2), plays + 1);
        // The cat from an earlier stage is still in its place in the picture and flies to the
        // slot. The one found just now is already there, so its second flight has no distance to
        // cover.
        if (earlierStage) {
            expectNear(cat(kC).worldPosition(), slot(2), 0.01f);
        } else {
            expectNear(cat(kC).worldPosition(), from, 1e-3f);
            EXPECT_EQ(cat(kC).localScale(), scale);
        }
    }
}

// Both slots bind to the same button, so one click gives two answers, in slot order. Each has its
// own meow, vibration and effect, but the id is stored once.
TEST_F(SetAnswerTest, AnIdAskedTwiceIsFoundForBothSlotsByOneTap) {
    start({.list = {kA, kA, kB, kC}, .laterDraws = {7, 8}});
    bind();
    const Vec3 from = cat(kA).worldPosition();
    tap(kA);
    EXPECT_TRUE(answer().found(0) && answer().found(1));
    EXPECT_FALSE(answer().found(2) || answer().found(3));
    CatIdList list = RevealStore::read(rt().store());
    EXPECT_EQ(std::vector<int32_t>(list.ids().begin(), list.ids().end()), std::vector<int32_t>{kA});
    EXPECT_EQ(list.version(), 1);
    EXPECT_EQ(meows(), (Lines{"Sounds/7", "Sounds/8"}));
    EXPECT_EQ(game().vibrator().calls().size(), 2u);
    EXPECT_EQ(orders(), (Lines{"order:0", "order:1"}));
    // Both flights start at `from`, so the cat ends at from + (slot 0 - from) + (slot 1 - from),
    // which is the sum checked below.
    step(60);
    // The two offsets add up.
    expectNear(cat(kA).worldPosition(), slot(0) + slot(1) - from, 0.02f);
    EXPECT_EQ(effectPlays(0), 1);
    EXPECT_EQ(effectPlays(1), 1);
}

TEST_F(SetAnswerTest, AQuestionOfFewerThanFourStillEnds) {
    for (const CatList& list : {CatList{kA, kB, kC}, CatList{kB}, CatList{}}) {
        SCOPED_TRACE(testing::Message() << list.size() << " ids");
        loads.clear();
        // A stage's own list is refilled before it runs short, so only a scene without a
        // catalogue entry asks for fewer: the question is cut short by hand here.
        start();
        *game::RandomCat::instance(rt()).require("RandomCat.instance").selectedCatIds = list;
        // The shortened list counts because the question is read at the binding, not at the start.
        bind();
        const long binding = rt().frameCount();
        for (size_t k = 0; k < 4; ++k) {
            // Slots without a cat count as found from the binding on: with the single id kB, slot
            // 0 is open and slots 1 to 3 are done. Otherwise the check for all four could never
            // pass.
            EXPECT_EQ(answer().found(static_cast<int32_t>(k)), k >= list.size()) << k;
        }
        long last = binding;
        for (int32_t id : list) {
            // 59 steps and the tap's two put the clicks 61 frames apart, so each cat has landed
            // before the next click and the last one's own arrival starts the clear.
            stepTo(last + 59);
            tap(id);
            last = rt().frameCount();
        }
        if (list.empty()) {
            EXPECT_EQ(clearPlays(), 1);
            EXPECT_THAT(warnings(), testing::Contains(testing::HasSubstr("Stage1")));
        }
        stepTo(last + 400);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].first, "Clear");
        // With cats it is 60 frames of flight and 120 of waiting after the last click. An empty
        // question has no flight and starts the wait at the binding.
        EXPECT_EQ(loads[0].second - last, list.empty() ? 120 : 180);
        EXPECT_EQ(errors(), Lines{});
    }
}

// The total spoken is the number of cats asked for, not the four slots. The second tap on kA in
// the first case says nothing, and the clear is announced once even where its effect plays twice.
TEST_F(SetAnswerTest, AScreenReaderHearsTheQuestionEachNewFindAndOneClear) {
    struct Case {
        CatList question;
        std::vector<int32_t> taps;  // 45 frames apart: a clear effect can play twice
        Lines said;
    };
    const Case cases[] = {
        {kQuestion,
         {kA, kA, kB, kC, kD},
         {"Stage 1: find these four cats", "Found 1 of 4", "Found 2 of 4", "Found 3 of 4",
          "Found 4 of 4", "Stage clear"}},
        {{kB, kC, kD},
         {kD, kB, kC},
         {"Stage 1: find these three cats", "Found 1 of 3", "Found 2 of 3", "Found 3 of 3",
          "Stage clear"}},
        {{kB}, {kB}, {"Stage 1: find this one cat", "Found 1 of 1", "Stage clear"}},
        {{}, {}, {"Stage 1: nothing to find", "Stage clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.question.size() << " ids");
        // One draw for each tap's meow; which clip it is does not matter here.
        start({.laterDraws = std::vector<int32_t>(c.taps.size(), 0)});
        *game::RandomCat::instance(rt()).require("RandomCat.instance").selectedCatIds = c.question;
        EXPECT_EQ(game().announcer().said(), Lines{}) << "before the cats answer taps";
        bind();
        for (int32_t id : c.taps) {
            tap(id);
            // With the two steps of the tap this makes the 45 frames between clicks.
            step(43);
        }
        step(400);
        EXPECT_EQ(game().announcer().said(), c.said);
        EXPECT_EQ(errors(), Lines{});
    }
}

// Covers both waits that can be pending: the one before the binding and the one before "Clear".
TEST_F(SetAnswerTest, LeavingTheStageEndsItsWaitsAndFlights) {
    for (bool found : {false, true}) {
        SCOPED_TRACE(found ? "left with the clear pending" : "left before the binding");
        loads.clear();
        start();
        if (found) {
            bind();
            for (int32_t id : kQuestion) {
                // Clicks come 20 frames apart, so the first cat lands in the frame of the fourth
                // click and starts the clear. 30 frames later the third and fourth cats are still
                // in flight and the load is 90 frames off.
                stepTo(rt().frameCount() + 18);
                tap(id);
            }
            step(30);
            ASSERT_GT(clearPlays(), 0);
            ASSERT_GT(rt().tweens().activeCount(), 0u);
        } else {
            step(30);
        }
        // Makes sure there is a wait to end; with none, the zero below would prove nothing.
        ASSERT_GT(rt().routineCount(), 0u);
        rt().loadScene("Empty");
        step();
        EXPECT_EQ(rt().routineCount(), 0u);
        // The flights notice in the next tween phase that their cats are gone.
        step();
        EXPECT_EQ(rt().tweens().activeCount(), 0u);
        // Longer than either wait, so a binding or a "Clear" load that outlived the stage would
        // show by now.
        step(300);
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0].first, "Empty");
        EXPECT_EQ(errors(), Lines{});
        EXPECT_EQ(game().vibrator().calls().size(), found ? 4u : 0u);
    }
}

// The scripted 3 is the track when "Top" has brought the player along. Without a player one
// warning is logged, nothing loops, and the cats still answer taps.
TEST_F(SetAnswerTest, StartAsksTheMusicPlayerForATrackOrGoesOnWithoutOne) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music ? "with a music player" : "without one");
        start({.laterDraws = {3}, .music = music});
        if (music) {
            EXPECT_EQ(game().audio().looping(), Lines{"BGM/3"});
            EXPECT_EQ(warnings(), Lines{});
        } else {
            EXPECT_EQ(game().audio().looping(), Lines{});
            EXPECT_EQ(warnings().size(), 1u);
        }
        bind();
        tap(kA);
        EXPECT_EQ(stored(), std::vector<int32_t>{kA});
        EXPECT_EQ(errors(), Lines{});
    }
}

// The clip added before the start stays at index 0 and the 16 loaded ones follow it. Draw 0 is
// therefore the scene's own clip and draw 16 is "Sounds/15", one place later than its name
// suggests.
TEST_F(SetAnswerTest, TheMeowDrawCoversTheScenesOwnClipsToo) {
    auto own = std::make_shared<platform::AudioClip>();
    own->name = "purr";
    own->logicalPath = "Sounds/purr";
    start(
        {.laterDraws = {0, 16}, .beforeStart = [&](SetAnswer& a) { a.audioList.push_back(own); }});
    ASSERT_EQ(answer().audioList.size(), 17u);
    bind();
    tap(kA);
    tap(kB);
    EXPECT_EQ(meows(), (Lines{"Sounds/purr", "Sounds/15"}));
    EXPECT_EQ(rng->calls.back(), Bounds(0, 17));
}

// The list keeps its length with null entries, so the draw still has a range of 16 to pick from. A
// drawn null means no sound, while the save, the vibration and the flight go on as usual.
TEST_F(SetAnswerTest, WithoutMeowClipsTheListHoldsSixteenEmptiesAndTapsAreSilent) {
    start({.clips = false});
    ASSERT_EQ(answer().audioList.size(), 16u);
    for (const auto& clip : answer().audioList) {
        EXPECT_EQ(clip, nullptr);
    }
    bind();
    tap(kA);
    EXPECT_EQ(game().audio().played(), Lines{});
    EXPECT_EQ(stored(), std::vector<int32_t>{kA});
    EXPECT_EQ(game().vibrator().calls().size(), 1u);
    step(60);
    EXPECT_EQ(effectPlays(0), 1);
}

}  // namespace
}  // namespace game
