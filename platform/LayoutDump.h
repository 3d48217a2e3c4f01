#pragma once

#include <string>

#include "platform/Ads.h"
#include "platform/Math.h"
#include "platform/Runtime.h"

namespace platform {

// What is on the screen, for tools and tests that drive the window from
// outside: a line "scene NAME", a line "window WIDTH HEIGHT" (in the window's
// points, as input tools count them), then one tab-separated line for each UI
// element that shows at least in part, in drawing order:
//
//   path  x  y  width  height  clicks  sprite  text
//
// The box is the one around the element, in window points from the top left.
// In the path, an object with same-named siblings carries its place among
// them, e.g. "/Canvas/Scroll/Content/Card[12]/img". `clicks` counts a button's
// scene calls and listeners ("-": no button); `sprite` is the image's logical
// path ("none": an image without a picture; "-": no image); `text` is the
// label's text with tabs and line breaks as spaces ("-": none).
//
// After the elements, in window points as well: a line "safe X Y WIDTH HEIGHT",
// the part of the screen that the system leaves to the game, for each banner
// that `ads` shows a line "banner top|bottom X Y WIDTH HEIGHT", and while its
// interstitial covers the screen a line "interstitial X Y WIDTH HEIGHT" and
// one "interstitial-close X Y WIDTH HEIGHT", its close control. Last, unless
// the interstitial shows, a line "reach X Y PATH" for each button in the list
// that a press can reach: a point where a press lands on that button rather
// than on what lies over it (a prop before a hidden cat), on a banner or
// behind an open layer; the middle of its box when that will do. A button
// with no such line is covered wherever it shows.
std::string layoutDump(const Runtime& rt, Vec2 windowPoints, const AdsDisplay* ads = nullptr);

}  // namespace platform
