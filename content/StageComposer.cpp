#include "content/StageComposer.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

#include "content/Cover.h"
#include "content/assetgen/Canvas.h"
#include "content/assetgen/CatArt.h"
#include "content/assetgen/Masks.h"
#include "content/assetgen/Props.h"
#include "content/assetgen/Random.h"
#include "content/assetgen/StageArt.h"

namespace content {
namespace {

using assetgen::kPropCount;
using assetgen::kProps;
using assetgen::Rng;
using assetgen::Stand;

// The masks are drawn small: enough to judge cover, cheap to draw.
constexpr int kCatMaskSize = 96;
constexpr double kPropMaskScale = 0.5;
// Finer ones for the last look at a finished stage: the small ones may miss a
// few hundredths of what covers a cat, in its thin parts and at its edges.
constexpr int kFineCatMaskSize = 192;
constexpr double kFinePropMaskScale = 0.8;
// What that look asks of every cat: a margin over the content check's quarter
// in sight and part of the face.
constexpr float kLeastInSight = 0.28f, kLeastFaceInSight = 0.35f;
// Picture units to scene units for a prop at depth 1.
constexpr float kPropScale = 0.5f;

// The stage's picture, painted small, gives the colour of what a cat sits on.
constexpr int kSampleStep = 8;
constexpr int kPictureWidth = 1080, kPictureHeight = 1920;
// Of what shows of a cat, the share where a tap reaches it rather than a cat
// drawn over it: nearly all.
constexpr float kLeastTapShare = 0.92f;
// What a cat that finds no such place may settle for: still above what the
// content check asks of every cat.
constexpr float kLastResortTapShare = 0.9f;

// The question bar, which no cat may sit under.
constexpr float kTopLimit = 670;
// Where the stage's buttons stand over the picture on any screen, wherever the
// player puts them (at the top, or at the bottom for either hand), with a
// margin: what lies under them neither shows nor takes a tap.
struct Box {
    float x0, y0, x1, y1;
};
constexpr Box kControls[] = {
    {-540, 525, -90, 960},     // home and pause at the top
    {360, 525, 540, 960},      // hint at the top
    {-540, -1060, -90, -765},  // at the bottom: home and pause, or the left hand's hint
    {90, -1060, 540, -765},    // the hint, or the left hand's home and pause
};
// The picture's side edges, where a phone's view ends: a wider screen shows
// more past them, never less.
constexpr float kSideEdge = 540;
// How far from the middle a cat cut by the bottom edge sits: the buttons may
// stand in both bottom corners, and what shows of it lies there.
constexpr float kCutReach = 130;
// A cat that looks for a place matching its coat looks at this many (on the
// easiest stage, and on the hardest), and takes the best when its colour is
// this near the coat's (a distance in RGB, 0 to 1 a channel).
constexpr int kMatchChoicesEasy = 16, kMatchChoicesHard = 64;
constexpr float kNearCoat = 0.25f;
// A cat peeking from an opening: how much of it the opening covers, aimed at
// and at least and at most, and the least share of its face left in sight.
// The most leaves a margin over the quarter the content check asks to see.
constexpr float kPeekAim = 0.62f, kPeekLeast = 0.42f, kPeekMost = 0.69f, kPeekFace = 0.6f;
// What any cat may have covered at most, as the composer's small masks measure
// it: the content check's finer measure on the full pictures may find a few
// hundredths more, and asks for a quarter in sight.
constexpr float kMostCover = 0.7f;
// A cat in one of the picture's openings: its size at the depth of the wall,
// how much of its face the opening must span, and how little of it below its
// chin may show (the front picture hides the rest).
constexpr float kWallDepth = 0.6f, kHeadWidth = 0.62f, kBelowChinShows = 0.04f;
// A prop hides at most this many peeking cats, so that a place shows its
// openings rather than one of them over and over.
constexpr int kPeekUses = 3;
// The lowest a prop's foot may stand: just above the bottom edge of the screen.
constexpr float floorBottom = -930;
// The picture's bottom edge, where the view that shows it ends.
constexpr float kBottomEdge = -960;

struct Pictures {
    std::map<int32_t, Mask> cats;
    std::map<int32_t, Face> faces;
    std::vector<Mask> props;
    std::map<int32_t, Mask> fineCats;
    std::map<int, Mask> fineProps;

    const Mask& fineCat(int32_t id) {
        auto it = fineCats.find(id);
        if (it == fineCats.end()) {
            it = fineCats.emplace(id, assetgen::catMask(id, kFineCatMaskSize)).first;
        }
        return it->second;
    }
    const Mask& fineProp(int index) {
        auto it = fineProps.find(index);
        if (it == fineProps.end()) {
            it = fineProps.emplace(index, assetgen::propMask(index, kFinePropMaskScale)).first;
        }
        return it->second;
    }

    const Mask& cat(int32_t id) {
        auto it = cats.find(id);
        if (it == cats.end()) {
            it = cats.emplace(id, assetgen::catMask(id, kCatMaskSize)).first;
            faces.emplace(id, assetgen::catFace(id));
        }
        return it->second;
    }
};

Pictures& pictures() {
    static Pictures p = [] {
        Pictures q;
        for (size_t i = 0; i < kPropCount; ++i) {
            q.props.push_back(assetgen::propMask(static_cast<int>(i), kPropMaskScale));
        }
        return q;
    }();
    return p;
}

float canvasY(float pictureRow) {
    return 960 - pictureRow;
}
float canvasX(float pictureColumn) {
    return pictureColumn - 540;
}

Tint times(Tint a, Tint b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b};
}

float mix(float a, float b, float t) {
    return a + (b - a) * t;
}

// How hard the stage hides its cats, 0 to 1: its row's band, and later rows of
// a band harder than earlier ones, so that difficulty grows with the stage number.
float hardnessOf(int32_t stage) {
    const Difficulty band = stageTheme(stage).difficulty;
    int before = 0, count = 0;
    for (int n = 1; n <= kStageCount; ++n) {
        if (stageTheme(n).difficulty == band) {
            before += n < stage ? 1 : 0;
            ++count;
        }
    }
    const float within = count > 1 ? static_cast<float>(before) / static_cast<float>(count - 1) : 0;
    const float base = band == Difficulty::Easy ? 0.0f : band == Difficulty::Medium ? 0.36f : 0.72f;
    return base + 0.28f * within;
}

// What a stage of hardness t asks of its hiding, every bound with a margin over
// what the content check demands (a quarter in sight, a part of the face).
struct Hiding {
    float catScale;     // of the depth's size
    float aimCover;     // what a hiding place aims to cover
    float leastCover;   // what it must cover to count
    float mostCover;    // what it may cover at most
    float leastFace;    // the share of the face it leaves in sight
    float blend;        // the chance that a cat's coat takes its surface's colour
    float exactBlend;   // how much of the surface's lightness, beside its hue, such a coat takes
    float hardness;     // the stage's, 0 to 1
    float cut;          // the chance that a cat in the front row shows only above the bottom edge
    float side;         // the chance that a cat on the floor peeks in past a side edge
    float peek;         // the chance that a cat peeks from behind or inside an opening
    float match;        // the chance that a cat looks for where the picture is near its coat
    int matchChoices;   // how many places such a cat looks at
    int inScene;        // cats peeking from the painted scene's openings, where it has them
    bool twoInAWindow;  // two of them may share a window, one in each pane
    int behind;         // props behind the cats, about
    size_t props;       // props in all, at most
    bool secondPlace;   // a cat that its first hiding place covers too little gets a second

    explicit Hiding(float t)
        : catScale(mix(1.0f, 0.76f, t)),
          aimCover(mix(0.32f, 0.62f, t)),
          leastCover(mix(0.2f, 0.32f, t)),
          mostCover(mix(0.55f, 0.68f, t)),
          leastFace(mix(0.6f, 0.4f, t)),
          blend(mix(0.12f, 0.6f, t)),
          exactBlend(mix(0.0f, 1.0f, t)),
          hardness(t),
          cut(mix(0.06f, 0.25f, t)),
          side(mix(0.04f, 0.2f, t)),
          peek(mix(0.12f, 0.5f, t)),
          match(mix(0.15f, 1.0f, t)),
          matchChoices(static_cast<int>(std::lround(mix(kMatchChoicesEasy, kMatchChoicesHard, t)))),
          inScene(static_cast<int>(std::lround(mix(0.5f, 4.0f, t)))),
          twoInAWindow(t > 0.6f),
          behind(static_cast<int>(std::lround(mix(14, 22, t)))),
          props(static_cast<size_t>(std::lround(mix(42, 56, t)))),
          secondPlace(t > 0.3f) {}
};

struct Composer {
    int32_t stage;
    StageLook look;
    Hiding hiding;
    Rng rng;
    Pictures& pics = pictures();
    std::vector<int> choice;    // the props of the theme
    std::vector<int> openings;  // those of them a cat peeks from
    std::vector<int> surface;   // per cat: the surface it stands on
    Composition out;
    std::vector<Placed> catPlaced;
    std::vector<Placed> frontPlaced;
    // The least share of what shows of a cat that a tap on it must reach.
    float tapFloor = kLeastTapShare;
    std::vector<int> used = std::vector<int>(kPropCount, 0);  // hiding places, by prop
    std::optional<assetgen::Picture> painted;
    // The picture's openings, and what stands in front of them, over the whole picture.
    const assetgen::StageFront& scene;
    const Placed frontLayer = Placed::upright(&scene.front, 0, 0, kPictureWidth, kPictureHeight);
    // What lies past the picture's bottom edge never shows.
    const Placed below = Placed::upright(nullptr, 0, kBottomEdge - 1000, 4000, 2000);
    // The picture's side edges and the stage's buttons: what they cut off a cat never shows.
    std::vector<Placed> edges = [this] {
        std::vector<Placed> e{below, Placed::upright(nullptr, -kSideEdge - 1000, 0, 2000, 4000),
                              Placed::upright(nullptr, kSideEdge + 1000, 0, 2000, 4000)};
        for (const Box& b : kControls) {
            e.push_back(Placed::upright(nullptr, (b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2, b.x1 - b.x0,
                                        b.y1 - b.y0));
        }
        return e;
    }();

    // `attempt` draws the stage anew when an earlier attempt left a cat unfair.
    Composer(int32_t s, const std::vector<int32_t>& ids, int attempt,
             const assetgen::StageFront& front)
        : stage(s),
          look(stageLook(s)),
          hiding(hardnessOf(s)),
          rng(static_cast<uint64_t>(s) * 7919u + 17u + static_cast<uint64_t>(attempt) * 104729u),
          scene(front) {
        out.look = look;
        out.hardness = hardnessOf(s);
        const Theme& theme = kThemes[look.theme];
        for (const char* name : theme.props) {
            const int prop = assetgen::propIndex(name);
            if (prop < 0) {
                throw std::runtime_error(std::string("theme \"") + theme.name + "\" lists prop \"" +
                                         name + "\", which the props table lacks");
            }
            choice.push_back(prop);
            if (kProps[static_cast<size_t>(prop)].opening) {
                openings.push_back(prop);
            }
        }
        placeCats(ids);
    }

    Placed placedCat(const PlacedCat& c) {
        const float size = kCatSize * c.scale;
        return Placed::turned(&pics.cat(c.id), c.x, c.y, size, size, c.rotation);
    }
    Placed placedProp(const PlacedProp& p) const {
        return Placed::upright(&pics.props[static_cast<size_t>(p.prop)], p.x, p.y, p.w, p.h);
    }

    // Whether a new cat on the surface at row `row`, with those placed so far, leaves each of
    // them enough in sight: nearer cats draw over farther ones.
    bool catsStayInSight(const std::vector<std::pair<PlacedCat, int>>& placed, const PlacedCat& c,
                         float row) {
        const Placed mine = placedCat(c);
        std::vector<Placed> overMine;
        for (const auto& [other, si] : placed) {
            const Placed theirs = placedCat(other);
            if (!touches(mine, theirs)) {
                continue;
            }
            // A cat in an opening has the place to itself.
            if (si < 0 || other.inOpening) {
                return false;
            }
            const float otherRow = look.surfaces[static_cast<size_t>(si)].y;
            // The edge hides enough of a cut cat: no other cat comes near it.
            if (c.cut || other.cut || c.side || other.side) {
                return false;
            }
            // A tap on a cat's middle must reach it: the cat drawn later takes taps first.
            if (otherRow > row) {
                if (covers(theirs, c.x, c.y)) {
                    return false;
                }
                overMine.push_back(theirs);
                continue;
            }
            if (covers(mine, other.x, other.y)) {
                return false;
            }
            std::vector<Placed> overTheirs{mine};
            for (const auto& [third, tsi] : placed) {
                if (tsi >= 0 && look.surfaces[static_cast<size_t>(tsi)].y > otherRow) {
                    overTheirs.push_back(placedCat(third));
                }
            }
            if (!fairAmong(theirs, other.id, overTheirs)) {
                return false;
            }
        }
        return fairAmong(mine, c.id, overMine);
    }

    // Other cats alone leave a cat mostly in sight, its face too, and mostly tappable.
    bool fairAmong(const Placed& cat, int32_t id, const std::vector<Placed>& over) {
        std::vector<Placed> taps = over;
        for (Placed& t : taps) {
            t.mask = nullptr;
        }
        const Cover cv = measure(cat, pics.faces.at(id), over, taps, 24);
        return 1 - cv.covered >= 0.6f && cv.faceVisible >= 0.8f && cv.tapShare >= tapFloor;
    }

    // A place for cat `id` in one of the picture's openings, not one whose window
    // or tree another cat already took (`usedBoxes`): its head and ears in sight,
    // its face within the opening, what is below its chin behind the front picture.
    std::optional<PlacedCat> inOpening(int32_t id,
                                       const std::vector<std::pair<PlacedCat, int>>& placed,
                                       std::vector<size_t>& usedBoxes) {
        const std::vector<assetgen::Opening>& all = scene.openings;
        if (all.empty()) {
            return std::nullopt;
        }
        // A cat that brings its own box or basket peeks from that.
        if (assetgen::catLook(id).pose == assetgen::Pose::Peeking) {
            return std::nullopt;
        }
        pics.cat(id);
        const Face& face = pics.faces.at(id);
        const auto boxOf = [&](size_t k) {
            size_t first = k;
            while (first > 0 && all[first - 1].bx0 == all[k].bx0 &&
                   all[first - 1].by0 == all[k].by0) {
                --first;
            }
            return first;
        };
        std::optional<PlacedCat> best;
        float bestScore = -1;
        size_t bestBox = 0;
        for (int attempt = 0; attempt < 120; ++attempt) {
            const size_t k = static_cast<size_t>(rng.below(static_cast<int>(all.size())));
            const assetgen::Opening& o = all[k];
            // A hard place may show a cat in each of a window's panes.
            const size_t taken = hiding.twoInAWindow ? k : boxOf(k);
            if (std::find(usedBoxes.begin(), usedBoxes.end(), taken) != usedBoxes.end()) {
                continue;
            }
            const float want =
                kCatSize * kWallDepth * hiding.catScale * static_cast<float>(rng.range(0.93, 1.07));
            const float room = static_cast<float>(o.x1 - o.x0) / kHeadWidth;
            const float size = std::min(want, room);
            if (size < want * 0.7f) {
                continue;
            }
            // Picture units, y down: the face's middle across the opening, the chin on its edge.
            const float px = static_cast<float>(
                rng.range(o.x0 + size * kHeadWidth / 2, o.x1 - size * kHeadWidth / 2 + 1e-3));
            const float chinAt = static_cast<float>(rng.range(face.v + face.rv * 0.9, 0.72));
            const float top = static_cast<float>(o.chin) - chinAt * size;
            const float left = px - (face.u - 0.5f) * size - size / 2;
            if (left < o.bx0 || left + size > o.bx1 || top < o.by0 || top + size > o.by1) {
                continue;
            }
            PlacedCat c;
            c.id = id;
            c.x = canvasX(left + size / 2);
            c.y = canvasY(top + size / 2);
            c.scale = size / kCatSize;
            c.tint = look.light->cat;
            c.peeking = true;
            c.inOpening = true;
            if (c.y + size / 2 > kTopLimit || c.x - size / 2 < -535 || c.x + size / 2 > 535) {
                continue;
            }
            const Placed mine = placedCat(c);
            bool apart = true;
            for (const auto& [other, si] : placed) {
                apart = apart && !touches(mine, placedCat(other));
            }
            if (!apart) {
                continue;
            }
            std::vector<Placed> over = edges;
            over.push_back(frontLayer);
            const Cover cv = measure(mine, face, over, {}, 36);
            if (cv.covered < kPeekLeast || cv.covered > kPeekMost || cv.faceVisible < kPeekFace ||
                belowChinShows(mine, canvasY(static_cast<float>(o.chin))) > kBelowChinShows) {
                continue;
            }
            const float score = 1 - std::abs(cv.covered - kPeekAim) + 0.3f * cv.faceVisible;
            if (score > bestScore) {
                best = c;
                bestScore = score;
                bestBox = hiding.twoInAWindow ? k : boxOf(k);
            }
        }
        if (best) {
            usedBoxes.push_back(bestBox);
        }
        return best;
    }

    // Of a cat's picture below the row `chin` (canvas units), the share that the
    // front picture leaves in sight.
    float belowChinShows(const Placed& cat, float chin) const {
        constexpr int kGrid = 32;
        int below = 0, shows = 0;
        for (int j = 0; j < kGrid; ++j) {
            for (int i = 0; i < kGrid; ++i) {
                const float u = (static_cast<float>(i) + 0.5f) / kGrid;
                const float v = (static_cast<float>(j) + 0.5f) / kGrid;
                const float x = cat.worldX(u, v), y = cat.worldY(u, v);
                if (y > chin || !cat.mask->solidAt(u, v)) {
                    continue;
                }
                ++below;
                shows += frontLayer.solidAtWorld(x, y) ? 0 : 1;
            }
        }
        return below == 0 ? 0 : static_cast<float>(shows) / static_cast<float>(below);
    }

    // Cats stand on the surfaces, nearest first in no particular order, never on each other.
    void placeCats(const std::vector<int32_t>& ids) {
        std::vector<int32_t> order = ids;
        for (size_t i = order.size(); i > 1; --i) {
            std::swap(order[i - 1], order[rng.below(static_cast<int>(i))]);
        }
        std::vector<std::vector<std::pair<float, float>>> taken(look.surfaces.size());
        std::vector<std::pair<PlacedCat, int>> placed;
        // The first few, as the stage's hardness asks, peek from the scene's openings.
        int inScene = 0;
        std::vector<size_t> usedBoxes;
        for (int32_t id : order) {
            if (inScene < hiding.inScene) {
                if (std::optional<PlacedCat> c = inOpening(id, placed, usedBoxes)) {
                    placed.emplace_back(*c, -1);
                    ++inScene;
                    continue;
                }
            }
            bool done = false;
            // Why the tries failed, for the error that names the cat.
            int tooShort = 0, offLimits = 0, clashes = 0, edgeCuts = 0, outOfSight = 0;
            // A crowded place may leave a cat nowhere as clear as the rest: it
            // then takes a place a little less clear, closer to the cats beside
            // it, rather than none; the sight checks still hold for every cat.
            for (int pass = 0; pass < 2 && !done; ++pass) {
                tapFloor = pass == 0 ? kLeastTapShare : kLastResortTapShare;
                for (float shrink = 1; !done && shrink > 0.55f; shrink -= 0.08f) {
                    // A cat whose coat is to match its surface looks at a few places.
                    const bool match = rng.chance(hiding.match);
                    std::optional<std::pair<PlacedCat, int>> bestMatch, firstMatch;
                    float bestDistance = 0;
                    int matchFound = 0;
                    const auto take = [&](const PlacedCat& c, int si) {
                        const float half = kCatSize * c.scale * 0.38f;
                        taken[static_cast<size_t>(si)].emplace_back(c.x - half, c.x + half);
                        placed.emplace_back(c, si);
                        done = true;
                    };
                    for (int attempt = 0; attempt < 160 && !done; ++attempt) {
                        const int si = rng.below(static_cast<int>(look.surfaces.size()));
                        const Surface& f = look.surfaces[static_cast<size_t>(si)];
                        const float scale = f.depth * hiding.catScale *
                                            static_cast<float>(rng.range(0.93, 1.07)) * shrink;
                        const float size = kCatSize * scale;
                        const float half = size * 0.38f;
                        const float x0 = canvasX(f.x0) + half, x1 = canvasX(f.x1) - half;
                        if (x1 <= x0) {
                            ++tooShort;
                            continue;
                        }
                        float x = static_cast<float>(rng.range(x0, x1));
                        // In the front row a cat may sit low, cut by the picture's bottom
                        // edge: its head and ears show, and its middle, where a tap lands.
                        const bool cut = !f.shelf && f.y >= 1800 && rng.chance(hiding.cut);
                        if (cut) {
                            // Between the bottom corners, where the buttons may stand.
                            x = static_cast<float>(rng.range(-kCutReach, kCutReach));
                        }
                        // On the floor a cat may peek in past a side edge, its face
                        // inward; the floor runs on there, so a wider screen shows
                        // more of it standing in the wing.
                        const bool side = !f.shelf && !cut && rng.chance(hiding.side);
                        if (side) {
                            pics.cat(id);
                            const float inward = pics.faces.at(id).u < 0.5f ? 1.0f : -1.0f;
                            const float past = size * static_cast<float>(rng.range(0.18, 0.4));
                            x = inward * (kSideEdge - size / 2 + past);
                        }
                        const float y =
                            cut ? kBottomEdge + size * static_cast<float>(rng.range(0.08, 0.2))
                                : canvasY(f.y) + 0.45f * size;
                        const float top = y + size / 2;
                        const bool within = side ? std::abs(x) < kSideEdge - 0.08f * size
                                                 : x - size / 2 >= -535 && x + size / 2 <= 535;
                        if (top > kTopLimit || !within) {
                            ++offLimits;
                            continue;
                        }
                        bool clash = false;
                        const float room = pass == 0 ? half : half * 0.85f;
                        for (auto [a, b] : taken[static_cast<size_t>(si)]) {
                            clash = clash || (x + room > a && x - room < b);
                        }
                        if (clash) {
                            ++clashes;
                            continue;
                        }
                        PlacedCat c;
                        c.id = id;
                        c.x = x;
                        c.y = y;
                        c.scale = scale;
                        c.cut = cut;
                        c.side = side;
                        c.tint = look.light->cat;
                        // Only a cat that leans or stretches by nature leans a little.
                        const assetgen::Pose pose = assetgen::catLook(id).pose;
                        if ((pose == assetgen::Pose::Peeking ||
                             pose == assetgen::Pose::Stretching || pose == assetgen::Pose::Lying) &&
                            rng.chance(0.6)) {
                            c.rotation = static_cast<float>(rng.range(5, 12)) *
                                         (rng.chance(0.5) ? -1.0f : 1.0f);
                            // A turned cat's box is wider: it stays upright where the
                            // lean would take it past the picture's edge.
                            const float turn = c.rotation * 3.14159265f / 180;
                            const float reach =
                                size / 2 * (std::abs(std::cos(turn)) + std::abs(std::sin(turn)));
                            if (side || x - reach < -535 || x + reach > 535) {
                                c.rotation = 0;
                            }
                        }
                        // The edges and the buttons alone leave it as much in sight as a
                        // hiding place would.
                        const Placed mine = placedCat(c);
                        const Cover edge = measure(mine, pics.faces.at(id), edges, {}, 24);
                        if (edge.covered > hiding.mostCover - 0.05f ||
                            edge.faceVisible < hiding.leastFace) {
                            ++edgeCuts;
                            continue;
                        }
                        if (!catsStayInSight(placed, c, f.y)) {
                            ++outOfSight;
                            continue;
                        }
                        if (match) {
                            const float d = coatDistance(c);
                            if (!firstMatch) {
                                firstMatch.emplace(c, si);
                            }
                            if (!bestMatch || d < bestDistance) {
                                bestMatch.emplace(c, si);
                                bestDistance = d;
                            }
                            if (++matchFound < hiding.matchChoices) {
                                continue;
                            }
                            break;
                        }
                        take(c, si);
                    }
                    // A place near enough its coat hides it; else it takes the first
                    // it found, as if it had not looked.
                    if (!done && bestMatch && bestDistance < kNearCoat) {
                        bestMatch->first.matched = true;
                        take(bestMatch->first, bestMatch->second);
                    } else if (!done && firstMatch) {
                        take(firstMatch->first, firstMatch->second);
                    }
                }
            }
            tapFloor = kLeastTapShare;
            if (!done) {
                throw std::runtime_error(
                    "stage " + std::to_string(stage) + " (" + kThemes[look.theme].name +
                    "): no room left for cat " + std::to_string(id) + " on its " +
                    std::to_string(look.surfaces.size()) + " surfaces; of the tries, " +
                    std::to_string(tooShort) + " found a surface too short, " +
                    std::to_string(offLimits) + " stood past the picture or under the buttons, " +
                    std::to_string(clashes) + " met a cat beside it, " + std::to_string(edgeCuts) +
                    " were cut too much by the edges or the buttons, " +
                    std::to_string(outOfSight) +
                    " hid another cat or were hidden (give the place more shelves or floor)");
            }
        }
        // Far surfaces first, so that nearer cats draw over them; the scene's
        // openings are farthest of all.
        const auto row = [&](int si) {
            return si < 0 ? -1e9f : look.surfaces[static_cast<size_t>(si)].y;
        };
        std::stable_sort(placed.begin(), placed.end(), [&](const auto& a, const auto& b) {
            return row(a.second) < row(b.second);
        });
        for (auto& [c, si] : placed) {
            out.cats.push_back(c);
            surface.push_back(si);
        }
        for (const PlacedCat& c : out.cats) {
            catPlaced.push_back(placedCat(c));
        }
    }

    // Whether a tap reaches every cat on nearly all of what shows of it, on a
    // coarse grid as well as a fine one: a neighbour's corners may take a sliver.
    bool everyCatTappable(const Composition& made) {
        if (!everyCatInSight(made)) {
            return false;
        }
        for (size_t i = 0; i < catPlaced.size(); ++i) {
            std::vector<Placed> over = frontPlaced;
            over.insert(over.end(), edges.begin(), edges.end());
            if (made.cats[i].inOpening) {
                over.push_back(frontLayer);
            }
            std::vector<Placed> taps;
            for (size_t k = i + 1; k < catPlaced.size(); ++k) {
                over.push_back(catPlaced[k]);
                taps.push_back(catPlaced[k]);
                taps.back().mask = nullptr;
            }
            for (int grid : {16, 36}) {
                const Cover c =
                    measure(catPlaced[i], pics.faces.at(made.cats[i].id), over, taps, grid);
                if (c.tapShare < kLastResortTapShare) {
                    return false;
                }
            }
        }
        return true;
    }

    // Whether every cat keeps enough of itself and its face in sight, measured
    // again on finer pictures.
    bool everyCatInSight(const Composition& made) {
        std::vector<Placed> props = edges;
        for (const PlacedProp& p : made.front) {
            props.push_back(Placed::upright(&pics.fineProp(p.prop), p.x, p.y, p.w, p.h));
        }
        std::vector<Placed> cats;
        for (const PlacedCat& c : made.cats) {
            const float size = kCatSize * c.scale;
            cats.push_back(Placed::turned(&pics.fineCat(c.id), c.x, c.y, size, size, c.rotation));
        }
        for (size_t i = 0; i < cats.size(); ++i) {
            std::vector<Placed> over = props;
            over.insert(over.end(), cats.begin() + static_cast<long>(i) + 1, cats.end());
            if (made.cats[i].inOpening) {
                over.push_back(frontLayer);
            }
            const Cover c = measure(cats[i], pics.faces.at(made.cats[i].id), over, {}, 48);
            if (1 - c.covered < kLeastInSight || c.faceVisible < kLeastFaceInSight) {
                return false;
            }
        }
        return true;
    }

    // What covers cat `i`: the front props and the cats drawn after it.
    Cover coverOf(size_t i, const Placed* extra) {
        std::vector<Placed> over = frontPlaced;
        over.insert(over.end(), edges.begin(), edges.end());
        if (extra != nullptr) {
            over.push_back(*extra);
        }
        if (out.cats[i].inOpening) {
            over.push_back(frontLayer);
        }
        std::vector<Placed> taps;
        for (size_t k = i + 1; k < catPlaced.size(); ++k) {
            over.push_back(catPlaced[k]);
            taps.push_back(catPlaced[k]);
            taps.back().mask = nullptr;
        }
        return measure(catPlaced[i], pics.faces.at(out.cats[i].id), over, taps, 36);
    }

    static bool covers(const Placed& p, float x, float y) {
        float x0, y0, x1, y1;
        p.bounds(x0, y0, x1, y1);
        return x > x0 - 8 && x < x1 + 8 && y > y0 - 8 && y < y1 + 8;
    }

    bool touches(const Placed& a, const Placed& b) const {
        float ax0, ay0, ax1, ay1, bx0, by0, bx1, by1;
        a.bounds(ax0, ay0, ax1, ay1);
        b.bounds(bx0, by0, bx1, by1);
        return ax1 > bx0 && ax0 < bx1 && ay1 > by0 && ay0 < by1;
    }

    // Whether every cat the prop touches, other than `except`, stays findable.
    bool othersStayInSight(const Placed& prop, size_t except) {
        for (size_t k = 0; k < catPlaced.size(); ++k) {
            if (k == except || !touches(prop, catPlaced[k])) {
                continue;
            }
            Cover c = coverOf(k, &prop);
            // A peeking cat is already as hidden as it may be.
            const bool peeking = out.cats[k].peeking;
            const float most =
                std::min(kMostCover, peeking ? kPeekMost + 0.01f : hiding.mostCover + 0.03f);
            const float face = peeking ? kPeekFace - 0.1f : hiding.leastFace;
            if (c.covered > most || c.faceVisible < face || c.tapShare < kLeastTapShare) {
                return false;
            }
        }
        return true;
    }

    bool fits(const PlacedProp& p) const {
        const float foot = p.y - p.h / 2 + 0.04f * p.h;
        return p.y + p.h / 2 < kTopLimit && p.x + p.w / 2 > -560 && p.x - p.w / 2 < 560 &&
               restsOn(look, p.x + 540, 960 - foot);
    }

    // A prop behind the cats stands clear of the scene's openings once a cat
    // peeks from one: the front picture, drawn after it, would stand over it.
    bool clearOfOpenings(const PlacedProp& p) const {
        if (std::none_of(out.cats.begin(), out.cats.end(),
                         [](const PlacedCat& c) { return c.inOpening; })) {
            return true;
        }
        const Placed mine = placedProp(p);
        for (const assetgen::Opening& o : scene.openings) {
            const float x0 = canvasX(static_cast<float>(o.bx0)),
                        x1 = canvasX(static_cast<float>(o.bx1));
            const float y0 = canvasY(static_cast<float>(o.by1)),
                        y1 = canvasY(static_cast<float>(o.by0));
            if (touches(mine,
                        Placed::upright(nullptr, (x0 + x1) / 2, (y0 + y1) / 2, x1 - x0, y1 - y0))) {
                return false;
            }
        }
        return true;
    }

    PlacedProp propOn(int prop, float x, float bottom, float height) const {
        const auto& info = kProps[static_cast<size_t>(prop)];
        const float aspect = static_cast<float>(info.width) / static_cast<float>(info.height);
        PlacedProp p;
        p.prop = prop;
        p.h = height;
        p.w = height * aspect;
        p.x = x;
        // The picture keeps a margin of 4% under its drawing.
        p.y = bottom - 0.04f * height + height / 2;
        return p;
    }

    void addFront(PlacedProp p, const Tint& tint) {
        p.tint = times(tint, look.light->prop);
        frontPlaced.push_back(placedProp(p));
        out.front.push_back(p);
    }

    // A prop in front of cat `i` or beside it that covers a good part of it but
    // leaves its face in sight. A peeking cat takes an opening of the place
    // where it has one, which leaves little more than its head in sight.
    // Returns whether it found one.
    bool hide(size_t i, float least, bool peek) {
        const PlacedCat& cat = out.cats[i];
        // Mostly an opening; now and then whatever stands there, for variety.
        const std::vector<int>& from =
            peek && !openings.empty() && rng.chance(0.7) ? openings : choice;
        const float aim = peek ? kPeekAim : hiding.aimCover;
        const float most = peek ? kPeekMost : hiding.mostCover;
        const float face = peek ? std::max(hiding.leastFace, kPeekFace) : hiding.leastFace;
        least = peek ? std::max(least, kPeekLeast) : least;
        const Surface& f = look.surfaces[static_cast<size_t>(surface[i])];
        const float size = kCatSize * cat.scale;
        const float ground = canvasY(f.y);
        const std::vector<int> fit = standingOn(from, f);
        if (fit.empty()) {
            return false;
        }
        PlacedProp best;
        float bestScore = -1;
        for (int attempt = 0; attempt < (peek ? 90 : 60); ++attempt) {
            const int prop = fit[static_cast<size_t>(rng.below(static_cast<int>(fit.size())))];
            const auto& info = kProps[static_cast<size_t>(prop)];
            // Variety: a prop already used for hiding is less likely to be used again.
            const int uses = used[static_cast<size_t>(prop)];
            if ((peek && uses >= kPeekUses) || rng.chance(static_cast<double>(uses) / (uses + 2))) {
                continue;
            }
            const bool tall = info.height > info.width * 1.3;
            // Props keep about their own size at the cat's depth.
            const float natural = static_cast<float>(info.height) * kPropScale * f.depth *
                                  static_cast<float>(rng.range(0.8, 1.15));
            PlacedProp p;
            if (tall && rng.chance(0.6)) {
                // Peeking round a tall thing standing beside it, a little nearer.
                const float bottom = f.shelf
                                         ? ground - static_cast<float>(rng.range(0, 10))
                                         : ground - static_cast<float>(rng.range(0, 0.15)) * size;
                p = propOn(prop, 0, bottom, std::max(natural, size * 1.05f));
                const float overlap =
                    size * static_cast<float>(peek ? rng.range(0.45, 0.72) : rng.range(0.3, 0.55));
                // A cat at a side edge peeks round a thing standing at the edge, so
                // that a wider screen shows little more of it.
                float side = rng.chance(0.5) ? -1.0f : 1.0f;
                if (cat.side && rng.chance(0.7)) {
                    side = cat.x > 0 ? 1.0f : -1.0f;
                }
                p.x = cat.x + side * (p.w / 2 + size / 2 - overlap);
            } else {
                // In front of it: on the floor its foot is nearer, so that its top comes up
                // to the cat's middle; on a shelf it stands on the same plank.
                const float t =
                    static_cast<float>(peek ? rng.range(0.45, 0.78) : rng.range(0.3, 0.62));
                float bottom = ground + t * size - natural;
                float h = natural;
                if (f.shelf || bottom > ground) {
                    bottom = ground - static_cast<float>(rng.range(0, 8));
                    h = std::clamp(t * size + (ground - bottom), natural * 0.7f, natural * 1.3f);
                }
                if (bottom < floorBottom) {
                    continue;
                }
                p = propOn(prop, cat.x + size * static_cast<float>(rng.range(-0.3, 0.3)), bottom,
                           h);
                if (p.w > size * 2.6f) {
                    continue;
                }
            }
            if (!fits(p) || (f.shelf && p.w > f.x1 - f.x0)) {
                continue;
            }
            const Placed placed = placedProp(p);
            const Cover c = coverOf(i, &placed);
            if (c.covered < least || c.covered > most || c.faceVisible < face ||
                c.tapShare < kLeastTapShare) {
                continue;
            }
            const float score = 1 - std::abs(c.covered - aim) + 0.3f * c.faceVisible;
            if (score > bestScore && othersStayInSight(placed, i)) {
                best = p;
                bestScore = score;
                if (score > 1.1f) {
                    break;
                }
            }
        }
        if (bestScore < 0) {
            return false;
        }
        // Some hiding places take the cat's own colour, so that it blends in.
        Tint tint;
        if (rng.chance(0.45)) {
            const assetgen::Color coat = assetgen::catLook(cat.id).coat;
            const float k = 0.4f;
            tint = {static_cast<float>(1 - k + k * coat.r), static_cast<float>(1 - k + k * coat.g),
                    static_cast<float>(1 - k + k * coat.b)};
        }
        addFront(best, tint);
        ++used[static_cast<size_t>(best.prop)];
        return true;
    }

    // How far the coat, in the place's light, is from the colour under the cat.
    float coatDistance(const PlacedCat& c) {
        const assetgen::Color coat = assetgen::catLook(c.id).coat;
        const assetgen::Color under = colourUnder(c);
        const Tint& light = look.light->cat;
        const double dr = coat.r * light.r - under.r, dg = coat.g * light.g - under.g,
                     db = coat.b * light.b - under.b;
        return static_cast<float>(std::sqrt(dr * dr + dg * dg + db * db));
    }

    // The mean colour of the picture where the cat sits, from its feet up to its middle.
    assetgen::Color colourUnder(const PlacedCat& c) {
        if (!painted) {
            painted =
                assetgen::makePicture(kPictureWidth / kSampleStep, kPictureHeight / kSampleStep);
            cairo_scale(painted->cr.get(), 1.0 / kSampleStep, 1.0 / kSampleStep);
            assetgen::drawStageBackground(painted->cr.get(), stage);
            cairo_surface_flush(painted->surface.get());
        }
        cairo_surface_t* s = painted->surface.get();
        const unsigned char* data = cairo_image_surface_get_data(s);
        const int stride = cairo_image_surface_get_stride(s);
        const float size = kCatSize * c.scale;
        const int x0 = std::max(0, static_cast<int>((c.x - size * 0.4f + 540) / kSampleStep));
        const int x1 =
            std::min(painted->width - 1, static_cast<int>((c.x + size * 0.4f + 540) / kSampleStep));
        const int y0 = std::max(0, static_cast<int>((960 - c.y) / kSampleStep));
        const int y1 = std::min(painted->height - 1,
                                static_cast<int>((960 - c.y + size * 0.5f) / kSampleStep));
        double r = 0, g = 0, b = 0;
        int n = 0;
        for (int y = y0; y <= y1; ++y) {
            const auto* row =
                reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
            for (int x = x0; x <= x1; ++x) {
                r += (row[x] >> 16) & 0xff;
                g += (row[x] >> 8) & 0xff;
                b += row[x] & 0xff;
                ++n;
            }
        }
        if (n == 0) {
            return {1, 1, 1, 1};
        }
        return {r / n / 255, g / n / 255, b / n / 255, 1};
    }

    // Some cats take the colour of what they sit on: their coat is drawn through
    // a tint of it, as if the light there were that colour, and a light coat
    // comes out near the surface's own.
    void blendCoats() {
        for (PlacedCat& c : out.cats) {
            // A cat whose coat already matches its place keeps it, but on a hard
            // stage, where it comes nearer still.
            if (!rng.chance(hiding.blend) || (c.matched && hiding.hardness < 0.6f)) {
                continue;
            }
            const assetgen::Color under = colourUnder(c);
            const double top = std::max({under.r, under.g, under.b, 1e-3});
            // Mostly its hue: a dark surface does not make a black cat of every coat.
            // A harder stage takes more of it, and of its lightness too, so that the
            // coat comes out nearer the surface's own colour; never darker than a
            // third of the coat's. Never so much that the coat reads as another
            // colour than the question shows: a white cat on a red carpet stays a
            // white cat in red light, not a pink cat.
            const float k = static_cast<float>(
                rng.range(mix(0.2f, 0.3f, hiding.hardness), mix(0.35f, 0.45f, hiding.hardness)));
            const assetgen::Color coat = assetgen::catLook(c.id).coat;
            const Tint& light = look.light->cat;
            const auto toward1 = [&](double u, double coatChannel, float lit) {
                const double exact = std::clamp(u / std::max(coatChannel * lit, 0.05), 0.33, 1.0);
                return mix(static_cast<float>(u / top), static_cast<float>(exact),
                           hiding.exactBlend);
            };
            const Tint toward{toward1(under.r, coat.r, light.r), toward1(under.g, coat.g, light.g),
                              toward1(under.b, coat.b, light.b)};
            c.tint = times(look.light->cat,
                           {mix(1, toward.r, k), mix(1, toward.g, k), mix(1, toward.b, k)});
            c.blended = true;
        }
    }

    // The biggest a prop grows on a shelf of depth `depth` (drawn at 0.8 to 1.1 of its size
    // there); a shelf shorter than that is no place for it.
    static float widestOn(const assetgen::PropInfo& info, float depth) {
        return static_cast<float>(info.width) * kPropScale * depth * 1.1f;
    }

    // Of `props`, those that may stand on `f`: anything on the floor; on a shelf or
    // ledge, the small things that the props table lets stand there.
    static std::vector<int> standingOn(const std::vector<int>& props, const Surface& f) {
        if (!f.shelf) {
            return props;
        }
        std::vector<int> fit;
        for (int prop : props) {
            const auto& info = kProps[static_cast<size_t>(prop)];
            if (info.stand == Stand::Shelf && widestOn(info, f.depth) <= f.x1 - f.x0) {
                fit.push_back(prop);
            }
        }
        return fit;
    }

    // A prop standing somewhere on a shelf or on the floor, at the depth where it stands;
    // a prop that the props table keeps off shelves stands on the floor.
    PlacedProp somewhere() {
        const int prop = choice[static_cast<size_t>(rng.below(static_cast<int>(choice.size())))];
        const auto& info = kProps[static_cast<size_t>(prop)];
        std::vector<size_t> places;
        for (size_t k = 0; k < look.surfaces.size(); ++k) {
            const Surface& s = look.surfaces[k];
            if (!standingOn({prop}, s).empty()) {
                places.push_back(k);
            }
        }
        const Surface& f =
            look.surfaces[places[static_cast<size_t>(rng.below(static_cast<int>(places.size())))]];
        float row = f.y;
        float depth = f.depth;
        if (!f.shelf) {
            // Anywhere on the floor, from its far edge to the bottom of the screen.
            const float far = look.surfaces.front().y;
            row = static_cast<float>(rng.range(far, 1900));
            depth = 0.72f + 0.36f * (row - far) / std::max(1.0f, 1815 - far);
        }
        const float h = static_cast<float>(info.height) * kPropScale * depth *
                        static_cast<float>(rng.range(0.8, 1.1));
        const float w = h * static_cast<float>(info.width) / static_cast<float>(info.height);
        const float x = static_cast<float>(rng.range(
            canvasX(f.x0) + w * 0.3,
            std::max(canvasX(f.x0) + w * 0.3 + 1, static_cast<double>(canvasX(f.x1) - w * 0.3))));
        return propOn(prop, x, canvasY(row) - (f.shelf ? static_cast<float>(rng.range(0, 10)) : 0),
                      h);
    }

    // One or two of the theme's props on the floor of each wing, wholly within
    // it. They come from a generator of their own, so the play area is laid
    // out as it would be without them.
    void furnishWings() {
        Rng wr(static_cast<uint64_t>(stage) * 7919u + 29u);
        const float far = look.surfaces.front().y;
        const float edge = 540, reach = 540 + kWingWidth;
        for (std::vector<PlacedProp>* wing : {&out.wingLeft, &out.wingRight}) {
            const float side = wing == &out.wingLeft ? -1.0f : 1.0f;
            const size_t count = 1 + static_cast<size_t>(wr.below(2));
            for (int attempt = 0; attempt < 60 && wing->size() < count; ++attempt) {
                const int prop =
                    choice[static_cast<size_t>(wr.below(static_cast<int>(choice.size())))];
                const auto& info = kProps[static_cast<size_t>(prop)];
                // Far ones at the back, near ones by the bottom; two apart in depth.
                const float row = static_cast<float>(wr.range(far + 40, 1880));
                const float depth = 0.72f + 0.36f * (row - far) / std::max(1.0f, 1815 - far);
                const float h = static_cast<float>(info.height) * kPropScale * depth *
                                static_cast<float>(wr.range(0.85, 1.0));
                const float w =
                    h * static_cast<float>(info.width) / static_cast<float>(info.height);
                if (w > kWingWidth - 16) {
                    continue;
                }
                bool crowded = false;
                for (const PlacedProp& other : *wing) {
                    crowded = crowded || std::abs((other.y - other.h / 2) - canvasY(row)) < 140;
                }
                if (crowded) {
                    continue;
                }
                const float x0 = edge + 8 + w / 2, x1 = reach - 8 - w / 2;
                const float x = side * static_cast<float>(wr.range(x0, std::max(x0, x1)));
                PlacedProp p = propOn(prop, x, canvasY(row), h);
                p.tint = look.light->prop;
                wing->push_back(p);
            }
            std::stable_sort(wing->begin(), wing->end(), [](const auto& a, const auto& b) {
                return a.y - a.h / 2 > b.y - b.h / 2;
            });
        }
    }

    Composition run() {
        std::vector<size_t> order(out.cats.size());
        for (size_t i = 0; i < order.size(); ++i) {
            order[i] = i;
        }
        for (size_t i = order.size(); i > 1; --i) {
            std::swap(order[i - 1], order[static_cast<size_t>(rng.below(static_cast<int>(i)))]);
        }
        for (size_t i : order) {
            PlacedCat& c = out.cats[i];
            // The scene's opening hides it already.
            if (c.inOpening) {
                continue;
            }
            // An edge already hides a cut cat: it takes no opening too.
            const bool peek = !c.cut && !c.side && rng.chance(hiding.peek);
            c.peeking = peek && hide(i, hiding.leastCover, true);
            if (!c.peeking) {
                hide(i, hiding.leastCover, false);
            }
        }
        // On harder stages a cat left too much in sight takes a second hiding place.
        if (hiding.secondPlace) {
            for (size_t i : order) {
                if (out.cats[i].peeking) {
                    continue;
                }
                const float now = coverOf(i, nullptr).covered;
                if (now < hiding.aimCover - 0.12f) {
                    hide(i, now + 0.1f, false);
                }
            }
        }
        blendCoats();
        // Furniture and things behind the cats.
        const int behind = hiding.behind + rng.below(5);
        for (int n = 0; n < behind; ++n) {
            PlacedProp p = somewhere();
            if (fits(p) && clearOfOpenings(p)) {
                p.tint = look.light->prop;
                out.behind.push_back(p);
            }
        }
        // More in front, wherever they leave every cat in sight.
        for (int attempt = 0; attempt < 600 && out.behind.size() + out.front.size() < hiding.props;
             ++attempt) {
            PlacedProp p = somewhere();
            if (fits(p) && othersStayInSight(placedProp(p), out.cats.size())) {
                addFront(p, {});
            }
        }
        for (size_t i = 0; i < out.cats.size(); ++i) {
            const Cover c = coverOf(i, nullptr);
            out.cats[i].covered = c.covered;
            out.cats[i].faceVisible = c.faceVisible;
        }
        furnishWings();
        return std::move(out);
    }
};

}  // namespace

Composition composeStage(int32_t stage, const std::vector<int32_t>& ids) {
    // A crowded place may draw a cat nowhere fair; another draw of the same
    // place, the same every run, usually finds room.
    constexpr int kAttempts = 8;
    std::string why;
    // Half the picture's size: enough to measure what the front picture covers.
    const assetgen::StageFront front = assetgen::stageFront(stage, 0.5);
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        try {
            Composer c(stage, ids, attempt, front);
            Composition out = c.run();
            if (c.everyCatTappable(out)) {
                return out;
            }
            why =
                "a cat with too little of itself or its face in sight, or that a tap "
                "reaches on too little of what shows of it";
        } catch (const std::runtime_error& e) {
            why = e.what();
        }
    }
    throw std::runtime_error("stage " + std::to_string(stage) + ": no fair composition in " +
                             std::to_string(kAttempts) + " draws; the last left " + why);
}

}  // namespace content
