#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace app {

// `whisker-hunt save ...`: shows, decodes and encodes the saved collection. `args` are the
// words after "save". Returns the exit status: 0, or 2 for bad usage or an unreadable text.
int runSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err);

// The usage of the save command and its subcommands.
extern const std::string_view kSaveUsage;

}  // namespace app
