/*
 * Prints, decodes and builds the text form of the saved cat collection from the command line. The
 * entry point at the end picks a handler by the first word and passes the whole argument list on,
 * so handlers find their own arguments from index 1. Decoding and showing share one routine that
 * parses a text and prints the list; showing then goes on to judge the same text by the game's own
 * rules. Handlers return the exit status instead of throwing for bad usage or malformed text.
 */
#include "app/SaveCommand.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/DataDir.h"
#include "game/progress/CatIdList.h"
#include "game/progress/FoundShare.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "game/stage/CatStageConst.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using game::CatIdList;
using SaveList::SerializeUtils;

}  // namespace

// A const at namespace scope is private to its source file by default. The extern declaration in
// the included header is what lets other files link to this one.
const std::string_view kSaveUsage =
    "usage: whisker-hunt save decode [TEXT|-]\n"
    "       whisker-hunt save encode [ID ...]\n"
    "       whisker-hunt save show [--data-dir DIR]\n"
    "  decode  prints the list held by a stored text, read from standard input\n"
    "          when TEXT is - or missing\n"
    "  encode  prints the stored text of a new list after appending the IDs in order;\n"
    "          an ID is a 32-bit signed decimal number\n"
    "  show    prints the saved collection in a data folder, by default the player's own;\n"
    "          status 2 when the game cannot read it\n";

namespace {

// Returns the status as well as printing, so that a caller can report and leave in one return
// statement.
int usageError(std::ostream& err, std::string_view message) {
    err << message << '\n' << kSaveUsage;
    return 2;
}

void printList(std::ostream& out, const CatIdList& list) {
    out << "capacity " << list.capacity() << '\n'
        << "count " << list.count() << '\n'
        << "version " << list.version() << '\n'
        << "ids";
    // The first id follows a space and the later ones a comma: 3 and 7 print as "ids 3,7", while
    // an empty list leaves "ids" alone on its line.
    char separator = ' ';
    for (int32_t id : list.ids()) {
        out << separator << id;
        separator = ',';
    }
    out << '\n';
}

// Prints the list in `text`, "null" for a null root, or the reader's one-line error.
int decodeAndPrint(std::string_view text, std::ostream& out, std::ostream& err,
                   std::optional<CatIdList>& list) {
    // Only malformed text is turned into a status here; any other exception passes through to the
    // caller.
    try {
        list = SerializeUtils::Deserialize<CatIdList>(text);
    } catch (const SaveList::DeserializeError& e) {
        err << e.what() << '\n';
        return 2;
    }
    if (list) {
        printList(out, *list);
    } else {
        out << "null\n";
    }
    // A null root also ends here with 0, so a caller that needs a list must test `list` and not
    // the status.
    return 0;
}

int runDecode(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
              std::ostream& err) {
    // The subcommand itself is args[0], so two words mean one TEXT, and the count in the message
    // leaves the subcommand out.
    if (args.size() > 2) {
        return usageError(err, "save decode: takes one TEXT, got " +
                                   std::to_string(args.size() - 1) + " arguments");
    }
    std::string text;
    if (args.size() == 2 && args[1] != "-") {
        // No stored text starts with '-', so this can only be a mistyped option.
        if (args[1].starts_with('-')) {
            return usageError(err, "save decode: unknown option '" + args[1] + "'");
        }
        text = args[1];
    } else {
        // Stream buffer iterators keep whitespace, which formatted reading would skip, so the
        // parser sees the input as it came.
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // The line end that echo or an editor adds is not part of the text.
        if (text.ends_with('\n')) {
            // At most one line end goes: "x\r\n" becomes "x", but "x\n\n" keeps its first newline,
            // and a final '\r' without '\n' stays.
            text.pop_back();
            if (text.ends_with('\r')) {
                text.pop_back();
            }
        }
    }
    std::optional<CatIdList> list;
    return decodeAndPrint(text, out, err, list);
}

int runEncode(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    CatIdList list;
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& word = args[i];
        int32_t id = 0;
        const char* end = word.data() + word.size();
        const auto [ptr, ec] = std::from_chars(word.data(), end, id);
        // The whole word has to be consumed: "12x" yields 12 but stops at the x, "2147483648"
        // fails as out of range, and "+5" or a leading space is not accepted.
        if (word.empty() || ec != std::errc() || ptr != end) {
            return usageError(err, "save encode: bad id '" + word +
                                       "': expected a whole number from -2147483648 to "
                                       "2147483647");
        }
        list.add(id);
    }
    // Written only after every word has parsed, so a bad id anywhere leaves the output empty.
    out << SerializeUtils::Serialize(list) << '\n';
    return 0;
}

// Writes the store's own log lines (an unreadable store file, say) where the user sees them.
class StreamLogSink : public platform::LogSink {
  public:
    explicit StreamLogSink(std::ostream& out) : out_(&out) {}
    void write(platform::LogLevel level, std::string_view message) override {
        *out_ << platform::toString(level) << ' ' << message << '\n';
    }

  private:
    // Not owned; the stream must outlive the sink.
    std::ostream* out_;
};

int runShow(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::optional<fs::path> dataDir;
    for (size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--data-dir") {
            if (i + 1 == args.size()) {
                return usageError(err, "save show: --data-dir needs a folder");
            }
            // Steps over the folder name so that the loop doesn't take it for an option. If the
            // option is repeated, the last folder wins.
            dataDir = args[++i];
        } else {
            return usageError(err, "save show: unknown option '" + args[i] + "'");
        }
    }
    const fs::path dir = dataDir ? *dataDir : defaultDataDir();
    // Checked here because the store creates a missing folder, and a reading tool should not.
    std::error_code ec;
    // With the error code overload, a path that can't be examined gives false instead of throwing,
    // and gets the same message as a missing folder.
    if (!fs::is_directory(dir, ec)) {
        err << "save show: no data folder at \"" << dir.string() << "\"\n";
        return 2;
    }
    // Sink, log and store are declared in order of dependence, so they are destroyed in reverse
    // and the store goes first.
    StreamLogSink sink(err);
    platform::Log log(sink);
    // Only looks: an unreadable file stays where it is, for the game to deal with.
    platform::PersistentStore store(dir, log, platform::PersistentStore::Access::ReadOnly);
    // Adds no message of its own, because the store's log lines already go to `err` through the
    // sink.
    if (!store.openError().empty()) {
        return 2;
    }

    const std::string text = game::RevealStore::storedText(store);
    std::optional<CatIdList> list;
    // Text that doesn't parse ends the command here, before the share and the set-aside keys are
    // printed. A null root carries on with status 0.
    if (int status = decodeAndPrint(text, out, err, list)) {
        return status;
    }
    // The game's own reading decides what counts: the share is of the cats it would show.
    std::string problem;
    // The text is decoded a second time because the list printed above only shows what is stored;
    // whether this result holds a value settles the exit status.
    const std::optional<CatIdList> readable = game::RevealStore::decode(text, problem);
    int status = 0;
    if (readable) {
        const CatIdList valid = game::RevealStore::validIds(*readable);
        const int32_t total = game::CatStageConst::CAT_COUNT();
        const float share = game::FoundShare::share(valid.count(), total);
        out << "found " << valid.count() << " of " << total << " (" << game::FoundShare::text(share)
            << ")\n";
        // Explains why the printed count can exceed the found count. With a total of 100, stored
        // ids 5, 5 and 100 would give one found and two left out: one outside 0 to 99 and one
        // repeated.
        const game::RevealStore::Dropped dropped = game::RevealStore::dropped(*readable);
        if (dropped.total() > 0) {
            out << "left out " << dropped.total() << " of " << readable->count()
                << " entries: " << dropped.outOfRange << " outside 0 to " << total - 1 << ", "
                << dropped.repeated << " repeated\n";
        }
    } else {
        err << "save show: the game cannot read the collection under key \""
            << game::SaveKey::REVEAL_CAT_ID_LIST << "\" (" << problem
            << "); it keeps it unchanged under a key of its own and starts a new collection\n";
        // Recorded instead of returned, so that the loop below still lists collections set aside
        // earlier.
        status = 2;
    }
    for (const std::string& key : game::RevealStore::setAsideKeys(store)) {
        out << "unreadable collection kept under key \"" << key << "\" ("
            << store.getString(key).size() << " characters)\n";
    }
    return status;
}

}  // namespace

int runSaveCommand(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
                   std::ostream& err) {
    if (args.empty()) {
        return usageError(err, "save: missing subcommand");
    }
    const std::string& command = args[0];
    if (command == "decode") {
        return runDecode(args, in, out, err);
    }
    if (command == "encode") {
        return runEncode(args, out, err);
    }
    if (command == "show") {
        return runShow(args, out, err);
    }
    // Requested help is a success: it goes to `out` with status 0, whereas the same text after a
    // mistake goes to `err` with 2.
    if (command == "--help" || command == "-h" || command == "help") {
        out << kSaveUsage;
        return 0;
    }
    return usageError(err, "save: unknown subcommand '" + command + "'");
}

}  // namespace app
