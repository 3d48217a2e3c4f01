#pragma once

// Who each cat is, for the album: a name (no two alike) and a one-line personality read off the
// cat's look (its coat, pattern, pose, accessory and eyes), so the line fits the picture.

#include <string>

namespace content::assetgen {

// The name of cat `id` (0 to kCatCount - 1): two syllables, a different pair for every id.
std::string catName(int id);

// A line about cat `id` that fits its picture: "A sleepy ginger cat who folds into a loaf,
// never without its bow tie."
std::string catLine(int id);

}  // namespace content::assetgen
