/*
 * Runs the save command through run(), which hands it arguments and a string as standard input and
 * keeps the status and both output streams. The encode and decode tests need no files; they build
 * most of their texts with the game's own serializer and compare the printed lines. The show tests
 * first write a store into a folder of their own, then check what is read from it, how found cats
 * are counted and that the folder stays as it was. Failing runs here end with status 2, and bad
 * usage also prints the usage text.
 */
#include "app/SaveCommand.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/progress/Base64.h"
#include "game/progress/CatIdList.h"
#include "game/progress/RevealStore.h"
#include "game/progress/SaveKey.h"
#include "game/progress/SerializeUtils.h"
#include "platform/Log.h"
#include "platform/PersistentStore.h"

namespace app {
namespace {

namespace fs = std::filesystem;
using game::CatIdList;
using SaveList::SerializeUtils;

struct Result {
    int status;
    std::string out;
    std::string err;
};

// Without an input the stream is empty, so a command that reads it meets the end at once and does
// not wait for a terminal.
Result run(const std::vector<std::string>& args, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = runSaveCommand(args, in, out, err);
    return {status, out.str(), err.str()};
}

// If there is no newline, find gives npos and the whole text is returned.
std::string firstLine(const std::string& text) {
    return text.substr(0, text.find('\n'));
}

// Ids go in one by one through add(), so capacity and version grow step by step instead of being
// set. The decode tests count on those numbers.
std::string textOf(std::initializer_list<int32_t> ids) {
    CatIdList list;
    for (int32_t id : ids) {
        list.add(id);
    }
    return SerializeUtils::Serialize(list);
}

// Header, ObjectNull, MessageEnd.
std::string nullText() {
    // Spelled out by hand because textOf() has a list to write even when it is given no ids. A
    // null root and an empty list are different results: decode prints "null" for one and four
    // lines for the other.
    return SaveList::Base64::encode(std::vector<uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1,
                                                         0, 0, 0, 0, 0, 0, 0, 10, 11});
}

// Standard output must stay empty, so that a caller who pipes the result gets no half answer. The
// usage text looked for begins with decode whichever subcommand was wrong.
void expectUsageError(const Result& r, std::string_view firstLineStart) {
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(firstLine(r.err).starts_with(firstLineStart)) << r.err;
    EXPECT_NE(r.err.find("usage: whisker-hunt save decode"), std::string::npos) << r.err;
}

TEST(SaveCommandTest, DecodePrintsTheFourLines) {
    const Result empty = run({"decode", textOf({})});
    EXPECT_EQ(empty.status, 0);
    EXPECT_EQ(empty.out, "capacity 0\ncount 0\nversion 0\nids\n");
    EXPECT_EQ(empty.err, "");

    // The version goes up by one with each add, giving 5. Capacity is 0 for the empty list, 4 from
    // the first id and 8 once a fifth is added. The repeated 7 is printed twice, since decode
    // shows the list as stored and does not count cats.
    const Result five = run({"decode", textOf({520, 0, 7, 7, 31})});
    EXPECT_EQ(five.out, "capacity 8\ncount 5\nversion 5\nids 520,0,7,7,31\n");

    EXPECT_EQ(run({"decode", nullText()}).out, "null\n");
}

TEST(SaveCommandTest, DecodeReadsStandardInputWithDashOrNoText) {
    const std::string text = textOf({4, 2});
    const std::string expected = "capacity 4\ncount 2\nversion 2\nids 4,2\n";
    // One line ending after the text is accepted, be it a bare newline, a carriage return with
    // newline or none at all. Two newlines are a format error in the next test.
    EXPECT_EQ(run({"decode", "-"}, text + "\n").out, expected);
    EXPECT_EQ(run({"decode"}, text + "\r\n").out, expected);
    EXPECT_EQ(run({"decode", "-"}, text).out, expected);
}

TEST(SaveCommandTest, DecodeReportsBadInputOnOneLineWithStatus2) {
    // The prefix tells which stage refused the input: the Base64 text, the byte stream or the type
    // of its root. Empty input is valid Base64 for zero bytes, so it gets past the first stage and
    // fails in the second, as the 17 zero bytes do.
    const struct {
        std::string text;
        const char* prefix;
    } cases[] = {
        {"abc", "format error:"},
        {textOf({1}) + "\n\n", "format error:"},
        {"", "serialization error:"},
        {SaveList::Base64::encode(std::vector<uint8_t>(17, 0)), "serialization error:"},
        // A stream whose root is a string.
        {SaveList::Base64::encode(std::vector<uint8_t>{0, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF,
                                                       1, 0, 0, 0, 0, 0,    0,    0,    6,
                                                       1, 0, 0, 0, 1, 'x',  11}),
         "type mismatch:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Result r = run({"decode", "-"}, c.text);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(r.err.starts_with(c.prefix)) << r.err;
        // The first newline must also be the last character, which proves a single line. On empty
        // output both sides would be npos and agree, but the prefix check above has already failed
        // by then.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
    }
}

TEST(SaveCommandTest, EncodeAppendsTheIdsInOrder) {
    // -3 begins with a dash and must still be read as an id, not as an option. 2147483647 is the
    // largest 32-bit signed value and has to survive the round trip below.
    const Result r = run({"encode", "12", "-3", "12", "2147483647"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, textOf({12, -3, 12, 2147483647}) + "\n");
    EXPECT_EQ(run({"decode", "-"}, r.out).out,
              "capacity 4\ncount 4\nversion 4\nids 12,-3,12,2147483647\n");
    // With no ids the output is the same text that the game uses as its default for the
    // collection.
    EXPECT_EQ(run({"encode"}).out, game::RevealStore::defaultText() + "\n");
}

TEST(SaveCommandTest, BadUsageGivesOneLineAndTheUsage) {
    // An id must be used up to its last character and fit 32 signed bits: 12abc has a tail, and
    // 2147483648 is one too many. A valid 1 stands in front of each, so the message must pick out
    // the bad argument. encode has no options, which makes --data-dir just another bad id.
    for (const char* id : {"x", "", "1.5", "+4", "2147483648", "12abc", "--data-dir"}) {
        SCOPED_TRACE(id);
        expectUsageError(run({"encode", "1", id}), std::string("save encode: bad id '") + id);
    }
    expectUsageError(run({}), "save: missing subcommand");
    expectUsageError(run({"dump"}), "save: unknown subcommand 'dump'");
    expectUsageError(run({"decode", "--text"}), "save decode: unknown option '--text'");
    expectUsageError(run({"decode", "AAAA", "AAAA"}), "save decode: takes one TEXT");
    expectUsageError(run({"show", "--verbose"}), "save show: unknown option '--verbose'");
    expectUsageError(run({"show", "--data-dir"}), "save show: --data-dir needs a folder");
}

class SaveCommandTest_Show : public testing::Test {
  protected:
    SaveCommandTest_Show()
        : root_(fs::path(testing::TempDir()) /
                ("save-show-" + std::to_string(::getpid()) + "-" +
                 testing::UnitTest::GetInstance()->current_test_info()->name())) {
        // The folder name holds the process id and the test name, so tests running side by side do
        // not meet. A process id can come round again, so whatever an earlier run left under the
        // same name is cleared first.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~SaveCommandTest_Show() override { fs::remove_all(root_); }

    // Writes a store as the game would leave it after a save.
    void saveStore(const fs::path& dir, const std::optional<std::string>& text) {
        // The store and its log live only inside this helper, so the file is written and the store
        // gone before the command opens the folder.
        platform::Log log(sink_);
        platform::PersistentStore store(dir, log);
        if (text) {
            store.setString(game::SaveKey::REVEAL_CAT_ID_LIST, *text);
        }
        // Set in each case, so that a store without a collection still has a value to save.
        store.setInt("PreviousStageNum", 7);
        // A failed ASSERT leaves this helper only; the test that called it goes on and may report
        // further failures.
        ASSERT_TRUE(store.save());
    }

    class QuietSink : public platform::LogSink {
      public:
        void write(platform::LogLevel, std::string_view) override {}
    };

    fs::path root_;
    QuietSink sink_;
};

TEST_F(SaveCommandTest_Show, PrintsTheCollectionAndTheAlbumsPercentage) {
    saveStore(root_, textOf({3, 1, 4, 15, 9, 2}));
    const Result r = run({"show", "--data-dir", root_.string()});
    EXPECT_EQ(r.status, 0);
    // Found counts distinct ids from 0 to 520, here 6, and 6 / 521 is 1.15 percent, shown as 1.
    EXPECT_EQ(r.out, "capacity 8\ncount 6\nversion 6\nids 3,1,4,15,9,2\nfound 6 of 521 (1%)\n");
    EXPECT_EQ(r.err, "");
}

// A missing key is a new player's state and not an error, so it prints as an empty list with a
// share of 0%. A null list, tested further down, is refused.
TEST_F(SaveCommandTest_Show, AbsentKeyShowsTheEmptyCollection) {
    saveStore(root_, std::nullopt);
    EXPECT_EQ(run({"show", "--data-dir", root_.string()}).out,
              "capacity 0\ncount 0\nversion 0\nids\nfound 0 of 521 (0%)\n");
}

TEST_F(SaveCommandTest_Show, UsesThePlayersOwnFolderByDefault) {
    // The default folder is "whisker-hunt" inside XDG_DATA_HOME, so the store is put one level
    // below the folder that the variable will name.
    saveStore(root_ / "whisker-hunt", textOf({42}));
    const char* previous = std::getenv("XDG_DATA_HOME");
    // The value is copied because the pointer from getenv may no longer hold after setenv. It is
    // put back right after the run, and unset again if it was unset before, so that other tests in
    // the process see the environment they started with.
    const std::optional<std::string> saved =
        previous != nullptr ? std::optional<std::string>(previous) : std::nullopt;
    ::setenv("XDG_DATA_HOME", root_.c_str(), 1);
    const Result r = run({"show"});
    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(r.out, "capacity 4\ncount 1\nversion 1\nids 42\nfound 1 of 521 (0%)\n");
}

TEST_F(SaveCommandTest_Show, UnreadableOrNullTextIsReportedAndLeftAsItIs) {
    saveStore(root_, "AA*A");
    const Result bad = run({"show", "--data-dir", root_.string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_TRUE(bad.err.starts_with("format error:")) << bad.err;

    saveStore(root_, nullText());
    // The word null still goes to standard output, as with decode, but here the run fails: without
    // a list there is no share to work out.
    const Result null = run({"show", "--data-dir", root_.string()});
    EXPECT_EQ(null.status, 2);
    EXPECT_EQ(null.out, "null\n");
    EXPECT_NE(null.err.find("cannot read the collection under key \"whisker_hunt_reveal_cat_id\" "
                            "(it is a null list)"),
              std::string::npos)
        << null.err;
}

// The share is the game's: only found cats count, and a list the game sets aside is an error,
// never a share past 100%.
TEST_F(SaveCommandTest_Show, CountsWhatTheGameCountsAndFailsOnWhatItSetsAside) {
    // Ids 0 to 512 are 513 real cats, and 9000 to 9007 add 8 unknown ones, 521 entries in all.
    // That is exactly as many as there are cats, the most a list may hold; the copy below gets one
    // more and must be refused.
    CatIdList pastTheCats;
    for (int32_t id = 0; id < 513; ++id) {
        pastTheCats.add(id);
    }
    for (int32_t id = 9000; id <= 9007; ++id) {
        pastTheCats.add(id);
    }
    CatIdList tooMany = pastTheCats;
    tooMany.add(9008);
    struct Case {
        const char* name;
        CatIdList list;
        int status;
        const char* found;
        const char* problem;
    };
    // In the second case 5 and 6 are found, -1 is outside, and the two later 5s are repeats, so 3
    // of 5 entries are left out. In the first, 513 / 521 is 98.46 percent, shown as 98. A null in
    // the found or the problem column says which half of the checks below applies.
    const std::vector<Case> cases = {
        {"ids past the cats", pastTheCats, 0,
         "found 513 of 521 (98%)\nleft out 8 of 521 entries: 8 outside 0 to 520, 0 repeated\n",
         nullptr},
        {"repeats and negatives",
         [] {
             CatIdList l;
             for (int32_t id : {5, 5, -1, 6, 5}) {
                 l.add(id);
             }
             return l;
         }(),
         0, "found 2 of 521 (0%)\nleft out 3 of 5 entries: 1 outside 0 to 520, 2 repeated\n",
         nullptr},
        {"more entries than cats", tooMany, 2, nullptr,
         "(it holds 522 ids, more than the 521 cats there are)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saveStore(root_, SerializeUtils::Serialize(c.list));
        const Result r = run({"show", "--data-dir", root_.string()});
        EXPECT_EQ(r.status, c.status) << r.err;
        // The list is printed even when it is refused, since it decodes well; only the share is
        // withheld.
        EXPECT_TRUE(r.out.starts_with("capacity ")) << r.out;
        if (c.found != nullptr) {
            EXPECT_TRUE(r.out.ends_with(c.found)) << r.out;
            EXPECT_EQ(r.err, "");
        } else {
            EXPECT_EQ(r.out.find("found "), std::string::npos) << r.out;
            EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        }
    }
}

TEST_F(SaveCommandTest_Show, SaysWhereAnUnreadableCollectionIsKept) {
    {
        // The braces end the store's life before the command reads the folder.
        platform::Log log(sink_);
        platform::PersistentStore store(root_, log);
        store.setString(game::SaveKey::REVEAL_CAT_ID_LIST, "AA*A");
        // Recording a find over the unreadable text moves that text to a second key and starts a
        // new list with 42. The run below therefore succeeds, and the old text shows up only as a
        // closing note with its length, 4 for "AA*A".
        EXPECT_TRUE(game::RevealStore::recordFind(store, 42));
        ASSERT_TRUE(store.save());
    }
    const Result r = run({"show", "--data-dir", root_.string()});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out,
              "capacity 4\ncount 1\nversion 1\nids 42\nfound 1 of 521 (0%)\n"
              "unreadable collection kept under key \"whisker_hunt_reveal_cat_id.unreadable\" "
              "(4 characters)\n");
}

// A look changes nothing: an unreadable file stays in place, and so does another run's temporary.
TEST_F(SaveCommandTest_Show, AnUnreadableStoreIsAnErrorAndNothingInTheFolderChanges) {
    // The number is too large for a double, so the file as a whole is refused, unlike a bad
    // collection inside a store that can be read.
    const std::string bytes = R"({"format":1,"values":{"PreviousStageNum":1e400}})";
    {
        std::ofstream(root_ / "store.json") << bytes;
        std::ofstream(root_ / "store.json.tmp-Ab12Cd") << "a save under way";
    }
    const Result r = run({"show", "--data-dir", root_.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("\"" + (root_ / "store.json").string() + "\" cannot be read"),
              std::string::npos)
        << r.err;
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root_)) {
        names.push_back(entry.path().filename().string());
    }
    // A directory is listed in no fixed order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"store.json", "store.json.tmp-Ab12Cd"}));
    std::ifstream in(root_ / "store.json");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), bytes);
}

// A mistyped folder must be reported, not made: the last check fails if looking for the store
// creates the path.
TEST_F(SaveCommandTest_Show, MissingFolderIsAnErrorAndIsNotCreated) {
    const fs::path missing = root_ / "nobody";
    const Result r = run({"show", "--data-dir", missing.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.starts_with("save show: no data folder at")) << r.err;
    EXPECT_FALSE(fs::exists(missing));
}

}  // namespace
}  // namespace app
