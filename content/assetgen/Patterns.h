#pragma once

// The coat patterns, one row each: the coats a cat of the pattern draws its
// colours from, which colour each part of it takes, and the painters that lay
// the pattern's marks over each kind of part. A cat's pattern is the row at
// its id's remainder by the table's size.

#include <cairo.h>

#include <iterator>
#include <span>

#include "content/assetgen/CatArt.h"
#include "content/assetgen/CatParts.h"
#include "content/assetgen/Coats.h"
#include "content/assetgen/Random.h"

namespace content::assetgen {

// The colours of a cat's look a pattern row names.
enum class Tone { Coat, Second, Third, White };

const Color& toneOf(const CatLook& look, Tone tone);

// Each paints inside the part's clip; none leaves the part its base colour.
using HeadPainter = void (*)(cairo_t* cr, const CatLook& look, Rng& rng);  // in the head's frame
using BodyPainter = void (*)(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
using LegPainter = void (*)(cairo_t* cr, const CatLook& look, const Part& part);  // in its frame
using TailPainter = void (*)(cairo_t* cr, const CatLook& look, const Part& part);
using EarPainter = void (*)(cairo_t* cr, const CatLook& look, const Part& part);

struct Pattern {
    const char* name = nullptr;
    std::span<const Coat> coats;
    Tone marks = Tone::Second;  // the look's colour a coat's marks colour becomes
    double shade = 0;           // with no marks colour: marks are the coat this much darker
    std::span<const char* const> eyes;
    bool oddEyes = false;  // now and then one blue eye and one gold
    // The base colour of the head, body and legs, of the tail and of the ears.
    Tone base = Tone::Coat;
    Tone tail = Tone::Coat;
    Tone ears = Tone::Coat;
    Tone muzzle = Tone::Coat;  // what the nose and blush stand out against
    Tone lid = Tone::Coat;     // a sleepy eye's lid,
    double lidMix = 0;         // mixed this much with the coat
    double whiteTipChance = 0;
    HeadPainter paintHead = nullptr;
    BodyPainter paintBody = nullptr;
    LegPainter paintLeg = nullptr;
    TailPainter paintTail = nullptr;
    EarPainter paintEar = nullptr;
};

void tabbyHead(cairo_t* cr, const CatLook& look, Rng& rng);
void tabbyBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void tabbyLeg(cairo_t* cr, const CatLook& look, const Part& part);
void tabbyTail(cairo_t* cr, const CatLook& look, const Part& part);
void spottedHead(cairo_t* cr, const CatLook& look, Rng& rng);
void spottedBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void spottedLeg(cairo_t* cr, const CatLook& look, const Part& part);
void spottedTail(cairo_t* cr, const CatLook& look, const Part& part);
void calicoHead(cairo_t* cr, const CatLook& look, Rng& rng);
void calicoBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void calicoTail(cairo_t* cr, const CatLook& look, const Part& part);
void calicoEar(cairo_t* cr, const CatLook& look, const Part& part);
void tuxedoHead(cairo_t* cr, const CatLook& look, Rng& rng);
void tuxedoBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void pointHead(cairo_t* cr, const CatLook& look, Rng& rng);
void pointBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void pointLeg(cairo_t* cr, const CatLook& look, const Part& part);
void bicolourHead(cairo_t* cr, const CatLook& look, Rng& rng);
void bicolourBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void tortieHead(cairo_t* cr, const CatLook& look, Rng& rng);
void tortieBody(cairo_t* cr, const CatLook& look, const Part& part, Rng& rng);
void tortieLeg(cairo_t* cr, const CatLook& look, const Part& part);
void tortieTail(cairo_t* cr, const CatLook& look, const Part& part);
void tortieEar(cairo_t* cr, const CatLook& look, const Part& part);
// White socks on every leg, or on the paws alone.
void whiteLeg(cairo_t* cr, const CatLook& look, const Part& part);
void whitePaw(cairo_t* cr, const CatLook& look, const Part& part);

// In the order the ids' remainders take them.
inline constexpr Pattern kPatterns[] = {
    {.name = "tabby",
     .coats = kTabbyCoats,
     .marks = Tone::Second,
     .shade = 0,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::Coat,
     .tail = Tone::Coat,
     .ears = Tone::Coat,
     .muzzle = Tone::Coat,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0.08,
     .paintHead = tabbyHead,
     .paintBody = tabbyBody,
     .paintLeg = tabbyLeg,
     .paintTail = tabbyTail,
     .paintEar = nullptr},
    // White with patches of the coat and of a dark third colour; the tail is coloured to its tip.
    {.name = "calico",
     .coats = kCalicoCoats,
     .marks = Tone::Third,
     .shade = 0,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::White,
     .tail = Tone::Coat,
     .ears = Tone::White,
     .muzzle = Tone::White,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0,
     .paintHead = calicoHead,
     .paintBody = calicoBody,
     .paintLeg = whitePaw,
     .paintTail = calicoTail,
     .paintEar = calicoEar},
    {.name = "solid",
     .coats = kSolidCoats,
     .marks = Tone::Second,
     .shade = 0.2,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::Coat,
     .tail = Tone::Coat,
     .ears = Tone::Coat,
     .muzzle = Tone::Coat,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0.08,
     .paintHead = nullptr,
     .paintBody = nullptr,
     .paintLeg = nullptr,
     .paintTail = nullptr,
     .paintEar = nullptr},
    // A pale coat with darker points: face, ears, legs and tail.
    {.name = "colourpoint",
     .coats = kPointCoats,
     .marks = Tone::Second,
     .shade = 0,
     .eyes = kPointEyeColours,
     .oddEyes = false,
     .base = Tone::Coat,
     .tail = Tone::Second,
     .ears = Tone::Second,
     .muzzle = Tone::Coat,
     .lid = Tone::Second,
     .lidMix = 0.3,
     .whiteTipChance = 0.08,
     .paintHead = pointHead,
     .paintBody = pointBody,
     .paintLeg = pointLeg,
     .paintTail = nullptr,
     .paintEar = nullptr},
    {.name = "spotted",
     .coats = kSpottedCoats,
     .marks = Tone::Second,
     .shade = 0,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::Coat,
     .tail = Tone::Coat,
     .ears = Tone::Coat,
     .muzzle = Tone::Coat,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0.08,
     .paintHead = spottedHead,
     .paintBody = spottedBody,
     .paintLeg = spottedLeg,
     .paintTail = spottedTail,
     .paintEar = nullptr},
    // White with the coat over the top of the head and in patches; tail and ears in the coat.
    {.name = "bicolour",
     .coats = kBicolourCoats,
     .marks = Tone::Second,
     .shade = 0,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::White,
     .tail = Tone::Coat,
     .ears = Tone::Coat,
     .muzzle = Tone::White,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0,
     .paintHead = bicolourHead,
     .paintBody = bicolourBody,
     .paintLeg = whitePaw,
     .paintTail = nullptr,
     .paintEar = nullptr},
    // The coat with a white muzzle, bib and socks; often a white tail tip too.
    {.name = "tuxedo",
     .coats = kTuxedoCoats,
     .marks = Tone::Second,
     .shade = 0,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::Coat,
     .tail = Tone::Coat,
     .ears = Tone::Coat,
     .muzzle = Tone::White,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0.6,
     .paintHead = tuxedoHead,
     .paintBody = tuxedoBody,
     .paintLeg = whiteLeg,
     .paintTail = nullptr,
     .paintEar = nullptr},
    {.name = "tortie",
     .coats = kTortieCoats,
     .marks = Tone::Second,
     .shade = 0,
     .eyes = kEyeColours,
     .oddEyes = true,
     .base = Tone::Coat,
     .tail = Tone::Coat,
     .ears = Tone::Coat,
     .muzzle = Tone::Coat,
     .lid = Tone::Coat,
     .lidMix = 0,
     .whiteTipChance = 0.08,
     .paintHead = tortieHead,
     .paintBody = tortieBody,
     .paintLeg = tortieLeg,
     .paintTail = tortieTail,
     .paintEar = tortieEar},
};

inline constexpr int kPatternCount = static_cast<int>(std::size(kPatterns));

}  // namespace content::assetgen
