/*
 * Checks the names and one-line descriptions of the cats against the look each id is drawn with,
 * for ids from 0 up to kCatCount. The look is the reference: its pose, container, accessory and
 * pattern choose the words that the line for the same id has to contain. Matching is by plain
 * substring, so wording around those words can change freely. Names and lines also go into sets,
 * which shows up repeats between cats.
 */
#include "content/assetgen/CatProfiles.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/assetgen/CatArt.h"
#include "content/assetgen/Patterns.h"

namespace content::assetgen {
namespace {

TEST(CatProfilesTest, EveryCatHasANameOfItsOwn) {
    std::set<std::string> names;
    for (int id = 0; id < kCatCount; ++id) {
        const std::string name = catName(id);
        EXPECT_GE(name.size(), 3u) << id;
        // insert gives false in second when the name is already in the set, so if ids 4 and 9
        // shared one, the failure would name cat 9.
        EXPECT_TRUE(names.insert(name).second) << "cat " << id << " shares the name " << name;
    }
}

// The line is read off the picture: each pose, accessory and pattern says so in words.
TEST(CatProfilesTest, EachLineNamesWhatItsPictureShows) {
    auto poseWord = [](const CatLook& look) -> std::string {
        switch (look.pose) {
            case Pose::Sitting:
                return "sits";
            case Pose::Waving:
                return "waves";
            case Pose::Loaf:
                return "loaf";
            case Pose::Lying:
                return "lies";
            case Pose::Stretching:
                return "stretches";
            case Pose::Peeking:
                // Only a peeking cat has its container looked at; the other poses ignore it.
                switch (look.container) {
                    case Container::Box:
                        return "peeks out of a cardboard box";
                    case Container::Basket:
                        return "peeks out of a basket";
                    case Container::Mug:
                        return "peeks out of a mug";
                    case Container::Bag:
                        return "peeks out of a paper bag";
                }
                return "?";
            case Pose::Curled:
                return "curls";
        }
        return "?";
    };
    // Indexed by the accessory's enum value, so the order here must follow the enum. The space
    // after "bow" keeps a word such as "bowl" from matching.
    constexpr const char* kAccessoryWords[kAccessoryCount] = {"nothing but whiskers",
                                                              "bell",
                                                              "bow ",
                                                              "party",
                                                              "beanie",
                                                              "scarf",
                                                              "glasses",
                                                              "flower",
                                                              "bow tie",
                                                              "crown",
                                                              "bandana"};
    std::set<std::string> lines;
    for (int id = 0; id < kCatCount; ++id) {
        const CatLook look = catLook(id);
        const std::string line = catLine(id);
        // Adds the id and line to a failure below, where most checks print neither.
        SCOPED_TRACE(std::to_string(id) + ": " + line);
        EXPECT_NE(line.find(poseWord(look)), std::string::npos);
        EXPECT_NE(line.find(kAccessoryWords[static_cast<int>(look.accessory)]), std::string::npos);
        const std::string pattern = look.pattern->name;
        // Other patterns are not looked up by name.
        if (pattern == "tabby" || pattern == "calico" || pattern == "tuxedo" ||
            pattern == "spotted" || pattern == "colourpoint") {
            EXPECT_NE(line.find(pattern), std::string::npos);
        }
        EXPECT_EQ(line.find("plain"), std::string::npos) << "a solid coat without its colour";
        EXPECT_EQ(line.back(), '.');
        // A repeated line adds nothing, so a single repeat leaves the set at kCatCount - 1.
        lines.insert(line);
    }
    // Pose, pattern and accessory together differ for every id, and so do the lines.
    EXPECT_EQ(lines.size(), static_cast<size_t>(kCatCount));
}

}  // namespace
}  // namespace content::assetgen
