/*
 * Holds the stage table in a compact form and unrolls it at compile time into one flat array of
 * ids plus the offset where each stage begins. A check run by the compiler ties the two together:
 * stages must be numbered without gaps, because lookups use stage - 1 as an index. Reads of the
 * constant table go through row, which the copying functions build on. The lists that change
 * during a run live in GameSession, and the last two functions only reach into them.
 */
#include "game/stage/CatStageConst.h"

#include <array>
#include <cstddef>
#include <initializer_list>

#include "game/GameSession.h"

namespace game {

namespace {

constexpr int32_t kCatCount = CatStageConst::CAT_COUNT();
constexpr int32_t kStageCount = CatStageConst::STAGE_COUNT;

// One item of a stage row: a single id, or the ascending run first, first + step, ... up to and
// including last.
struct Entry {
    // For a single id, first and last are equal and step is 1, so the same length formula and the
    // same loop serve both forms without a special case.
    int32_t first;
    int32_t last;
    int32_t step;

    // Implicit so that a row can list plain ids between runs.
    constexpr Entry(int32_t id) : first(id), last(id), step(1) {}
    constexpr Entry(int32_t first_, int32_t last_, int32_t step_)
        : first(first_), last(last_), step(step_) {}
};

// Spells out a run inside a table row: run(2, 89, 3) stands for 2, 5, 8 and so on up to 89, which
// is (89 - 2) / 3 + 1 = 30 ids.
constexpr Entry run(int32_t first, int32_t last, int32_t step) {
    return {first, last, step};
}

struct Row {
    int32_t stage;
    // Counts ids, not items: stage 17 has a run of (518 - 452) / 3 + 1 = 23 ids and 7 single ones,
    // so it states 30. Change it together with the row, or the build stops.
    int32_t entries;  // expanded length, kept to catch a mistyped run at compile time
    std::initializer_list<Entry> ids;
};

// Stage rows in ascending stage order; the order of ids within a row is the list order.
constexpr Row kTable[] = {
    {1, 33, {run(0, 32, 1)}},
    {2, 30, {11,  18,  74,  75,  88,  102, 107, 142, 153, 196, 201, 228, 232, 269, 279,
             292, 293, 314, 341, 368, 387, 396, 405, 412, 434, 439, 476, 480, 493, 499}},
    {3, 30, {4,   21,  35,  48,  67,  81,  94,  112, 120, 137, 146, 151, 158, 169, 189,
             198, 221, 237, 256, 276, 282, 295, 312, 324, 338, 359, 371, 388, 406, 426}},
    {4, 30, {12,  42,  47,  53,  64,  68,  71,  86,  94,  99,  144, 167, 176, 189, 208,
             246, 253, 257, 289, 305, 312, 326, 378, 409, 410, 420, 431, 438, 478, 495}},
    {5, 30, {30,  55,  59,  62,  79,  86,  93,  112, 126, 167, 175, 195, 207, 233, 245,
             267, 278, 289, 297, 350, 399, 402, 412, 419, 444, 456, 476, 481, 490, 508}},
    {6, 30, {5,   16,  35,  52,  78,  81,  85,  94,  120, 158, 169, 191, 207, 234, 254,
             290, 297, 309, 342, 398, 402, 404, 421, 422, 426, 463, 469, 482, 487, 490}},
    {7, 30, {12,  27,  55,  64,  78,  98,  118, 148, 161, 185, 190, 202, 207, 234, 275,
             278, 289, 302, 332, 369, 386, 406, 411, 416, 430, 450, 473, 495, 496, 503}},
    {8, 30, {37,  56,  57,  73,  97,  112, 123, 145, 153, 190, 195, 214, 218, 231, 269,
             274, 285, 288, 309, 316, 362, 400, 401, 408, 479, 491, 492, 495, 502, 518}},
    {9, 30, {9,   42,  65,  72,  79,  96,  111, 126, 147, 157, 165, 191, 206, 217, 248,
             281, 289, 291, 313, 316, 332, 379, 387, 392, 415, 419, 436, 461, 498, 506}},
    {10, 30, {23,  34,  57,  65,  67,  83,  108, 112, 141, 159, 178, 201, 214, 246, 258,
              263, 302, 307, 309, 382, 390, 396, 405, 427, 431, 439, 439, 477, 481, 491}},
    {11, 30, {28,  56,  57,  61,  80,  84,  99,  108, 127, 154, 168, 191, 198, 203, 229,
              268, 292, 305, 319, 331, 372, 382, 409, 412, 419, 420, 439, 457, 476, 490}},
    {12, 30, {run(2, 89, 3)}},
    {13, 30, {run(92, 179, 3)}},
    {14, 30, {run(182, 269, 3)}},
    {15, 30, {run(272, 359, 3)}},
    {16, 30, {run(362, 449, 3)}},
    {17, 30, {run(452, 518, 3), 519, 10, 16, 19, 25, 31, 37}},
    {18, 30, {run(43, 217, 6)}},
    {19, 30, {run(223, 397, 6)}},
    {20, 30, {run(403, 517, 6), 518, 7, 13, run(22, 58, 6)}},
    {21, 30, {run(64, 238, 6)}},
    {22, 30, {run(244, 418, 6)}},
    {23, 29, {run(424, 520, 6), 4, 12, 18, run(27, 75, 6)}},
    {24, 30, {run(81, 255, 6)}},
    {25, 30, {run(261, 435, 6)}},
    {26, 29, {run(441, 519, 6), 1, 9, 15, run(24, 90, 6)}},
    {27, 30, {run(96, 270, 6)}},
    {28, 30, {run(276, 450, 6)}},
    {29, 30, {341, 281, 119, 323, 269, 137, 359, 251, 383, 437, 503, 138, 101, 281, 252,
              221, 222, 371, 245, 113, 515, 431, 311, 167, 120, 246, 282, 59,  143, 389}},
    {30,
     30,
     {run(34, 45, 1), 58, 89, 90, 179, 238, 255, 270, 397, 418, 435, 449, 462, 468, 474, 486, 504,
      510, 516}},
    {31, 30, {1,   7,   9,   17,  18,  25,  42,  61,  83,  106, 118, 122, 134, 155, 163,
              204, 216, 249, 260, 275, 297, 308, 315, 330, 350, 359, 371, 386, 406, 415}},
    {32, 30, {run(100, 129, 1)}},
    {33, 30, {run(130, 159, 1)}},
    {34, 30, {run(160, 189, 1)}},
    {35, 30, {run(190, 219, 1)}},
    {36, 30, {run(220, 249, 1)}},
    {37, 30, {run(250, 279, 1)}},
    {38, 30, {run(280, 309, 1)}},
    {39, 30, {run(310, 339, 1)}},
    {40, 30, {run(340, 369, 1)}},
    {41, 30, {run(370, 399, 1)}},
    {42, 30, {run(400, 429, 1)}},
    {43, 30, {run(430, 459, 1)}},
    {44, 30, {run(460, 489, 1)}},
    {45, 30, {run(490, 519, 1)}},
    {46, 30, {4,   9,   11,  17,  23,  41,  42,  56,  72,  79,  85,  105, 113, 129, 136,
              152, 167, 198, 208, 218, 239, 249, 287, 292, 307, 338, 341, 366, 391, 397}},
    {47, 30, {3,   15,  26,  44,  57,  89,  104, 135, 153, 170, 191, 205, 223, 252, 263,
              274, 295, 306, 317, 330, 344, 359, 373, 391, 403, 423, 434, 445, 462, 478}},
    {48, 30, {8,   23,  44,  68,  88,  102, 115, 134, 169, 187, 216, 229, 243, 258, 278,
              297, 324, 339, 361, 377, 390, 413, 431, 448, 469, 480, 493, 504, 519, 520}},
    {49, 30, {12,  23,  46,  51,  85,  118, 145, 186, 197, 202, 213, 246, 257, 280, 298,
              306, 332, 340, 352, 378, 395, 412, 431, 452, 462, 475, 494, 497, 501, 514}},
    {50, 30, {2,   9,   15,  37,  53,  73,  82,  112, 132, 154, 169, 181, 200, 222, 235,
              245, 262, 278, 296, 308, 320, 329, 344, 362, 379, 398, 408, 422, 439, 457}},
};

// Each row must expand to its stated length, every run must land exactly on its last id, and
// every id must be a cat of the collection.
constexpr bool tableIsConsistent() {
    // Goes up by one per row, so a skipped, repeated or misplaced stage fails at the first row
    // that differs.
    int32_t expectedStage = 1;
    for (const Row& row : kTable) {
        if (row.stage != expectedStage++) {
            return false;
        }
        int32_t length = 0;
        for (const Entry& e : row.ids) {
            // The step is tested first because the remainder at the end divides by it. A run such
            // as 2 to 90 by 3 is refused, since 88 is not a multiple of 3 and the loop would stop
            // at 89 without reaching its stated last id. Repeated ids are not refused: stage 10
            // lists 439 twice.
            if (e.step <= 0 || e.first < 0 || e.first > e.last || e.last >= kCatCount ||
                (e.last - e.first) % e.step != 0) {
                return false;
            }
            length += (e.last - e.first) / e.step + 1;
        }
        if (length != row.entries) {
            return false;
        }
    }
    // After the last row the counter stands one past it, so this also proves that no stage is
    // missing at the end of the table.
    return expectedStage == kStageCount + 1;
}
static_assert(tableIsConsistent(), "stage table row does not match its entry count or id range");

// Sums the stated lengths to size the flat array. That sum equals the number of ids written by
// expandTable only because the assertion above holds each stated length to the real one.
constexpr int32_t entryCount() {
    int32_t total = 0;
    for (const Row& row : kTable) {
        total += row.entries;
    }
    return total;
}

// Every row expanded, one after the other; row k (stage k + 1) starts at start[k] and ends
// where row k + 1 starts.
struct Expanded {
    std::array<int32_t, entryCount()> ids{};
    // One element more than there are stages, so the last stage finds its end in the same way as
    // the others.
    std::array<std::size_t, kStageCount + 1> start{};
};

// Walks the rows in table order, with one write position running through all of them. Stage 1 has
// 33 ids and stage 2 has 30, so start begins 0, 33, 63.
constexpr Expanded expandTable() {
    Expanded out;
    std::size_t at = 0;
    for (std::size_t k = 0; k < std::size(kTable); ++k) {
        out.start[k] = at;
        for (const Entry& e : kTable[k].ids) {
            for (int32_t id = e.first; id <= e.last; id += e.step) {
                out.ids[at++] = id;
            }
        }
    }
    // Closes the last row: its end is the total number of ids.
    out.start[kStageCount] = at;
    return out;
}

// Being constexpr, the expansion is done by the compiler, and a write outside the array would be a
// compile error.
constexpr Expanded kExpanded = expandTable();

}  // namespace

// Returns a view into the constant array, not a copy, so it stays valid for the whole program.
// Stage 2 gives k = 1, offset 33 and length 63 - 33 = 30.
std::span<const int32_t> CatStageConst::row(int32_t stage) {
    // Must come before the subtraction and the cast: stage 0 would otherwise become a huge
    // unsigned index.
    if (stage < 1 || stage > STAGE_COUNT) {
        return {};
    }
    const auto k = static_cast<std::size_t>(stage - 1);
    return std::span<const int32_t>(kExpanded.ids)
        .subspan(kExpanded.start[k], kExpanded.start[k + 1] - kExpanded.start[k]);
}

CatStageConst::CatList CatStageConst::originalStage(int32_t stage) {
    const std::span<const int32_t> ids = row(stage);
    return CatList(ids.begin(), ids.end());
}

// The result has an entry for each stage from 1 to STAGE_COUNT, and the caller owns it, so
// shortening its lists leaves the constant table as it was.
CatStageConst::StageCatalogue CatStageConst::table() {
    StageCatalogue lists;
    for (int32_t stage = 1; stage <= STAGE_COUNT; ++stage) {
        lists.emplace(stage, originalStage(stage));
    }
    return lists;
}

CatStageConst::StageCatalogue& CatStageConst::stageCats(platform::Runtime& rt) {
    return GameSession::of(rt).stageCats;
}

// The pointer leads into the run's own map, so changes made through it are kept. It holds until
// that entry is removed or the map itself goes; adding other stages does not move it.
CatStageConst::CatList* CatStageConst::findStage(platform::Runtime& rt, int32_t stage) {
    StageCatalogue& lists = stageCats(rt);
    const auto it = lists.find(stage);
    return it == lists.end() ? nullptr : &it->second;
}

}  // namespace game
