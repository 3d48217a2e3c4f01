#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/Resources.h"

namespace web {

// The page's asset index, read a few lines at a time so that no task of the
// start holds the page long. The site's build writes it one file a line:
// "path<TAB>width<TAB>height" for a picture, the path alone for any other file.
class AssetIndexReader {
  public:
    AssetIndexReader(std::string text, std::string source);

    // Reads up to `lines` more lines; true once every line is read. Throws
    // std::runtime_error naming the source, the line's number and what is
    // wrong with it.
    bool read(size_t lines);
    bool done() const { return at_ >= text_.size(); }
    // The index read so far.
    std::shared_ptr<const platform::AssetIndex> index() const { return index_; }

  private:
    std::string text_;
    std::string source_;
    size_t at_ = 0;
    size_t line_ = 0;
    std::shared_ptr<platform::AssetIndex> index_ = std::make_shared<platform::AssetIndex>();
};

}  // namespace web
