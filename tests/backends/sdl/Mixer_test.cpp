/*
 * Loads the system's mixer library twice, expecting the same object with a function resolved in
 * it, then expects a missing library to give null and a message naming it.
 */
#include "backends/sdl/Mixer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MixerTest, TheSystemsLibraryLoadsOnceAndALibraryNotThereIsNamed) {
    std::string why;
    const sdl::Mixer* mixer = sdl::Mixer::load(sdl::Mixer::libraryNames(), why);
    ASSERT_NE(mixer, nullptr) << why;
    EXPECT_EQ(sdl::Mixer::load(sdl::Mixer::libraryNames(), why), mixer) << "loaded once, kept";
    EXPECT_NE(mixer->PlayChannelTimed, nullptr);

    EXPECT_EQ(sdl::Mixer::load({"libwh-no-such-mixer.so.0"}, why), nullptr);
    EXPECT_NE(why.find("libwh-no-such-mixer.so.0"), std::string::npos) << why;
}

}  // namespace
