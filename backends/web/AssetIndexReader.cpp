/*
 * Parses the asset index text in slices: each read() goes on from the offset where the last one
 * stopped and adds its entries to one shared index. A malformed line ends the read with an
 * exception, and the entries before it stay in the index.
 */
#include "backends/web/AssetIndexReader.h"

#include <charconv>
#include <stdexcept>
#include <string_view>
#include <system_error>

namespace web {

namespace {

// A whole number from 0, or -1.
int wholeNumber(std::string_view text) {
    int value = -1;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing characters: "64px" gives -1, as do an empty text and a number
    // too large for int.
    return ec == std::errc{} && end == text.data() + text.size() && value >= 0 ? value : -1;
}

}  // namespace

AssetIndexReader::AssetIndexReader(std::string text, std::string source)
    : text_(std::move(text)), source_(std::move(source)) {}

bool AssetIndexReader::read(size_t lines) {
    for (size_t n = 0; n < lines && !done(); ++n) {
        size_t end = text_.find('\n', at_);
        if (end == std::string::npos) {
            end = text_.size();
        }
        std::string_view line(text_.data() + at_, end - at_);
        // After a last line without a newline this is one past the size, which done() still takes
        // as the end.
        at_ = end + 1;
        // Blank lines count too, so an error's line number matches the text.
        ++line_;
        if (line.empty()) {
            continue;
        }
        auto fail = [&](const std::string& why) {
            return std::runtime_error("asset index " + source_ + ": line " + std::to_string(line_) +
                                      " \"" + std::string(line) + "\": " + why);
        };
        size_t tab = line.find('\t');
        std::string_view path = line.substr(0, tab);
        if (path.empty()) {
            throw fail("no path");
        }
        platform::AssetIndex::Entry entry;
        if (tab != std::string_view::npos) {
            std::string_view size = line.substr(tab + 1);
            size_t second = size.find('\t');
            int w = wholeNumber(size.substr(0, second));
            // A width without a second tab leaves h at -1, so the line is refused; a third tab
            // spoils the height's text.
            int h = second == std::string_view::npos ? -1 : wholeNumber(size.substr(second + 1));
            if (w < 0 || h < 0) {
                throw fail("needs the path alone or the path, its width and its height, " +
                           std::string("each after a tab, as whole numbers from 0"));
            }
            entry = {w, h};
        }
        index_->add(std::string(path), entry);
    }
    return done();
}

}  // namespace web
