/*
 * Checks how pointer events, handed over a frame at a time, turn into the list of touches a game
 * reads. The first test feeds an Input directly through beginFrame(); the second sends a scripted
 * tap and click through a whole world to the runtime's Input. Both write the list out with
 * describe(), so that id, phase, position and order are compared in one string.
 */
#include "platform/Input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/PlatformWorld.h"

namespace {

using platform::Input;
using platform::PointerEvent;
using platform::Touch;
using platform::TouchPhase;
using Kind = PointerEvent::Kind;

// kPhases is indexed with the value of the phase, so its words must stay in the order of the
// TouchPhase enum. Positions are cut to whole numbers, so a difference in the fraction would not
// show.
std::string describe(const std::vector<Touch>& touches) {
    static const char* const kPhases[] = {"began", "moved", "stationary", "ended", "cancelled"};
    std::string out;
    for (const Touch& t : touches) {
        out += (out.empty() ? "" : ", ") + std::to_string(t.fingerId) + " " +
               kPhases[static_cast<int>(t.phase)] + " " +
               std::to_string(static_cast<int>(t.position.x)) + "," +
               std::to_string(static_cast<int>(t.position.y));
    }
    return out;
}

// The final true marks a touch; the mouse events in these tests pass false and the id -1.
PointerEvent finger(Kind kind, int id, float x, float y) {
    return {kind, id, {x, y}, true};
}

TEST(InputTest, TouchPhasesAcrossFramesInLandingOrder) {
    struct Frame {
        std::vector<PointerEvent> events;
        const char* touches;
    };
    const Frame frames[] = {
        {{finger(Kind::Down, 5, 10, 10)}, "5 began 10,10"},
        {{}, "5 stationary 10,10"},
        {{finger(Kind::Down, 2, 20, 20)}, "5 stationary 10,10, 2 began 20,20"},
        {{finger(Kind::Move, 5, 30, 30)}, "5 moved 30,30, 2 stationary 20,20"},
        {{finger(Kind::Up, 5, 35, 35)}, "5 ended 35,35, 2 stationary 20,20"},
        // The mouse is no touch; a finger landing again goes to the end of the list.
        {{{Kind::Down, -1, {1, 1}, false}, finger(Kind::Down, 5, 40, 40)},
         "2 stationary 20,20, 5 began 40,40"},
        {{finger(Kind::Cancel, 2, 20, 20), finger(Kind::Move, 5, 45, 45)},
         "2 cancelled 20,20, 5 moved 45,45"},
        // A move in the frame a finger lands keeps it as just landed.
        {{finger(Kind::Down, 9, 50, 50), finger(Kind::Move, 9, 55, 55)},
         "5 stationary 45,45, 9 began 55,55"},
        {{finger(Kind::Up, 5, 45, 45), finger(Kind::Up, 9, 55, 55)},
         "5 ended 45,45, 9 ended 55,55"},
        {{}, ""},
    };
    // One Input serves all frames, as each line builds on the one before. Finger 5 is still listed
    // in frame 5, where it ends, and is dropped before it lands again in frame 6, behind finger 2.
    Input input;
    int n = 0;
    for (const Frame& f : frames) {
        SCOPED_TRACE("frame " + std::to_string(++n));
        input.beginFrame(f.events);
        EXPECT_EQ(describe(input.touches()), f.touches);
        EXPECT_EQ(input.touchCount(), static_cast<int>(input.touches().size()));
    }
}

// Scripted input reaches the runtime's touch list one frame at a time; the
// mouse never shows there.
TEST(InputTest, HeadlessTapIsATouchAndAClickIsNot) {
    testing_support::PlatformWorld world;
    const platform::Input& input = world.runtime().input();

    // A tap presses in one frame and releases in the next, so the list is empty at the third step.
    world.game().input().tap({100, 200}, 3);
    world.game().step();
    EXPECT_EQ(describe(input.touches()), "3 began 100,200");
    world.game().step();
    EXPECT_EQ(describe(input.touches()), "3 ended 100,200");
    world.game().step();
    EXPECT_EQ(describe(input.touches()), "");

    world.game().input().click({100, 200});
    world.game().input().queue({Kind::Move, -1, {110, 210}, false}, 1);
    for (int i = 0; i < 3; ++i) {
        world.game().step();
        EXPECT_EQ(input.touchCount(), 0) << "frame " << i;
    }
    // The mouse events were used up in those three steps, so the zero counts do not come from
    // input still waiting.
    EXPECT_TRUE(world.game().input().idle());
}

}  // namespace
