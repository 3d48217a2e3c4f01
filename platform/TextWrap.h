#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The width of a run of text in some font and size, in any unit.
using MeasureText = std::function<float(std::string_view)>;

// The lines a text is drawn in: broken at its line breaks, and greedily between
// words wherever the next word would pass `width` (0 or less: no width).
// A word wider than `width` stands on a line of its own and runs past it, or,
// with `ellipsis`, is cut to what fits with "…" after it. Every host draws
// through this, so that a text breaks the same way in the window and the page.
std::vector<std::string> wrapText(std::string_view text, float width, bool ellipsis,
                                  const MeasureText& measure);

}  // namespace platform
