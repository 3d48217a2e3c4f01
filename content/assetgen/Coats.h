/*
 * Constant tables of hex colour strings, one array per coat pattern and two for eyes. Each array
 * takes its length from its rows, so code can size itself with std::size, as CatProfiles.cpp does
 * for the solid coats. Looks draw their colours from a generator seeded by the id, so adding or
 * moving a row can recolour existing cats.
 */
#pragma once

// The fur colours each coat pattern draws from, and the eye colours: a coat is a
// main colour and, for patterns that have them, the colour of its marks
// (stripes, spots, patches or points). Plain data.

namespace content::assetgen {

// Both members point at string literals, which last for the whole program, so a row can be copied
// without owning anything.
struct Coat {
    const char* base = nullptr;
    const char* marks = nullptr;  // none: the pattern shades or leaves its marks
};

// Row order matters: kSolidWords in CatProfiles.cpp names these by index. Insert a word there at
// the same place, as a missing last one would compile and leave a null pointer.
inline constexpr Coat kSolidCoats[] = {
    {.base = "#F8F4EF", .marks = nullptr}, {.base = "#F5DFB8", .marks = nullptr},
    {.base = "#F2A65A", .marks = nullptr}, {.base = "#A7ABB5", .marks = nullptr},
    {.base = "#8A9BB3", .marks = nullptr}, {.base = "#3F3C45", .marks = nullptr},
    {.base = "#A0765A", .marks = nullptr}, {.base = "#CDBBC9", .marks = nullptr},
    {.base = "#D3D6DC", .marks = nullptr}, {.base = "#7A5443", .marks = nullptr},
    {.base = "#E9C89A", .marks = nullptr}, {.base = "#5B5F6B", .marks = nullptr},
};
inline constexpr Coat kTabbyCoats[] = {
    {.base = "#F4B066", .marks = "#D27427"}, {.base = "#C9A070", .marks = "#7A5234"},
    {.base = "#B8BCC4", .marks = "#676C78"}, {.base = "#F6E0BC", .marks = "#D39A5C"},
    {.base = "#DDE0E5", .marks = "#7E8592"}, {.base = "#D8B48A", .marks = "#8E6242"},
    {.base = "#F0C987", .marks = "#B8752F"},
};
inline constexpr Coat kSpottedCoats[] = {
    {.base = "#E8B866", .marks = "#7E5026"}, {.base = "#D8DADF", .marks = "#575C69"},
    {.base = "#F3EEE6", .marks = "#9A8C82"}, {.base = "#F3A457", .marks = "#9C521D"},
    {.base = "#E6CFA4", .marks = "#6E5A45"},
};
inline constexpr Coat kCalicoCoats[] = {
    {.base = "#F0A050", .marks = "#48444C"},
    {.base = "#F4D2A2", .marks = "#8D96A6"},
    {.base = "#E88F45", .marks = "#5A4A44"},
};
inline constexpr Coat kTuxedoCoats[] = {
    {.base = "#3F3B44", .marks = nullptr}, {.base = "#8C93A0", .marks = nullptr},
    {.base = "#EE9E52", .marks = nullptr}, {.base = "#8B6247", .marks = nullptr},
    {.base = "#2F2C33", .marks = nullptr}, {.base = "#B6A390", .marks = nullptr},
};
inline constexpr Coat kPointCoats[] = {
    {.base = "#F6EBD9", .marks = "#5A4034"}, {.base = "#FBF7F1", .marks = "#6F7C92"},
    {.base = "#F7EEE6", .marks = "#A896A6"}, {.base = "#FAF1E2", .marks = "#E08A4A"},
    {.base = "#F4E6D2", .marks = "#7A5443"},
};
// Some colours also appear among the tuxedo coats, such as #8B6247. That can't confuse coatWord(),
// which compares colours for solid coats only.
inline constexpr Coat kBicolourCoats[] = {
    {.base = "#F0A050", .marks = nullptr}, {.base = "#3F3B44", .marks = nullptr},
    {.base = "#9AA0AB", .marks = nullptr}, {.base = "#8B6247", .marks = nullptr},
    {.base = "#F0D3A6", .marks = nullptr}, {.base = "#6E7E98", .marks = nullptr},
};
// Here the marks are lighter than the base, the reverse of the other tables that have marks.
inline constexpr Coat kTortieCoats[] = {
    {.base = "#4A3D3D", .marks = "#E38A3C"},
    {.base = "#6B4A3A", .marks = "#E8B27A"},
    {.base = "#55505A", .marks = "#E9C08E"},
};

inline constexpr const char* kEyeColours[] = {"#8DD06B", "#F5D04E", "#F2A33A", "#7EC3F0",
                                              "#E07B3C", "#BFB05A", "#7FDCCB", "#A7D86B"};
// Colourpoints have blue eyes.
inline constexpr const char* kPointEyeColours[] = {"#7EC3F0", "#5FA8E8", "#9AD3F5"};

}  // namespace content::assetgen
