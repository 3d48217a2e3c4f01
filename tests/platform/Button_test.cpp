/*
 * Feeds pointer events and taps into a small canvas scene and checks which button calls result.
 * The scene's onClick entry pings a probe, listeners added in code append to the same journal, and
 * comparing that journal with an expected list checks count and order together. A test must call
 * openUi first, since it loads the scene and discards the lines that loading produced; calls()
 * then empties the journal each time it is read.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/platform/RuntimeProbe.h"

namespace {

using platform::Button;
using platform::GameObject;
using platform::Image;
using platform::PointerEvent;
using platform::Vec2;
using probe::Probe;
using Kind = PointerEvent::Kind;
using Lines = std::vector<std::string>;

// A 300 x 200 "Play" button in the middle of the screen, calling its own probe,
// with a raycast image "Under" drawn before it, an inactive "Cover" after it and
// an "Other" button above it.
constexpr const char* kScene = R"({"objects": [
  {"name": "Main Camera", "position": [0, 0, -10], "components": [{"type": "Camera"}]},
  {"name": "Canvas", "rect": {"sizeDelta": [1080, 1920]}, "children": [
    {"name": "Under", "rect": {"sizeDelta": [600, 600]}, "components": [{"type": "Image"}]},
    {"name": "Play", "rect": {"sizeDelta": [300, 200]},
     "components": [{"type": "Image"}, {"type": "Probe", "tag": "play"},
                    {"type": "Button", "onClick": [
                      {"target": "/Canvas/Play", "component": "Probe", "method": "Ping"}]}]},
    {"name": "Cover", "active": false, "rect": {"sizeDelta": [100, 100]},
     "components": [{"type": "Image"}]},
    {"name": "Other", "rect": {"anchoredPosition": [0, 600], "sizeDelta": [200, 100]},
     "components": [{"type": "Image"}, {"type": "Probe", "tag": "other"},
                    {"type": "Button", "onClick": [
                      {"target": "/Canvas/Other", "component": "Probe", "method": "Ping"}]}]}]}
]})";

constexpr Vec2 kCentre{540, 960};
// Half of the 300 x 200 button is 150 x 100, so 149 and 99 lie one unit inside the corner, and 151
// below lies one unit past the right edge. That outside point still falls on Under, whose half
// width is 300.
constexpr Vec2 kInsideEdge{540 + 149, 960 + 99};
constexpr Vec2 kOutside{540 + 151, 960};
// Screen y grows downwards while anchoredPosition y grows upwards, so an offset of 600 up becomes
// 960 - 600 = 360.
constexpr Vec2 kOther{540, 960 - 600};

class ButtonTest : public probe::ProbeTest {
  public:
    ButtonTest() { world.writeScene("Ui", kScene); }

    void openUi() {
        world.open("Ui");
        world.game().step();
        probe::take();
    }
    // Looked up on each use, because reopening the scene builds new objects and a kept reference
    // would go stale.
    Button& play() { return *object("/Canvas/Play").getComponent<Button>(); }
    // What clicks did since the last call: the journal without lifecycle lines.
    Lines calls() {
        Lines out;
        for (std::string& line : probe::take()) {
            if (!line.starts_with("update") && !line.starts_with("start")) {
                out.push_back(std::move(line));
            }
        }
        return out;
    }
};

TEST_F(ButtonTest, TapClicksOnceWithSceneCallsFirst) {
    openUi();
    play().onClick.addListener([] { probe::journal().push_back("listener 1"); });
    bool added = false;
    play().onClick.addListener([&] {
        probe::journal().push_back("listener 2");
        if (!added) {
            added = true;  // waits for the next click
            play().onClick.addListener([] { probe::journal().push_back("listener 3"); });
        }
    });
    EXPECT_EQ(world.game().screenPointOf(object("/Canvas/Play")), kCentre);

    ASSERT_TRUE(world.game().tapObject("/Canvas/Play"));
    // The tap takes two frames: this step handles the press and the next one the release, which is
    // what clicks.
    world.game().step();
    EXPECT_TRUE(calls().empty());  // a press alone is no click
    world.game().step();
    EXPECT_EQ(calls(), (Lines{"ping play", "listener 1", "listener 2"}));
    world.game().advance(0.5);
    EXPECT_TRUE(calls().empty());

    world.game().tapObject("/Canvas/Play");
    world.game().advance(0.1);
    EXPECT_EQ(calls(), (Lines{"ping play", "listener 1", "listener 2", "listener 3"}));
}

TEST_F(ButtonTest, WhatMakesAClick) {
    struct Case {
        const char* what;
        std::vector<PointerEvent> down, up;  // one frame each
        std::function<void(ButtonTest&)> setup;
        int clicks;
    };
    // Builds a touch by finger 0; the mouse and second-finger rows spell out their events because
    // the id or the touch flag differs.
    auto touch = [](Kind k, Vec2 at) { return PointerEvent{k, 0, at, true}; };
    // A click needs press and release on the same button from the same pointer; where the pointer
    // went in between does not matter, as the "moved off and back" row shows. Cover is drawn after
    // Play and sits on its middle, so once active it blocks the click there unless raycastTarget
    // is off.
    const Case cases[] = {
        {"tap", {touch(Kind::Down, kCentre)}, {touch(Kind::Up, kCentre)}, nullptr, 1},
        {"tap near the edge",
         {touch(Kind::Down, kInsideEdge)},
         {touch(Kind::Up, kInsideEdge)},
         nullptr,
         1},
        {"released outside", {touch(Kind::Down, kCentre)}, {touch(Kind::Up, kOutside)}, nullptr, 0},
        {"pressed outside", {touch(Kind::Down, kOutside)}, {touch(Kind::Up, kCentre)}, nullptr, 0},
        {"pressed on another button",
         {touch(Kind::Down, kOther)},
         {touch(Kind::Up, kCentre)},
         nullptr,
         0},
        {"moved off and back",
         {touch(Kind::Down, kCentre), touch(Kind::Move, kOutside)},
         {touch(Kind::Move, kCentre), touch(Kind::Up, kCentre)},
         nullptr,
         1},
        {"cancelled", {touch(Kind::Down, kCentre)}, {touch(Kind::Cancel, kCentre)}, nullptr, 0},
        {"mouse", {{Kind::Down, -1, kCentre, false}}, {{Kind::Up, -1, kCentre, false}}, nullptr, 1},
        {"other finger released",
         {touch(Kind::Down, kCentre)},
         {{Kind::Up, 1, kCentre, true}},
         nullptr,
         0},
        {"not interactable",
         {touch(Kind::Down, kCentre)},
         {touch(Kind::Up, kCentre)},
         [](ButtonTest& t) { t.play().interactable = false; },
         0},
        {"raycast image on top",
         {touch(Kind::Down, kCentre)},
         {touch(Kind::Up, kCentre)},
         [](ButtonTest& t) { t.object("/Canvas/Cover").setActive(true); },
         0},
        {"see-through image on top",
         {touch(Kind::Down, kCentre)},
         {touch(Kind::Up, kCentre)},
         [](ButtonTest& t) {
             t.object("/Canvas/Cover").setActive(true);
             t.object("/Canvas/Cover").getComponent<Image>()->raycastTarget = false;
         },
         1},
        {"button hidden",
         {touch(Kind::Down, kCentre)},
         {touch(Kind::Up, kCentre)},
         [](ButtonTest& t) { t.object("/Canvas/Play").setActive(false); },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reopened for every case so that changes made by setup, such as interactable = false, do
        // not carry over.
        openUi();
        if (c.setup) {
            c.setup(*this);
        }
        for (const PointerEvent& e : c.down) {
            // The second argument puts presses in the coming frame and releases one frame later.
            world.game().input().queue(e, 0);
        }
        for (const PointerEvent& e : c.up) {
            world.game().input().queue(e, 1);
        }
        world.game().advance(0.1);
        // With parentheses this is a list of c.clicks copies, so 0 gives an empty list.
        EXPECT_EQ(calls(), Lines(c.clicks, "ping play"));
    }
}

TEST_F(ButtonTest, ErrorInOneCallIsLoggedAndTheNextStillRuns) {
    struct Case {
        const char* what;
        bool sceneCallThrows;
        Lines calls;
    };
    for (const Case& c : {Case{"scene call", true, {"ping play", "listener 1", "listener 2"}},
                          Case{"listener", false, {"ping play", "listener 2"}}}) {
        SCOPED_TRACE(c.what);
        openUi();
        // Cleared so that the count of one error below covers this case alone.
        world.log().clear();
        // The expected lines contain "ping play" even when this throws, so the probe writes its
        // line before it calls the hook.
        probe::hook() = [&](Probe&, std::string_view event) {
            if (c.sceneCallThrows && event == "ping") {
                throw std::runtime_error("boom");
            }
        };
        // Throws before writing its line, which is why "listener 1" is missing from the second
        // case's list.
        play().onClick.addListener([&] {
            if (!c.sceneCallThrows) {
                throw std::runtime_error("boom");
            }
            probe::journal().push_back("listener 1");
        });
        play().onClick.addListener([] { probe::journal().push_back("listener 2"); });

        world.game().tapObject("/Canvas/Play");
        world.game().advance(0.1);

        EXPECT_EQ(calls(), c.calls);
        Lines errors = world.log().texts(platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find("/Canvas/Play"), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("boom"), std::string::npos) << errors[0];
        // The hook refers to this pass's c, so it must not outlive the pass.
        probe::hook() = nullptr;
    }
}

}  // namespace
