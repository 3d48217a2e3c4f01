// The content tables are read by index and by name all over the generator: a
// row left half set or a name that is not there would draw a wrong picture or
// none. These checks run as the tests build.

#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <string_view>

#include "content/Themes.h"
#include "content/assetgen/Patterns.h"
#include "content/assetgen/Props.h"
#include "content/assetgen/Tracks.h"
#include "game/stage/SceneNames.h"

namespace {

using content::assetgen::kProps;
using content::assetgen::propIndex;

constexpr bool set(const char* text) {
    return text != nullptr && text[0] != '\0';
}

// Whether no two rows share a name.
template <typename Rows>
constexpr bool namesDistinct(const Rows& rows) {
    for (size_t i = 0; i < std::size(rows); ++i) {
        for (size_t j = i + 1; j < std::size(rows); ++j) {
            if (std::string_view(rows[i].name) == rows[j].name) {
                return false;
            }
        }
    }
    return true;
}

constexpr bool titlesDistinct() {
    for (const content::Theme& a : content::kThemes) {
        for (const content::Theme& b : content::kThemes) {
            if (&a != &b && std::string_view(a.title) == b.title) {
                return false;
            }
        }
    }
    return true;
}

constexpr bool themesFullySet() {
    for (const content::Theme& t : content::kThemes) {
        if (!set(t.name) || !set(t.title) || t.shelves.size() == 0 || t.paint == nullptr ||
            t.props.size() == 0 || t.ground <= 0 || t.ground >= 1920) {
            return false;
        }
    }
    return true;
}

// Each theme's props are in the props table, none twice.
constexpr bool themePropsKnown() {
    for (const content::Theme& t : content::kThemes) {
        for (const char* a : t.props) {
            if (propIndex(a) < 0) {
                return false;
            }
            int seen = 0;
            for (const char* b : t.props) {
                seen += std::string_view(a) == b ? 1 : 0;
            }
            if (seen != 1) {
                return false;
            }
        }
    }
    return true;
}

// A prop that no theme lists would be drawn and shipped, but never placed.
constexpr bool everyPropPlaced() {
    for (const auto& prop : kProps) {
        bool used = false;
        for (const content::Theme& t : content::kThemes) {
            for (const char* name : t.props) {
                used = used || std::string_view(name) == prop.name;
            }
        }
        if (!used) {
            return false;
        }
    }
    return true;
}

constexpr bool themesLit() {
    for (const content::Theme& v : content::kThemes) {
        if (v.light == nullptr || !set(v.light->name) || v.light->vignette <= 0) {
            return false;
        }
        for (const content::ShadeStop& s : v.light->shade) {
            if (s.at < 0 || s.at > 1) {
                return false;
            }
        }
    }
    return true;
}

// A pattern's coats all bring a marks colour or none do, so that no cat of it is
// left with marks of the default colour.
constexpr bool patternsFullySet() {
    for (const content::assetgen::Pattern& p : content::assetgen::kPatterns) {
        if (!set(p.name) || p.coats.empty() || p.eyes.empty() || p.whiteTipChance < 0 ||
            p.whiteTipChance > 1) {
            return false;
        }
        for (const content::assetgen::Coat& c : p.coats) {
            if (!set(c.base) || (c.marks != nullptr) != (p.coats[0].marks != nullptr)) {
                return false;
            }
        }
    }
    return true;
}

constexpr size_t length(const char* text) {
    size_t n = 0;
    while (text[n] != '\0') {
        ++n;
    }
    return n;
}

constexpr bool instrumentsFullySet() {
    for (const content::assetgen::Instrument* a : content::assetgen::kInstruments) {
        if (!set(a->name) || a->voice == nullptr || a->ring <= 0) {
            return false;
        }
        for (const content::assetgen::Instrument* b : content::assetgen::kInstruments) {
            if (a != b && std::string_view(a->name) == b->name) {
                return false;
            }
        }
    }
    return true;
}

// Every part has an instrument (a pad may be left out at gain 0), the tune's
// four-bar sections fill the loop, and every drum pattern is a bar of eighths.
constexpr bool tracksFit() {
    for (const content::assetgen::Track& t : content::assetgen::kTracks) {
        if (!set(t.info.name) || t.chords.size() == 0 || !set(t.form) ||
            t.lead.instrument == nullptr || t.harmony.instrument == nullptr ||
            t.bass.instrument == nullptr || (t.pad.gain > 0 && t.pad.instrument == nullptr) ||
            static_cast<int>(length(t.form)) * 4 != t.info.bars) {
            return false;
        }
        for (const content::assetgen::Drum& d : t.drums) {
            if (d.instrument == nullptr ||
                length(d.hits) != static_cast<size_t>(2 * t.info.beatsPerBar)) {
                return false;
            }
        }
    }
    return true;
}

static_assert(namesDistinct(content::kThemes), "two themes share a name");
static_assert(titlesDistinct(), "two places share a title");
static_assert(themePropsKnown(), "a theme lists a prop that kProps lacks, or one prop twice");
static_assert(everyPropPlaced(), "a prop in kProps stands in no theme");
static_assert(namesDistinct(kProps), "two props share a name");
static_assert(patternsFullySet(), "a pattern row or one of its coats is incomplete");
static_assert(namesDistinct(content::assetgen::kPatterns), "two patterns share a name");
// The scene writer and the game agree on how many stages there are.
static_assert(content::kStageCount == game::kStageCount);

// These compare the addresses of painters, voices and lights with null, which GCC does not take
// as constant under AddressSanitizer: checked at compile time elsewhere, and as a test always.
#ifndef __SANITIZE_ADDRESS__
static_assert(themesFullySet(), "a theme row leaves a field unset or lists no shelves");
static_assert(themesLit(), "a theme's light is missing or incomplete");
static_assert(instrumentsFullySet(), "an instrument row is incomplete or shares a name");
static_assert(tracksFit(), "a track leaves a part without an instrument or does not fill its bars");
#endif

// Where a prop may stand and how a tap on it sounds come from its row alone: a row
// that leaves either out would stand anywhere, or knock whatever it is.
TEST(ContentTablesTest, EveryPropSaysWhatItIsMadeOfAndWhereItStands) {
    for (const auto& prop : kProps) {
        EXPECT_NE(prop.material, content::assetgen::Material::Unset)
            << "prop \"" << prop.name << "\" has no .material";
        EXPECT_NE(prop.stand, content::assetgen::Stand::Unset)
            << "prop \"" << prop.name << "\" has no .stand";
    }
}

TEST(ContentTablesTest, RowsThatNamePaintersVoicesOrLightsAreComplete) {
    EXPECT_TRUE(themesFullySet()) << "a theme row leaves a field unset or lists no shelves";
    EXPECT_TRUE(themesLit()) << "a theme's light is missing or incomplete";
    EXPECT_TRUE(instrumentsFullySet()) << "an instrument row is incomplete or shares a name";
    EXPECT_TRUE(tracksFit())
        << "a track leaves a part without an instrument or does not fill its bars";
}

}  // namespace
