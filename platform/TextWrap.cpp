/*
 * Breaks text into lines, relying on the caller's measure function for widths. wrapText splits at
 * line breaks, then at single spaces, and fills each line greedily. With ellipsis on, a word too
 * wide by itself first passes through cut, which steps over whole UTF-8 characters with the help
 * of sequenceLength. Nothing is kept between calls.
 */
#include "platform/TextWrap.h"

#include <algorithm>

namespace platform {

namespace {

constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

// The length of the UTF-8 sequence that starts with `lead`.
size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) {
        return 4;
    }
    if (lead >= 0xE0) {
        return 3;
    }
    // A stray continuation byte (0x80 to 0xBF) counts as 1, so cut still moves forward on
    // malformed text.
    return lead >= 0xC0 ? 2 : 1;
}

// The longest start of `word` that fits `width` with an ellipsis after it,
// whole characters only; at least its first character.
std::string cut(std::string_view word, float width, const MeasureText& measure) {
    size_t keep = 0;
    for (size_t at = 0; at < word.size();) {
        size_t next =
            std::min(word.size(), at + sequenceLength(static_cast<unsigned char>(word[at])));
        std::string tried = std::string(word.substr(0, next)) + std::string(kEllipsis);
        // keep is 0 only for the first character, which is therefore taken even when it and the
        // ellipsis pass the width.
        if (keep > 0 && measure(tried) > width) {
            break;
        }
        keep = next;
        at = next;
    }
    return std::string(word.substr(0, keep)) + std::string(kEllipsis);
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, float width, bool ellipsis,
                                  const MeasureText& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string_view paragraph = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
        std::string line;
        size_t at = 0;
        // The bound includes the end, so that "a " yields a last empty word and its trailing space
        // stays in the line.
        while (at <= paragraph.size()) {
            size_t space = paragraph.find(' ', at);
            std::string_view word = paragraph.substr(
                at, space == std::string_view::npos ? std::string_view::npos : space - at);
            std::string piece(word);
            if (width > 0 && ellipsis && !piece.empty() && measure(piece) > width) {
                piece = cut(word, width, measure);
            }
            // Leading spaces vanish, since an empty line takes the next piece without a separator.
            std::string next = line.empty() ? piece : line + " " + piece;
            if (width > 0 && !line.empty() && measure(next) > width) {
                lines.push_back(std::move(line));
                line = std::move(piece);
            } else {
                line = std::move(next);
            }
            if (space == std::string_view::npos) {
                break;
            }
            at = space + 1;
        }
        lines.push_back(std::move(line));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

}  // namespace platform
