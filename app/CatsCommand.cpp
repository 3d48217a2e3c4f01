/*
 * Joins two sources into one listing of the cats: the album scene's JSON under the assets folder
 * gives the texts, and the saved store in the data folder gives the found ids and their dates. The
 * sources are read in that order, and a failure in either returns 2 before anything reaches out.
 * One loop over the ids then writes tab-separated rows, or gathers a JSON array that is printed
 * once at the end.
 */
#include "app/CatsCommand.h"

#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <system_error>

#include "app/DataDir.h"
#include "game/album/CatBook.h"
#include "game/progress/FoundDates.h"
#include "game/progress/RevealStore.h"
#include "game/stage/CatStageConst.h"
#include "game/stage/SceneNames.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace app {

// The extern declaration in the header gives this const external linkage; without it the
// definition would be local to this file.
const std::string_view kCatsUsage =
    "usage: whisker-hunt cats [--data-dir DIR] [--assets DIR] [--json]\n"
    "  prints every cat, one a line: id, name, rarity, the places that hide it, found or\n"
    "  not, and when it was first found, tab-separated; --json prints one array instead\n"
    "  --data-dir DIR  folder of the saved progress (default: the player's own)\n"
    "  --assets DIR    folder of the game's assets, for the names (default: the build's own)\n";

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Returns the exit status, so a caller reports and leaves in one return statement.
int usageError(std::ostream& err, const std::string& message) {
    err << "whisker-hunt: " << message << '\n' << kCatsUsage;
    return 2;
}

// The CatBook that the album's scene file carries, or none.
const Json* findCatBook(const Json& objects) {
    // A value that is not an array holds no objects, so an odd "children" entry just ends that
    // branch of the search.
    if (!objects.is_array()) {
        return nullptr;
    }
    // Depth first: an object's own components are tried before its children, and the first match
    // wins. The result points into the parsed tree, so it is valid only while that tree lives.
    for (const Json& o : objects) {
        if (o.contains("components") && o["components"].is_array()) {
            for (const Json& c : o["components"]) {
                if (c.value("type", "") == "CatBook") {
                    return &c;
                }
            }
        }
        if (o.contains("children")) {
            if (const Json* found = findCatBook(o["children"])) {
                return found;
            }
        }
    }
    return nullptr;
}

std::vector<std::string> strings(const Json& book, const char* field) {
    std::vector<std::string> list;
    if (book.contains(field) && book[field].is_array()) {
        for (const Json& s : book[field]) {
            // An entry that is not a string still takes a slot, so later ones keep their index:
            // ["A", 7, "B"] gives "A", "", "B".
            list.push_back(s.is_string() ? s.get<std::string>() : std::string());
        }
    }
    return list;
}

class StreamLogSink : public platform::LogSink {
  public:
    // The stream is borrowed, not owned, and has to outlive the sink.
    explicit StreamLogSink(std::ostream& out) : out_(&out) {}
    void write(platform::LogLevel level, std::string_view message) override {
        *out_ << platform::toString(level) << ' ' << message << '\n';
    }

  private:
    std::ostream* out_;
};

}  // namespace

int runCatsCommand(const std::vector<std::string>& args, const fs::path& assetsDir,
                   std::ostream& out, std::ostream& err) {
    std::optional<fs::path> dataDir;
    fs::path assets = assetsDir;
    bool json = false;
    for (size_t i = 0; i < args.size(); ++i) {
        // The next word is the folder whatever it says, so "--data-dir --json" names a folder
        // called "--json". A repeated option keeps its last value.
        if (args[i] == "--data-dir" || args[i] == "--assets") {
            if (i + 1 == args.size()) {
                return usageError(err, "cats: " + args[i] + " needs a folder");
            }
            if (args[i] == "--data-dir") {
                dataDir = args[i + 1];
            } else {
                assets = args[i + 1];
            }
            ++i;
        } else if (args[i] == "--json") {
            json = true;
        } else {
            return usageError(err, "cats: unknown option '" + args[i] + "'");
        }
    }

    const fs::path sceneFile = assets / "Scenes" / (std::string(game::kAlbumScene) + ".json");
    // The stream needs no test of its own: a file that did not open reads as empty input, and the
    // parse, told not to throw, returns a discarded value. That is no object, so it ends in the
    // "no CatBook" message below.
    std::ifstream in(sceneFile);
    const Json scene = Json::parse(in, nullptr, false);
    const Json* bookJson =
        scene.is_object() && scene.contains("objects") ? findCatBook(scene["objects"]) : nullptr;
    if (bookJson == nullptr) {
        err << "cats: no CatBook in \"" << sceneFile.string()
            << "\": --assets must name the game's assets folder\n";
        return 2;
    }
    game::CatBook book;
    book.names = strings(*bookJson, "names");
    book.lines = strings(*bookJson, "lines");
    book.places = strings(*bookJson, "places");
    book.levels = strings(*bookJson, "levels");

    const fs::path dir = dataDir ? *dataDir : defaultDataDir();
    std::error_code ec;
    // With an error_code this returns false for a missing folder instead of throwing.
    if (!fs::is_directory(dir, ec)) {
        err << "cats: no data folder at \"" << dir.string() << "\"\n";
        return 2;
    }
    // Each of these three is handed to the next, so they are declared in this order and destroyed
    // in reverse. Log lines go to err, which keeps out free for the listing.
    StreamLogSink sink(err);
    platform::Log log(sink);
    platform::PersistentStore store(dir, log, platform::PersistentStore::Access::ReadOnly);
    if (!store.openError().empty()) {
        return 2;
    }
    std::string problem;
    const std::optional<game::CatIdList> list =
        game::RevealStore::decode(game::RevealStore::storedText(store), problem);
    if (!list) {
        err << "cats: the game cannot read the collection in \"" << dir.string() << "\" ("
            << problem << ")\n";
        return 2;
    }
    const game::CatIdList valid = game::RevealStore::validIds(*list);
    // A set makes the lookup for each id cheap and drops duplicates.
    const std::set<int32_t> found(valid.ids().begin(), valid.ids().end());
    const game::FoundDates::Dates dates = game::FoundDates::read(store);

    Json all = Json::array();
    for (int32_t id = 0; id < game::CatStageConst::CAT_COUNT(); ++id) {
        const bool has = found.contains(id);
        auto date = dates.find(id);
        // A date counts only for a cat that is in the collection. That leaves three cases: found
        // with a date, found without one, and not found. The JSON shows null for the last two,
        // which "found" tells apart.
        const bool dated = has && date != dates.end();
        if (json) {
            Json places = Json::array();
            for (int32_t stage : game::CatBook::stagesOf(id)) {
                places.push_back(book.place(stage));
            }
            all.push_back({{"id", id},
                           {"name", book.name(id)},
                           {"line", book.line(id)},
                           {"rarity", game::CatBook::rarity(id)},
                           {"places", places},
                           {"found", has},
                           {"firstFound", dated ? Json(date->second) : Json(nullptr)}});
            continue;
        }
        out << id << '\t' << book.name(id) << '\t' << game::CatBook::rarity(id) << '\t'
            << book.placesOf(id) << '\t' << (has ? "found" : "not found") << '\t'
            << (dated ? date->second
                : has ? "before dates were kept"
                      : "-")
            << '\n';
    }
    if (json) {
        out << all.dump() << '\n';
    }
    return 0;
}

}  // namespace app
