/*
 * Gives a cat id a name and a one-sentence description, both worked out from the id on each call
 * with nothing stored. The name is plain arithmetic: the id picks one pair from two syllable
 * tables. The sentence starts from the look that catLook() returns; small lookups turn its eyes,
 * coat, pose and accessory into phrases, and catLine() joins them in a fixed order. Each phrase is
 * worded for its slot, so reread the whole sentence after changing one.
 */
#include "content/assetgen/CatProfiles.h"

#include <array>
#include <cstring>
#include <iterator>

#include "content/assetgen/CatArt.h"
#include "content/assetgen/Coats.h"
#include "content/assetgen/Patterns.h"

namespace content::assetgen {

namespace {

// 24 x 24 pairs cover the 521 ids; the stride walks the pairs so that neighbouring ids
// differ in both halves.
constexpr std::array<const char*, 24> kHeads = {
    "Mo", "Bis", "Pep", "Whis", "Tof", "Mar", "Lu", "Pip", "Noo", "Zig", "Bo",  "Ki",
    "Sa", "Fi",  "Clo", "Nu",   "Tu",  "Pum", "Ju", "Wil", "Ro",  "Dai", "Hal", "Ol"};
constexpr std::array<const char*, 24> kTails = {
    "chi", "cuit", "per", "ker", "fee", "bles", "na",  "sy",  "dle", "gy", "ba",  "to",
    "ri",  "zzle", "bo",  "mi",  "kin", "ffle", "sie", "ley", "ru",  "va", "nty", "lo"};
// No first syllable is the beginning of another, so two different pairs can't spell the same name.
// Keep that when editing kHeads: the static_assert checks only the number of pairs.
constexpr int kPairs = static_cast<int>(kHeads.size() * kTails.size());
constexpr int kStride = 25;  // coprime with 576, so id -> pair is one to one
static_assert(kPairs >= kCatCount);

// The solid coats' colours, in the order of kSolidCoats.
constexpr std::array<const char*, std::size(kSolidCoats)> kSolidWords = {
    "snow-white", "cream", "ginger", "grey",      "blue-grey", "black",
    "cinnamon",   "lilac", "silver", "chocolate", "fawn",      "slate"};

// The look must have its pattern set; a default CatLook holds a null one.
const char* coatWord(const CatLook& look) {
    const char* pattern = look.pattern->name;
    if (std::strcmp(pattern, "solid") == 0) {
        for (size_t i = 0; i < std::size(kSolidCoats); ++i) {
            // The comparison is exact, so a coat gets its word only if its channels equal what
            // hex() gives for a row. A shaded or mixed colour falls through to "plain".
            if (hex(kSolidCoats[i].base).r == look.coat.r &&
                hex(kSolidCoats[i].base).g == look.coat.g &&
                hex(kSolidCoats[i].base).b == look.coat.b) {
                return kSolidWords[i];
            }
        }
        return "plain";
    }
    if (std::strcmp(pattern, "bicolour") == 0) {
        return "two-tone";
    }
    if (std::strcmp(pattern, "tortie") == 0) {
        return "tortoiseshell";
    }
    return pattern;  // tabby, calico, colourpoint, spotted, tuxedo
}

const char* moodWord(EyeStyle eyes) {
    // There is no default case, so a compiler that checks enum switches can report a style added
    // without a word.
    switch (eyes) {
        case EyeStyle::Round:
            return "curious";
        case EyeStyle::Happy:
            return "cheerful";
        case EyeStyle::Wink:
            return "cheeky";
        case EyeStyle::Sleepy:
            return "sleepy";
        case EyeStyle::Sparkle:
            return "starry-eyed";
    }
    return "curious";
}

const char* containerWord(Container c) {
    switch (c) {
        case Container::Box:
            return "a cardboard box";
        case Container::Basket:
            return "a basket";
        case Container::Mug:
            return "a mug far too small";
        case Container::Bag:
            return "a paper bag";
    }
    return "a box";
}

// Completes "cat who", so each phrase opens with a verb. It returns a string because peeking
// appends its container, which no other pose mentions.
std::string poseWords(const CatLook& look) {
    switch (look.pose) {
        case Pose::Sitting:
            return "sits up straight for every visitor";
        case Pose::Waving:
            return "waves a paw at whoever walks by";
        case Pose::Loaf:
            return "folds into a perfect loaf";
        case Pose::Lying:
            return "lies about the whole afternoon";
        case Pose::Stretching:
            return "stretches long before every nap";
        case Pose::Peeking:
            return std::string("peeks out of ") + containerWord(look.container);
        case Pose::Curled:
            return "curls up tight wherever it is warm";
    }
    return "sits and watches";
}

// Comes after the pose phrase and a comma, and catLine() adds the full stop.
const char* accessoryWords(Accessory a) {
    switch (a) {
        case Accessory::None:
            return "wearing nothing but whiskers";
        case Accessory::CollarBell:
            return "jingling the bell on its collar";
        case Accessory::Bow:
            return "with a bow for no occasion at all";
        case Accessory::PartyHat:
            return "ready for a party in a paper hat";
        case Accessory::Beanie:
            return "snug in a knitted beanie";
        case Accessory::Scarf:
            return "wrapped in its favourite scarf";
        case Accessory::Glasses:
            return "peering through round glasses";
        case Accessory::Flower:
            return "with a flower tucked behind one ear";
        case Accessory::BowTie:
            return "never without its bow tie";
        case Accessory::Crown:
            return "ruling the room from under a crown";
        case Accessory::Bandana:
            return "with a bandana, set for adventure";
    }
    return "";
}

}  // namespace

std::string catName(int id) {
    // Id 1 gives 25, so head 25 / 24 = 1 and tail 25 % 24 = 1: "Biscuit". Id 24 gives 600 % 576 =
    // 24: "Bischi". A negative id would stay negative through % and become a huge index in the
    // casts.
    const int pair = (id * kStride) % kPairs;
    const int n = static_cast<int>(kTails.size());
    return std::string(kHeads[static_cast<size_t>(pair / n)]) +
           kTails[static_cast<size_t>(pair % n)];
}

std::string catLine(int id) {
    const CatLook look = catLook(id);
    std::string mood = moodWord(look.eyes);
    // The article depends on the mood because that word follows it directly. If another word is
    // put first, test that one instead.
    const char* article =
        (mood[0] == 'a' || mood[0] == 'e' || mood[0] == 'i' || mood[0] == 'o' || mood[0] == 'u')
            ? "An "
            : "A ";
    return article + mood + " " + coatWord(look) + " cat who " + poseWords(look) + ", " +
           accessoryWords(look.accessory) + ".";
}

}  // namespace content::assetgen
