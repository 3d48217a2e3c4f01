/*
 * Works the settings panel of the home screen by taps and drags, and checks what the recording
 * audio output and vibrator then receive, what the store keeps and what a later run reads back.
 * The helpers find the music's voice and its latest volume, and homeWithMusic brings a world to
 * the open panel with a track playing. Two tests start a second HeadlessGame on the first one's
 * data folder; they must save the store before that, because the second game knows only what is on
 * disk. The last test covers the reset of the collection behind its confirmation.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/audio/BGMPlayer.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "platform/PlayerSettings.h"
#include "platform/Runtime.h"
#include "platform/Ui.h"
#include "tests/support/TestWorld.h"

namespace {

using headless::RecordingAudio;
using platform::PlayerSettings;
using platform::PointerEvent;
using testing_support::TestWorld;
using testing_support::TestWorldOptions;

TestWorldOptions generatedAssets() {
    TestWorldOptions options;
    options.assets = WH_TEST_ASSETS_DIR;
    options.device.platform = platform::PlatformKind::Android;
    return options;
}

// The volume the output was last told for `voice`.
float lastVolume(const RecordingAudio& audio, int voice) {
    // Stays -1 when the voice has no event, which matches none of the volumes checked here, 0
    // included.
    float v = -1;
    for (const auto& e : audio.events()) {
        if (e.voice == voice && e.kind != RecordingAudio::Event::Kind::Stop) {
            v = e.volume;
        }
    }
    return v;
}

// The voice of the latest looping play, as music loops and sound effects do not. Returns 0 when
// nothing looping was played, so a caller has to rule out 0 before using it.
int musicVoice(const RecordingAudio& audio) {
    int voice = 0;
    for (const auto& e : audio.events()) {
        if (e.kind == RecordingAudio::Event::Kind::Play && e.loop) {
            voice = e.voice;
        }
    }
    return voice;
}

// A failed ASSERT here leaves this helper but not the calling test, which runs on with the failure
// recorded; the path in the message tells which tap it was.
void tap(TestWorld& world, const std::string& path) {
    ASSERT_TRUE(world.game().tapObject(path)) << path;
    world.game().advance(0.1);
}

// A finger drag from the object's centre by `dx` pixels, in small steps.
void dragBy(TestWorld& world, const std::string& path, float dx) {
    const platform::GameObject* o = world.runtime().findObject(path);
    ASSERT_NE(o, nullptr) << path;
    platform::Vec2 at = world.game().screenPointOf(*o);
    auto& input = world.game().input();
    // The numbers after the events are frames ahead: down on frame 0, moves on 1 to 10, up on 11.
    // The advance below has to be long enough to play them all.
    input.queue({PointerEvent::Kind::Down, 0, at, true}, 0);
    for (int i = 1; i <= 10; ++i) {
        // With dx = 1000 the finger goes 100 pixels a frame, and the tenth move already reaches
        // the end, so the finger lifts without a jump.
        input.queue({PointerEvent::Kind::Move, 0, {at.x + dx * i / 10, at.y}, true},
                    static_cast<size_t>(i));
    }
    input.queue({PointerEvent::Kind::Up, 0, {at.x + dx, at.y}, true}, 11);
    world.game().advance(0.3);
}

// Music from a stage goes on over the home screen, where the panel is; the
// player comes with the home screen that opens first.
void homeWithMusic(TestWorld& world) {
    world.open("Top");
    world.game().step();
    world.open("Stage3");
    world.game().advance(0.2);
    world.open("Top");
    world.game().advance(0.2);
    // Leaves the panel open, which the taps on its switches and sliders need.
    tap(world, "/Canvas/SettingsButton");
}

TEST(SettingsPanelTest, MusicSwitchAndLevelApplyAtOnceToThePlayingTrackAndPersist) {
    TestWorld world(generatedAssets());
    homeWithMusic(world);
    const RecordingAudio& audio = world.game().audio();
    int voice = musicVoice(audio);
    // Without a looping voice the volume checks below would follow nothing.
    ASSERT_NE(voice, 0);
    EXPECT_FLOAT_EQ(lastVolume(audio, voice), 0.05f);  // the middle mark is the game's level
    EXPECT_EQ(world.runtime()
                  .findObject("/Canvas/SettingsPanel/MusicToggle/Label")
                  ->getComponent<platform::Text>()
                  ->text,
              "On");

    tap(world, "/Canvas/SettingsPanel/MusicToggle");
    // Switching music off turns the playing voice down to 0 rather than ending it. The same voice
    // number is checked again after the second tap, so a restart under a new voice would fail
    // there.
    EXPECT_FLOAT_EQ(lastVolume(audio, voice), 0.0f);
    EXPECT_EQ(world.runtime()
                  .findObject("/Canvas/SettingsPanel/MusicToggle/Label")
                  ->getComponent<platform::Text>()
                  ->text,
              "Off");
    tap(world, "/Canvas/SettingsPanel/MusicToggle");
    EXPECT_FLOAT_EQ(lastVolume(audio, voice), 0.05f);

    // Dragging to the right end raises the game's level by 12 dB; a drag is no tap on the switch.
    dragBy(world, "/Canvas/SettingsPanel/MusicSlider/Knob", 1000);
    EXPECT_EQ(world.runtime().settings().musicLevel(), PlayerSettings::kMaxLevel);
    // 12 dB is a factor of 10^(12/20) = 3.981, applied to the game's own level of 0.05, which
    // gives about 0.199.
    EXPECT_NEAR(lastVolume(audio, voice), 0.05f * 3.981f, 1e-4f);
    EXPECT_TRUE(world.runtime().settings().musicOn());
    EXPECT_EQ(world.runtime().store().getInt(PlayerSettings::kMusicLevelKey), 100);
    EXPECT_FALSE(world.runtime().store().hasKey(game::SaveKey::REVEAL_CAT_ID_LIST));

    // A tap on the groove puts the level where it landed: a quarter of the way along.
    const platform::GameObject* groove =
        world.runtime().findObject("/Canvas/SettingsPanel/MusicSlider");
    platform::Vec2 centre = world.game().screenPointOf(*groove);
    // The groove runs 320 pixels to either side of its centre, so 160 to the left is 160 from its
    // left end: 160 / 640 = 0.25, level 25.
    world.game().input().tap({centre.x - 160, centre.y});  // the groove is 640 pixels wide here
    world.game().advance(0.1);
    EXPECT_EQ(world.runtime().settings().musicLevel(), 25);
    // Level 25 lies 25 steps below the middle mark of 50: 25 / 49 * -40 dB is about -20.4 dB, a
    // factor of 0.0954.
    EXPECT_NEAR(lastVolume(audio, voice), 0.05f * 0.0954f, 1e-5f);  // 25 of 49 steps to -40 dB
}

TEST(SettingsPanelTest, SoundsAndVibrationSwitchesAndTheSoundLevelScaleWhatPlays) {
    TestWorld world(generatedAssets());
    homeWithMusic(world);
    tap(world, "/Canvas/SettingsPanel/SoundToggle");
    tap(world, "/Canvas/SettingsPanel/VibrationToggle");
    dragBy(world, "/Canvas/SettingsPanel/SoundSlider", -160);

    platform::Runtime& rt = world.runtime();
    EXPECT_FALSE(rt.settings().soundOn());
    EXPECT_FALSE(rt.settings().vibrationOn());
    EXPECT_LT(rt.settings().soundLevel(), PlayerSettings::kDefaultLevel);
    // Counted after the taps and the drag, so that whatever they played is left out. A sound that
    // is switched off adds no event at all, unlike music, which is still played at volume 0.
    const size_t before = world.game().audio().events().size();
    rt.audio().play(platform::AudioClip{"clip", "Sounds/0", {}}, 0.2f, false);
    rt.vibrator().vibrate(100);
    EXPECT_EQ(world.game().audio().events().size(), before);
    EXPECT_TRUE(world.game().vibrator().calls().empty());

    tap(world, "/Canvas/SettingsPanel/SoundToggle");
    // Turning sounds on plays the tap sound of the switch itself; counting after it leaves exactly
    // one new event for the clip below.
    const size_t on = world.game().audio().events().size();  // with the switch's own tap
    EXPECT_EQ(world.game().audio().played().back(), "Sounds/tap");
    rt.audio().play(platform::AudioClip{"clip", "Sounds/0", {}}, 0.2f, false);
    ASSERT_EQ(world.game().audio().events().size(), on + 1);
    float scaled = world.game().audio().events().back().volume;
    // The lowered level scales the requested 0.2 down but does not silence it.
    EXPECT_GT(scaled, 0.0f);
    EXPECT_LT(scaled, 0.2f);
}

// On and off differ by where the knob stands and what the label says, not by colour.
TEST(SettingsPanelTest, ASwitchShowsItsStateByItsKnobsSideAndItsLabel) {
    TestWorld world(generatedAssets());
    homeWithMusic(world);
    const std::string path = "/Canvas/SettingsPanel/SoundToggle";
    platform::Runtime& rt = world.runtime();
    const platform::GameObject* toggle = rt.findObject(path);
    const platform::GameObject* knob = rt.findObject(path + "/Knob");
    const platform::GameObject* label = rt.findObject(path + "/Label");
    ASSERT_TRUE(toggle != nullptr && knob != nullptr && label != nullptr);
    // Each round checks the state and then taps to bring about the next one. Sounds start switched
    // on, so the first round needs no tap before it.
    for (bool on : {true, false, true}) {
        SCOPED_TRACE(on);
        EXPECT_EQ(rt.settings().soundOn(), on);
        const float centre = world.game().screenPointOf(*toggle).x;
        const float k = world.game().screenPointOf(*knob).x;
        const float l = world.game().screenPointOf(*label).x;
        // The knob is right of the centre when on and the label left of it; when off they change
        // sides.
        EXPECT_EQ(k > centre, on) << "knob at " << k << ", switch centre " << centre;
        EXPECT_EQ(l < centre, on) << "label at " << l << ", switch centre " << centre;
        EXPECT_EQ(label->getComponent<platform::Text>()->text, on ? "On" : "Off");
        tap(world, path);
    }
}

TEST(SettingsPanelTest, SettingsOfAnEarlierRunAreShownAndApplied) {
    TestWorld world(generatedAssets());
    // Written straight into the store under the panel's keys, with no panel opened, so the second
    // game has to pick them up from its data folder alone.
    world.runtime().store().setInt(PlayerSettings::kMusicOnKey, 0);
    world.runtime().store().setInt(PlayerSettings::kSoundLevelKey, 100);
    world.runtime().store().setInt(PlayerSettings::kVibrationOnKey, 0);
    ASSERT_TRUE(world.runtime().store().save());

    headless::HeadlessOptions again;
    again.assetsRoot = WH_TEST_ASSETS_DIR;
    again.dataDir = world.dataDir();
    headless::HeadlessGame second(std::move(again));
    platform::PlayerSettings& s = second.runtime().settings();
    EXPECT_FALSE(s.musicOn());
    EXPECT_EQ(s.soundLevel(), 100);
    EXPECT_FALSE(s.vibrationOn());
    // Level 100 is the top of the scale. The false matches the loop argument of the first play
    // below, whose 0.2 becomes about 0.796.
    EXPECT_NEAR(s.scale(false), 3.981f, 1e-3f);  // +12 dB
    second.runtime().audio().play(platform::AudioClip{"clip", "Sounds/0", {}}, 0.2f, false);
    second.runtime().audio().play(platform::AudioClip{"clip", "BGM/1", {}}, 0.05f, true);
    // Both plays are recorded although music is off: the looping one is passed on with volume 0.
    ASSERT_EQ(second.audio().events().size(), 2u);
    EXPECT_NEAR(second.audio().events()[0].volume, 0.2f * 3.981f, 1e-3f);
    EXPECT_FLOAT_EQ(second.audio().events()[1].volume, 0.0f);
}

TEST(SettingsPanelTest, TheCollectionIsResetOnlyAfterTheConfirmation) {
    TestWorld world(generatedAssets());
    platform::PersistentStore& store = world.runtime().store();
    game::RevealStore::recordFind(store, 7);
    game::RevealStore::recordFind(store, 12);
    store.setInt(game::SaveKey::ALBUM_SEEN_COUNT, 2);
    ASSERT_TRUE(store.save());  // on disk, where a save joins collections rather than replace them
    world.open("Top");
    world.game().advance(0.2);
    tap(world, "/Canvas/SettingsButton");

    tap(world, "/Canvas/SettingsPanel/ResetButton");
    tap(world, "/Canvas/ResetConfirm/ResetNoButton");
    // Answering no closes the question and leaves both finds in place.
    EXPECT_EQ(game::RevealStore::read(store).ids().size(), 2u);
    EXPECT_FALSE(world.runtime().findObject("/Canvas/ResetConfirm")->activeSelf());

    tap(world, "/Canvas/SettingsPanel/ResetButton");
    tap(world, "/Canvas/ResetConfirm/ResetYesButton");
    EXPECT_TRUE(game::RevealStore::read(store).ids().empty());
    // The default of -1 tells a stored 0 from a missing key. The seen count has to fall with the
    // collection, or the first finds after a reset would count as already seen in the album.
    EXPECT_EQ(store.getInt(game::SaveKey::ALBUM_SEEN_COUNT, -1), 0);
    // The reset has saved itself; had it stayed in memory, the old finds would still be on disk to
    // be joined in by a later save.
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_FALSE(world.runtime().findObject("/Canvas/ResetConfirm")->activeSelf());
    EXPECT_TRUE(world.runtime().findObject("/Canvas/SettingsPanel")->activeSelf());

    // The empty collection is what the disk holds, and later finds are joined to it as ever.
    game::RevealStore::recordFind(store, 3);
    ASSERT_TRUE(store.save());
    // An empty folder will do for the assets, since the second game is used just to read the
    // store.
    testing_support::TempFolder unused;
    headless::HeadlessOptions again;
    again.assetsRoot = unused.path();
    again.dataDir = world.dataDir();
    headless::HeadlessGame second(std::move(again));
    const game::CatIdList list = game::RevealStore::read(second.runtime().store());
    // Had the disk kept 7 and 12, the save above would have joined them to 3 and they would show
    // up here.
    EXPECT_EQ(std::vector<int32_t>(list.ids().begin(), list.ids().end()), std::vector<int32_t>{3});
}

}  // namespace
