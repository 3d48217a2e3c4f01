/*
 * Plays generated sine tones through the SDL mixer backend, on SDL's own dummy and disk drivers,
 * and checks what becomes of them. A driver is chosen through the SDL_AUDIODRIVER variable, which
 * has to be set before an SdlAudio opens its device. The fixture's tests keep the voice number
 * play returns, find the mixer channel behind it and read gain and playing state there. Mixing and
 * the decoding of loops run beside the test's thread, so conditions are polled with a time limit.
 * The volume test instead lets the disk driver write the mix to a file and measures its level.
 */
#include "backends/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "tests/support/TestWorld.h"

namespace {

using sdl::SdlAudio;

// A mono 16-bit sine tone of `seconds`, as a WAV file.
void writeTone(const std::filesystem::path& file, double seconds) {
    // The frame count is cut to a whole number: 0.05 s at 22050 a second is 1102.5, so 1102
    // frames.
    constexpr int kRate = 22050;
    auto frames = static_cast<uint32_t>(seconds * kRate);
    std::vector<int16_t> samples(frames);
    for (uint32_t i = 0; i < frames; ++i) {
        // The peak of 8000 is also written into the expected level of the volume test below;
        // changing one without the other breaks that test.
        samples[i] = static_cast<int16_t>(8000 * std::sin(i * 2 * 3.14159265 * 440 / kRate));
    }
    // WAV numbers are little-endian. These write the bytes as they lie in memory, which matches on
    // a little-endian host.
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    // Two bytes a frame, as the tone is mono and 16-bit: 1102 frames make 2204 bytes.
    uint32_t bytes = frames * 2;
    o.write("RIFF", 4);
    // The RIFF size leaves out the eight bytes up to and including itself: 36 bytes of header
    // remain, then the samples.
    u32(o, 36 + bytes);
    o.write("WAVEfmt ", 8);
    // The length of the format block that follows: 2 + 2 + 4 + 4 + 2 + 2 bytes.
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, kRate);
    // Bytes a second, which must agree with the rate times the two bytes of a frame.
    u32(o, kRate * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, bytes);
    o.write(reinterpret_cast<const char*>(samples.data()), bytes);
}

// Waits, up to two seconds, for the mixer's own thread to get somewhere.
bool within2s(const std::function<bool()>& done) {
    for (int i = 0; i < 200; ++i) {
        if (done()) {
            return true;
        }
        SDL_Delay(10);
    }
    // One more look after the last wait, so that something finished during it still counts.
    return done();
}

// Sound through SDL's dummy audio driver, which mixes in real time and plays nowhere.
class SdlAudioTest : public ::testing::Test {
  protected:
    SdlAudioTest() {
        // Set before the SdlAudio below is made, and with overwriting on, so a driver named in the
        // environment does not win.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        writeTone(folder.path() / "short.wav", 0.05);
        // Five seconds outlast the two-second wait, so a long clip is still playing when a test
        // has waited for a short one to end.
        writeTone(folder.path() / "long.wav", 5);
        shortClip = clip("Sounds/short", "short.wav");
        longClip = clip("Sounds/long", "long.wav");
        audio = std::make_unique<SdlAudio>(log);
    }

    platform::AudioClip clip(const char* logical, const char* file) {
        return {logical, logical, folder.path() / file};
    }

    // Members are destroyed from the last to the first, so audio goes before the log it reports to
    // and the folder its clips lie in.
    testing_support::TempFolder folder;
    headless::CaptureLog log;
    platform::AudioClip shortClip;
    platform::AudioClip longClip;
    std::unique_ptr<SdlAudio> audio;
};

TEST_F(SdlAudioTest, OneShotsOverlapOnChannelsOfTheirOwnEachAtItsOwnVolume) {
    ASSERT_TRUE(audio->opened()) << SDL_GetError();
    int meow = audio->play(longClip, 0.2f, false);
    // A loop whose clip is not decoded yet would have no channel until an update. The one-shot
    // above has already decoded this clip, so both channels can be read at once.
    int music = audio->play(longClip, 0.05f, true);
    // Zero is play's answer for a sound that was not started.
    ASSERT_NE(meow, 0);
    ASSERT_NE(music, 0);
    EXPECT_NE(meow, music);
    int meowChannel = audio->channelOf(meow);
    int musicChannel = audio->channelOf(music);
    EXPECT_NE(meowChannel, musicChannel);
    EXPECT_TRUE(audio->playing(meow));
    EXPECT_TRUE(audio->playing(music));
    EXPECT_FLOAT_EQ(audio->gainOf(meowChannel), 0.2f);
    EXPECT_FLOAT_EQ(audio->gainOf(musicChannel), 0.05f);

    // Gain belongs to the channel and not to the clip: the other voice plays the same clip and
    // must keep 0.2.
    audio->setVolume(music, 1);
    EXPECT_FLOAT_EQ(audio->gainOf(musicChannel), 1);
    EXPECT_FLOAT_EQ(audio->gainOf(meowChannel), 0.2f);
    audio->stop(meow);
    EXPECT_FALSE(audio->playing(meow));
    EXPECT_TRUE(audio->playing(music));
}

TEST_F(SdlAudioTest, AOneShotEndsByItselfWhileALoopGoesOn) {
    ASSERT_TRUE(audio->opened());
    int once = audio->play(shortClip, 1, false);
    int loop = audio->play(shortClip, 1, true);
    ASSERT_TRUE(within2s([&] { return !audio->playing(once); }));
    SDL_Delay(150);  // three times the clip's length
    EXPECT_TRUE(audio->playing(loop));
}

TEST_F(SdlAudioTest, AVoiceWhoseChannelWentToALaterSoundNoLongerReachesIt) {
    ASSERT_TRUE(audio->opened());
    int first = audio->play(shortClip, 1, false);
    // Read while the voice still plays; once it ends, the lookup gives -1 and the channel could
    // not be compared.
    int channel = audio->channelOf(first);
    ASSERT_TRUE(within2s([&] { return !audio->playing(first); }));
    int later = audio->play(longClip, 0.5f, false);
    // The checks below mean something only if the old voice's channel really has a new owner, so
    // the test stops here when it has not.
    ASSERT_EQ(audio->channelOf(later), channel) << "the freed channel is used again";
    EXPECT_EQ(audio->channelOf(first), -1);
    // Calls with an ended voice must do nothing. If they went by the remembered channel, the later
    // clip would be stopped or set to 0.
    audio->stop(first);
    audio->setVolume(first, 0);
    EXPECT_TRUE(audio->playing(later));
    EXPECT_FLOAT_EQ(audio->gainOf(channel), 0.5f);
}

TEST_F(SdlAudioTest, MoreSoundsThanChannelsStillAllPlay) {
    ASSERT_TRUE(audio->opened());
    std::vector<int> voices;
    // SDL_mixer starts out with 8 channels, so 40 voices at once need the backend to provide more.
    // The clip is long enough that the first voice still plays when the last one starts.
    for (int i = 0; i < 40; ++i) {
        voices.push_back(audio->play(longClip, 0.2f, false));
    }
    for (int v : voices) {
        EXPECT_TRUE(audio->playing(v)) << "voice " << v;
    }
}

TEST_F(SdlAudioTest, AClipThatDoesNotDecodePlaysNothingAndIsReportedOnce) {
    ASSERT_TRUE(audio->opened());
    // The unnamed stream is closed at the end of this statement, so the text is in the file before
    // play reads it.
    std::ofstream(folder.path() / "broken.ogg") << "not a sound";
    platform::AudioClip broken = clip("Sounds/broken", "broken.ogg");
    EXPECT_EQ(audio->play(broken, 1, false), 0);
    // The second try must also give 0, but without a second line in the log.
    EXPECT_EQ(audio->play(broken, 1, false), 0);
    auto warnings = log.texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find((folder.path() / "broken.ogg").string()), std::string::npos)
        << warnings[0];
    EXPECT_NE(warnings[0].find("Sounds/broken"), std::string::npos);
}

TEST(SdlAudioTest_WithoutDevice, StaysSilentAndSaysSo) {
    // SDL knows no driver of this name, so opening the device fails. The fixture is not used, as
    // it would set the dummy driver; its constructor sets that again for later tests.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing_support::TempFolder folder;
    writeTone(folder.path() / "t.wav", 0.05);
    headless::CaptureLog log;
    SdlAudio audio(log);
    EXPECT_FALSE(audio.opened());
    EXPECT_EQ(audio.play({"t", "Sounds/t", folder.path() / "t.wav"}, 1, false), 0);
    ASSERT_EQ(log.texts(platform::LogLevel::Warning).size(), 1u);
    // A search from the end limited to position 0 finds the text only at the very start, so this
    // checks a prefix.
    EXPECT_EQ(log.texts(platform::LogLevel::Warning)[0].rfind("no sound: ", 0), 0u);
}

// The RMS level, in dB below full scale, of what the mixer wrote through SDL's
// disk driver (16-bit stereo) while a tone played at `volume` for a while.
double mixedLevel(const std::filesystem::path& tone, float volume,
                  const std::filesystem::path& out) {
    const char* before = std::getenv("SDL_AUDIODRIVER");
    // Copied, because the pointer from getenv may no longer hold the old value once setenv has
    // run.
    const std::string driver = before != nullptr ? before : "";
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", out.c_str(), 1);
    bool opened = false;
    {
        // The block destroys the SdlAudio, which closes the device, before the file is read and
        // the variables are put back.
        headless::CaptureLog log;
        SdlAudio audio(log);
        opened = audio.opened();
        audio.play({"Sounds/tone", "Sounds/tone", tone}, volume, false);
        SDL_Delay(400);
    }
    unsetenv("SDL_DISKAUDIOFILE");
    if (before != nullptr) {
        setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
    } else {
        unsetenv("SDL_AUDIODRIVER");
    }
    if (!opened) {
        // A real level cannot be above 0 dB, so 1 tells the caller that no device opened.
        return 1;
    }
    std::ifstream in(out, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Halving drops an odd byte at the end, should the file stop in the middle of a sample.
    std::vector<int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    // The second half: the tone plays throughout it.
    double sum = 0;
    size_t n = 0;
    // Left and right samples alternate and are averaged together, which changes nothing when both
    // carry the same tone.
    for (size_t i = samples.size() / 2; i < samples.size(); ++i, ++n) {
        sum += static_cast<double>(samples[i]) * samples[i];
    }
    // Mean square over full scale squared, hence 10 and not 20 times the logarithm. An empty or
    // silent recording gives -200, which avoids a division by zero and the logarithm of zero.
    return n > 0 && sum > 0 ? 10 * std::log10(sum / static_cast<double>(n) / (32768.0 * 32768.0))
                            : -200;
}

// Each voice plays at its own gain, however quiet: the music at a low level
// of the settings sits far below the mixer's own 128 steps, which would
// silence it or move it by several decibels.
TEST(SdlAudioTest_Volume, AVoicePlaysAtItsOwnGainInTheMixHoweverQuiet) {
    testing_support::TempFolder folder;
    writeTone(folder.path() / "tone.wav", 3);
    // The tone's own level: amplitude 8000 of 32768, a sine's RMS 3 dB below its peak.
    const double full = 20 * std::log10(8000.0 / 32768.0) - 3.0103;
    // One of 128 steps is about 0.0078, so 0.003 would round to silence and 0.012 lies at about
    // one and a half steps. At 0.0004 the tone peaks near 3 sample units and about -83 dB is
    // expected.
    for (float volume : {1.0f, 0.05f, 0.012f, 0.003f, 0.0004f}) {
        SCOPED_TRACE(volume);
        const double level = mixedLevel(folder.path() / "tone.wav", volume,
                                        folder.path() / ("out-" + std::to_string(volume)));
        ASSERT_LT(level, 0) << "no sound device";
        EXPECT_NEAR(level, full + 20 * std::log10(volume), 0.5);
    }
}

}  // namespace

TEST_F(SdlAudioTest, MusicNotDecodedYetStartsAtAnUpdateOnceDecodedWithItsLatestVolume) {
    ASSERT_TRUE(audio->opened());
    // Atomic, because the callback comes from another thread: the wait below sees it without any
    // call to update.
    std::atomic<int> decoded{0};
    // Set before the first play, since that call starts the decoding.
    audio->onDecoded = [&] { ++decoded; };
    int music = audio->play(longClip, 0.05f, true);
    int stopped = audio->play(longClip, 0.5f, true);
    ASSERT_NE(music, 0);
    EXPECT_TRUE(audio->playing(music)) << "music on its way counts as playing";
    // Both calls reach voices that have no channel yet. The volume must be remembered for the
    // start, and the stopped voice must not start at all.
    audio->setVolume(music, 1);
    audio->stop(stopped);
    ASSERT_TRUE(within2s([&] { return decoded.load() > 0; }));
    EXPECT_EQ(decoded.load(), 1) << "one track is decoded once for both voices";
    EXPECT_EQ(audio->channelOf(music), -1) << "nothing starts before the update";
    audio->update();
    int channel = audio->channelOf(music);
    ASSERT_GE(channel, 0);
    EXPECT_FLOAT_EQ(audio->gainOf(channel), 1);
    EXPECT_EQ(audio->channelOf(stopped), -1);
    // Decoded once: the same track again starts at once.
    int again = audio->play(longClip, 1, true);
    EXPECT_GE(audio->channelOf(again), 0);
}

TEST_F(SdlAudioTest, OpenedLaterMusicAskedForBeforeStartsAndOneShotsAreLetGo) {
    // Lets the fixture's device go before this test works with an SdlAudio of its own.
    audio.reset();
    // With false the constructor leaves the device closed until open is called.
    SdlAudio later(log, false);
    EXPECT_FALSE(later.opened());
    int music = later.play(longClip, 0.05f, true);
    int stopped = later.play(longClip, 0.5f, true);
    EXPECT_NE(music, 0);
    EXPECT_EQ(later.play(shortClip, 1, false), 0) << "a one-shot before the device is let go";
    EXPECT_TRUE(later.playing(music)) << "waiting music is not asked for again";
    later.setVolume(music, 1);
    later.stop(stopped);

    ASSERT_TRUE(later.open()) << SDL_GetError();
    // No update is needed here: open itself starts the music that waited.
    int channel = later.channelOf(music);
    ASSERT_GE(channel, 0);
    EXPECT_TRUE(later.playing(music));
    // A volume of -1 asks SDL_mixer for the channel's setting without changing it.
    EXPECT_EQ(Mix_Volume(channel, -1), MIX_MAX_VOLUME) << "with the volume set while it waited";
    EXPECT_EQ(later.channelOf(stopped), -1);
    EXPECT_FALSE(later.playing(stopped));
}
