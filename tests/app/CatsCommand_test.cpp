/*
 * Checks the cats command from its arguments to its exit status and both output streams. The
 * fixture saves a small progress file in a temporary folder, and each test points the command
 * there with --data-dir. The cases cover the tab-separated listing, the same facts as JSON, and
 * the messages for wrong options or folders.
 */
#include "app/CatsCommand.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/progress/CatIdList.h"
#include "game/progress/FoundDates.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"
#include "tests/support/PlatformWorld.h"

namespace app {
namespace {

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result run(const std::vector<std::string>& args) {
    std::ostringstream out;
    std::ostringstream err;
    // The test assets folder is passed as the default; one case below overrides it with --assets.
    const int status = runCatsCommand(args, WH_TEST_ASSETS_DIR, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream in(text);
    // getline yields no extra empty line after a final newline, so the size of the result is the
    // number of rows.
    for (std::string line; std::getline(in, line);) {
        result.push_back(line);
    }
    return result;
}

class QuietSink : public platform::LogSink {
  public:
    void write(platform::LogLevel, std::string_view) override {}
};

class CatsCommandTest : public testing::Test {
  protected:
    // Cats 5 and 7 found; only 5 since dates were kept.
    CatsCommandTest() {
        // Store and log last only for this constructor, so the command sees just what save() wrote
        // to the folder.
        platform::Log log(sink_);
        platform::PersistentStore store(folder_.path(), log);
        game::CatIdList list;
        list.add(7);
        list.add(5);
        store.setString(game::SaveKey::REVEAL_CAT_ID_LIST,
                        SaveList::SerializeUtils::Serialize(list));
        // Cat 7 gets no date on purpose, to cover a cat that is found but has no known day.
        game::FoundDates::record(store, 5, "2026-12-31");
        // An EXPECT, because the ASSERT macros return from the function and cannot be used in a
        // constructor.
        EXPECT_TRUE(store.save());
    }
    std::string dir() const { return folder_.path().string(); }

    testing_support::TempFolder folder_;
    QuietSink sink_;
};

TEST_F(CatsCommandTest, PrintsEveryCatWithWhetherAndWhenItWasFound) {
    const Result r = run({"--data-dir", dir()});
    ASSERT_EQ(r.status, 0) << r.err;
    const std::vector<std::string> all = lines(r.out);
    // Ids run from 0 to 520, one row each, so the index into `all` is also the cat's id.
    ASSERT_EQ(all.size(), 521u);
    // id, name, rarity, places, found, first found
    EXPECT_TRUE(all[0].starts_with("0\tMochi\tVery rare\tLiving room\tnot found\t-")) << all[0];
    EXPECT_TRUE(all[5].ends_with("\tfound\t2026-12-31")) << all[5];
    EXPECT_TRUE(all[7].ends_with("\tfound\tbefore dates were kept")) << all[7];
    EXPECT_TRUE(all[520].starts_with("520\t")) << all[520];
}

TEST_F(CatsCommandTest, JsonIsOneArrayOfTheSameFacts) {
    const Result r = run({"--json", "--data-dir", dir()});
    ASSERT_EQ(r.status, 0) << r.err;
    const nlohmann::json cats = nlohmann::json::parse(r.out);
    ASSERT_TRUE(cats.is_array());
    ASSERT_EQ(cats.size(), 521u);
    EXPECT_EQ(cats[0]["places"], nlohmann::json::array({"Living room"}));
    EXPECT_EQ(cats[0]["found"], false);
    EXPECT_TRUE(cats[0]["firstFound"].is_null());
    EXPECT_EQ(cats[5]["found"], true);
    EXPECT_EQ(cats[5]["firstFound"], "2026-12-31");
    EXPECT_EQ(cats[7]["found"], true);
    // Null stands both for a cat not found and for one found without a date; `found` tells the two
    // apart, where the text listing uses different words.
    EXPECT_TRUE(cats[7]["firstFound"].is_null());
    EXPECT_EQ(cats[439]["places"].size(), 6u);  // stage 10 lists it twice
    EXPECT_FALSE(cats[3]["line"].get<std::string>().empty());
    EXPECT_NE(cats[3]["name"], cats[4]["name"]);
}

TEST_F(CatsCommandTest, BadUsageAndMissingFoldersSayWhatIsWrong) {
    struct Case {
        std::vector<std::string> args;
        const char* message;
    };
    const std::string nowhere = dir() + "/nowhere";
    // The last case gives a valid data folder, so that the assets folder is the one thing left to
    // complain about.
    const Case cases[] = {
        {{"--verbose"}, "cats: unknown option '--verbose'"},
        {{"--data-dir"}, "cats: --data-dir needs a folder"},
        {{"--data-dir", nowhere}, "cats: no data folder at"},
        {{"--data-dir", dir(), "--assets", nowhere}, "cats: no CatBook in"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        const Result r = run(c.args);
        EXPECT_EQ(r.status, 2);
        // Searches for a part of the message, since the folder errors may go on with a path that
        // differs from run to run.
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(r.out, "");
    }
}

}  // namespace
}  // namespace app
