#include "platform/PersistentStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Keeps each log line with its level, so a test can demand complete silence through lines, or just
// the absence of errors through errors(), which lets lines of other levels pass.
class CaptureSink : public LogSink {
  public:
    void write(LogLevel level, std::string_view message) override {
        // The view is copied into a string because the characters behind it need not outlive this
        // call.
        lines.emplace_back(level, std::string(message));
    }
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& [level, message] : lines) {
            if (level == LogLevel::Error) {
                out.push_back(message);
            }
        }
        return out;
    }
    // Streamed into failed assertions, so the report shows what the store itself said about the
    // failure.
    std::string dump() const {
        std::string out;
        for (const auto& [level, message] : lines) {
            out += std::string(toString(level)) + " " + message + "\n";
        }
        return out;
    }

    std::vector<std::pair<LogLevel, std::string>> lines;
};

// A file that cannot be opened reads as an empty string, not as an error, so comparing with
// non-empty bytes also proves that the file exists.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure ends just
// this helper, and the calling test carries on, marked as failed.
void writeFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good()) << path;
}

// Directory order is unspecified, so the names are sorted to let tests compare them with a fixed
// list. Folders and links are listed too, and a missing folder throws.
std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// "store.json.unreadable-YYYYMMDD-HHMMSS", then "-N" when that name was taken.
bool isAsideName(std::string_view name) {
    const std::string_view prefix = "store.json.unreadable-";
    if (!name.starts_with(prefix)) {
        return false;
    }
    name.remove_prefix(prefix.size());
    // Consumes the whole run of digits at the front, then judges its length: a count of 0 accepts
    // one or more, any other count must match exactly. Nine digits therefore fail digits(8)
    // instead of leaving one over for the next step.
    auto digits = [&](size_t count) {
        size_t n = 0;
        while (n < name.size() && name[n] >= '0' && name[n] <= '9') {
            ++n;
        }
        bool ok = count == 0 ? n > 0 : n == count;
        name.remove_prefix(n);
        return ok;
    };
    auto dash = [&] {
        bool ok = name.starts_with('-');
        if (ok) {
            name.remove_prefix(1);
        }
        return ok;
    };
    // The order matters, since each call removes what it matched from name. For "20200101-000000"
    // the three calls take 8 digits, the dash and 6 digits, leaving name empty.
    if (!digits(8) || !dash() || !digits(6)) {
        return false;
    }
    // With "-2" left over, dash() takes the dash, digits(0) the 2, and the name is accepted. A
    // lone "-" fails for want of digits, and "-2x" because something remains.
    return name.empty() || (dash() && digits(0) && name.empty());
}

// Gives each test an empty folder. The process id and the test name in its path keep test
// processes running side by side apart.
class PersistentStoreTest : public ::testing::Test {
  protected:
    PersistentStoreTest() {
        root_ = fs::temp_directory_path() /
                ("wh-store-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left this folder behind, and its files
        // would look like a saved store.
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    ~PersistentStoreTest() override {
        std::error_code ec;
        // The error_code overload is used because an exception leaving a destructor would end the
        // whole test run.
        fs::remove_all(root_, ec);
    }

    fs::path root_;
};

TEST_F(PersistentStoreTest, ValuesRoundTripThroughSaveAndANewStore) {
    // None of these three folders exist yet, so the store has to create the whole chain, and
    // without logging anything.
    const fs::path folder = root_ / "not" / "yet" / "there";
    const std::string longText(100000, 'x');
    // Covers both ends of int, where a narrowing or sign error would show, and the empty string,
    // which has to work as a key like the others.
    const std::vector<std::pair<std::string, int>> ints = {
        {"zero", 0}, {"negative", -7}, {"min", INT_MIN}, {"max", INT_MAX}, {"", 42}};
    const std::vector<std::pair<std::string, std::string>> texts = {
        {"empty", ""},
        {"escapes", "a \"quoted\"\n\ttab \\ slash \x01"},
        {"unicode", "\xe7\x8c\xab \xe2\x9c\x93"},
        {"long", longText},
        {"PreviousStageNum text", "7"}};
    {
        // The inner scope destroys the first store, so what is read further down can come from
        // nowhere but the file.
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        EXPECT_TRUE(sink.lines.empty()) << sink.dump();
        EXPECT_EQ(store.file(), folder / "store.json");
        for (const auto& [key, value] : ints) {
            store.setInt(key, value);
        }
        for (const auto& [key, value] : texts) {
            store.setString(key, value);
        }
        // One namespace: the last set decides the type.
        store.setInt("int then text", 3);
        store.setString("int then text", "three");
        store.setString("text then int", "four");
        store.setInt("text then int", 4);
        ASSERT_TRUE(store.save()) << sink.dump();
        EXPECT_TRUE(sink.lines.empty()) << sink.dump();
    }
    // The saved file must be the folder's sole entry, so a temporary left by a successful save
    // would fail here.
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"store.json"});

    CaptureSink sink;
    Log log(sink);
    PersistentStore store(folder, log);
    EXPECT_TRUE(sink.lines.empty()) << sink.dump();
    for (const auto& [key, value] : ints) {
        EXPECT_TRUE(store.hasKey(key)) << key;
        EXPECT_EQ(store.getInt(key, 99), value) << key;
        // Asking for a key under the wrong type yields the caller's fallback, not a converted
        // value. hasKey still reports the key, because it looks at the name alone.
        EXPECT_EQ(store.getString(key, "default"), "default") << key;
    }
    for (const auto& [key, value] : texts) {
        EXPECT_TRUE(store.hasKey(key)) << key;
        EXPECT_EQ(store.getString(key, "default"), value) << key;
        // The text "7" in the list must come back as 99 here: digits in a text are not parsed into
        // an integer.
        EXPECT_EQ(store.getInt(key, 99), 99) << key;
    }
    EXPECT_EQ(store.getString("int then text"), "three");
    EXPECT_EQ(store.getInt("int then text", -1), -1);
    EXPECT_EQ(store.getInt("text then int", -1), 4);
    EXPECT_EQ(store.getString("text then int", "none"), "none");

    EXPECT_FALSE(store.hasKey("absent"));
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getInt("absent", -5), -5);
    EXPECT_EQ(store.getString("absent"), "");
    EXPECT_EQ(store.getString("absent", "fallback"), "fallback");
}

TEST_F(PersistentStoreTest, ReadsAHandWrittenFileAtTheLimitsOfInt) {
    // The unknown member "extra" must be ignored without a log line. Both integers are the last
    // that fit; the values one step beyond, 2147483648 and -2147483649, appear among the
    // unreadable files in a later test.
    writeFile(root_ / "store.json",
              R"({"format":1,"extra":[1],"values":{"low":-2147483648,"high":2147483647,)"
              R"("name":"Tama"}})");
    CaptureSink sink;
    Log log(sink);
    PersistentStore store(root_, log);
    EXPECT_TRUE(sink.lines.empty()) << sink.dump();
    EXPECT_EQ(store.getInt("low", 1), INT_MIN);
    EXPECT_EQ(store.getInt("high"), INT_MAX);
    EXPECT_EQ(store.getString("name"), "Tama");
}

TEST_F(PersistentStoreTest, ASetWithoutSaveIsNotOnDisk) {
    CaptureSink sink;
    Log log(sink);
    {
        PersistentStore store(root_, log);
        // The store goes out of scope with this change pending, and the check below requires that
        // its destructor writes nothing.
        store.setInt("never saved", 1);
    }
    EXPECT_FALSE(fs::exists(root_ / "store.json"));

    PersistentStore first(root_, log);
    first.setInt("a", 1);
    ASSERT_TRUE(first.save());
    const std::string saved = readFile(root_ / "store.json");
    first.setInt("a", 2);
    first.setString("b", "pending");
    // Setting changes memory alone: the file keeps the bytes of the last save, and a second store
    // opened now sees the old value of "a" and no "b".
    EXPECT_EQ(readFile(root_ / "store.json"), saved);

    PersistentStore second(root_, log);
    EXPECT_EQ(second.getInt("a"), 1);
    EXPECT_FALSE(second.hasKey("b"));
    EXPECT_FALSE(second.hasKey("never saved"));
    EXPECT_TRUE(sink.errors().empty()) << sink.dump();
}

// One bad entry rejects the whole file. The store then starts empty, renames the file with its
// bytes intact, logs one error, and can be saved again without touching the renamed copy.
TEST_F(PersistentStoreTest, UnreadableFileIsMovedAsideKeptAndNeverSavedOver) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* problem;  // expected in the error line
    };
    // Offsets count bytes from 0. The cut-short text is 28 bytes long, so its error sits at 28,
    // the end. In "format nested deep" 10 bytes precede the brackets and the outer object is level
    // 1, so the 64th bracket, at 10 + 63 = 73, is level 65, the first one refused. The oversized
    // file passes the limit by the 31 bytes wrapped around its text.
    const std::vector<Case> cases = {
        {"empty file", "", "not valid JSON at byte offset 0"},
        {"cut short", R"({"format":1,"values":{"ok":1)", "not valid JSON at byte offset 28"},
        {"binary", std::string("\x00\xff\x13zz", 5), "not valid JSON at byte offset 0"},
        {"bad UTF-8", "{\"format\":1,\"values\":{\"a\":\"\xff\"}}",
         "not valid JSON at byte offset 27"},
        {"trailing bytes", R"({"format":1,"values":{}} x)", "not valid JSON at byte offset 25"},
        {"array", "[1,2]", "the top level is array, expected an object"},
        {"no format", R"({"values":{"ok":1}})", "\"format\" is missing"},
        {"newer format", R"({"format":2,"values":{"ok":1}})", "\"format\" is 2"},
        {"format as text", R"({"format":"1","values":{"ok":1}})", "\"format\" is \"1\""},
        {"no values", R"({"format":1})", "\"values\" is missing"},
        {"values as array", R"({"format":1,"values":[1]})", "\"values\" is array"},
        {"boolean", R"({"format":1,"values":{"ok":1,"flag":true}})",
         "key \"flag\" is boolean, expected an integer or a text"},
        {"null", R"({"format":1,"values":{"ok":1,"n":null}})", "key \"n\" is null"},
        {"object", R"({"format":1,"values":{"ok":1,"o":{}}})", "key \"o\" is object"},
        {"fraction", R"({"format":1,"values":{"ok":1,"r":1.5}})", "key \"r\" is 1.5, not a whole"},
        {"above int", R"({"format":1,"values":{"ok":1,"big":2147483648}})",
         "key \"big\" is 2147483648, outside the 32-bit integer range"},
        {"below int", R"({"format":1,"values":{"ok":1,"small":-2147483649}})",
         "key \"small\" is -2147483649, outside"},
        {"too large for a double", R"({"format":1,"values":{"ok":1,"PreviousStageNum":1e400}})",
         "not a store the game can read"},
        {"format nested deep",
         "{\"format\":" + std::string(60000, '[') + std::string(60000, ']') + ",\"values\":{}}",
         "nested more than 64 deep at byte offset 73"},
        {"value nested deep",
         R"({"format":1,"values":{"ok":1,"deep":)" + std::string(65, '{') + "}",
         "nested more than 64 deep at byte offset 98"},
        {"brackets in a text do not count",
         R"({"format":1,"values":{"ok":"[[[[\"{{{{"}, "x": )" + std::string(70, '[') +
             std::string(70, ']') + "}",
         "nested more than 64 deep at byte offset 110"},
        {"format as a long text", R"({"format":")" + std::string(500, 'x') + R"(","values":{}})",
         "\"format\" is \"xxxxxxxx"},
        {"over the size limit",
         R"({"format":1,"values":{"ok":")" + std::string(PersistentStore::kMaxFileBytes, 'x') +
             "\"}}",
         "bytes, more than the 4194304 a store file can be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root_ / c.name;
        fs::create_directories(folder);
        writeFile(folder / "store.json", c.bytes);

        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        // Many cases hold a valid "ok" next to the defect. Finding it here would mean that part of
        // a rejected file had been loaded.
        EXPECT_FALSE(store.hasKey("ok"));
        EXPECT_FALSE(fs::exists(folder / "store.json"));
        const std::vector<std::string> names = namesIn(folder);
        // An ASSERT, since names[0] is used right after and would be out of bounds in an empty
        // folder.
        ASSERT_EQ(names.size(), 1u);
        const fs::path aside = folder / names[0];
        EXPECT_TRUE(isAsideName(names[0])) << names[0];
        // The copy must match byte for byte, so that whatever can be recovered from it by hand is
        // still there.
        EXPECT_EQ(readFile(aside), c.bytes);

        ASSERT_EQ(sink.lines.size(), 1u) << sink.dump();
        EXPECT_EQ(sink.lines[0].first, LogLevel::Error);
        const std::string& line = sink.lines[0].second;
        // The single error line has to carry the original path, the reason and the new path, each
        // path in quotes, so a user can find the kept file from the log alone.
        EXPECT_NE(line.find("\"" + (folder / "store.json").string() + "\""), std::string::npos)
            << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        EXPECT_NE(line.find("\"" + aside.string() + "\""), std::string::npos) << line;

        store.setInt("fresh", 1);
        // Saving is allowed again because the bad file no longer occupies the name. The checks
        // after it show that the kept copy survives and that the new file opens without a log
        // line.
        ASSERT_TRUE(store.save()) << sink.dump();
        EXPECT_EQ(readFile(aside), c.bytes);
        EXPECT_EQ(namesIn(folder).size(), 2u);
        CaptureSink againSink;
        Log againLog(againSink);
        PersistentStore again(folder, againLog);
        EXPECT_EQ(again.getInt("fresh"), 1);
        EXPECT_TRUE(againSink.lines.empty()) << againSink.dump();
    }
}

// What is not a regular file is never read (a pipe would block the open for ever), and what is
// too large is refused before it is read; either is moved aside as it is, under its own kind.
TEST_F(PersistentStoreTest, WhatIsNotARegularFileOrTooLargeIsMovedAsideWithoutBeingRead) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas below capture nothing. Each gets
        // the full path of store.json and puts something there that the store must refuse.
        void (*make)(const fs::path& store);
        const char* problem;
        fs::file_type kept;
    };
    // The link's target does not exist, so following it fails. The large file is one byte
    // stretched to 200 << 20 = 209715200 bytes, and the comma expression is there to write the
    // file first and then pass its path to resize_file.
    const std::vector<Case> cases = {
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
         "it is a named pipe, not a regular file", fs::file_type::fifo},
        {"directory", [](const fs::path& p) { fs::create_directories(p / "inside"); },
         "it is a directory, not a regular file", fs::file_type::directory},
        {"dangling link", [](const fs::path& p) { fs::create_symlink("gone.json", p); },
         "it is a symbolic link to \"gone.json\", which cannot be followed",
         fs::file_type::symlink},
        {"200 MB", [](const fs::path& p) { fs::resize_file((writeFile(p, "{"), p), 200 << 20); },
         "it is 209715200 bytes, more than the 4194304", fs::file_type::regular},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root_ / c.name;
        fs::create_directories(folder);
        c.make(folder / "store.json");

        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
        const std::string line = sink.errors()[0];
        EXPECT_NE(line.find("\"" + (folder / "store.json").string() + "\""), std::string::npos)
            << line;
        EXPECT_NE(line.find(c.problem), std::string::npos) << line;
        const std::vector<std::string> names = namesIn(folder);
        ASSERT_EQ(names.size(), 1u);
        EXPECT_TRUE(isAsideName(names[0])) << names[0];
        // symlink_status looks at the entry itself. Following the dangling link would report that
        // nothing is there, although the link was kept.
        EXPECT_EQ(fs::symlink_status(folder / names[0]).type(), c.kept);

        store.setInt("fresh", 1);
        ASSERT_TRUE(store.save()) << sink.dump();
        EXPECT_EQ(fs::symlink_status(folder / names[0]).type(), c.kept);
        // The save has to create a real file under the freed name, not write through or into the
        // thing that was moved aside.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "store.json")));
    }
}

// A store file linked from elsewhere (a synced folder, say) stays linked: saves reach the target.
TEST_F(PersistentStoreTest, ALinkedStoreFileIsReadAndSavedThroughTheLink) {
    const fs::path elsewhere = root_ / "synced";
    const fs::path folder = root_ / "data";
    fs::create_directories(elsewhere);
    fs::create_directories(folder);
    writeFile(elsewhere / "mine.json", R"({"format":1,"values":{"a":1}})");
    fs::create_symlink(elsewhere / "mine.json", folder / "store.json");

    CaptureSink sink;
    Log log(sink);
    PersistentStore store(folder, log);
    EXPECT_TRUE(sink.errors().empty()) << sink.dump();
    EXPECT_EQ(store.getInt("a"), 1);
    store.setInt("a", 2);
    ASSERT_TRUE(store.save()) << sink.dump();

    // Renaming a new file onto this path would replace the link with a regular file and leave the
    // target at the old value; this check and the next would catch that.
    EXPECT_TRUE(fs::is_symlink(folder / "store.json"));
    EXPECT_EQ(fs::read_symlink(folder / "store.json"), elsewhere / "mine.json");
    // The target's folder must hold no temporary either, since the save takes effect there.
    EXPECT_EQ(namesIn(elsewhere), std::vector<std::string>{"mine.json"});
    CaptureSink againSink;
    Log againLog(againSink);
    EXPECT_EQ(PersistentStore(folder, againLog).getInt("a"), 2);
}

// Under a file-size limit the write fails with EFBIG rather than the signal ending the game.
TEST_F(PersistentStoreTest, AFileSizeLimitFailsTheSaveInsteadOfEndingTheProcess) {
    {
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        store.setInt("a", 1);
        ASSERT_TRUE(store.save());
    }
    // Taken before the fork as the reference for the end of the test: a failed save must leave the
    // earlier file byte for byte as it was.
    const std::string before = readFile(root_ / "store.json");
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The text set below is 100000 bytes, far above this limit of 4096, so the write cannot
        // complete. By default the system answers such a write with SIGXFSZ, which ends the
        // process.
        struct rlimit limit {
            4096, 4096
        };
        ::setrlimit(RLIMIT_FSIZE, &limit);
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        store.setString("big", std::string(100000, 'x'));
        const bool saved = store.save();
        // Assertions failing in the child would never reach the parent, so the outcome is packed
        // into the exit code. The child leaves through _exit because returning would run the
        // fixture's destructor and delete the folder the parent still checks.
        const bool named = sink.errors().size() == 1 &&
                           sink.errors()[0].find("File too large") != std::string::npos;
        ::_exit(!saved && named ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child ended by the signal has no exit code, so this must hold before the code is looked
    // at.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(readFile(root_ / "store.json"), before);
    EXPECT_EQ(namesIn(root_), std::vector<std::string>{"store.json"});
}

// Each save reads what another store on the folder saved: keys this one did not set take the
// other's value, keys it set keep its own, and a text with a merge combines both.
TEST_F(PersistentStoreTest, ASaveKeepsWhatAnotherStoreOnTheFolderSaved) {
    CaptureSink sink;
    Log log(sink);
    PersistentStore first(root_, log);
    PersistentStore second(root_, log);
    // Like a union: what holds the other side already stays as it is.
    auto join = [](PersistentStore&, const std::string& mine, const std::string& theirs) {
        return theirs.find(mine) != std::string::npos ? theirs : theirs + "+" + mine;
    };
    first.setMerge("list", join);
    second.setMerge("list", join);

    first.setInt("theirs", 1);
    first.setInt("both", 1);
    first.setString("list", "a");
    ASSERT_TRUE(first.save());
    second.setInt("mine", 2);
    second.setInt("both", 2);
    second.setString("list", "b");
    ASSERT_TRUE(second.save());

    CaptureSink readSink;
    Log readLog(readSink);
    const PersistentStore reopened(root_, readLog);
    EXPECT_EQ(reopened.getInt("theirs"), 1);
    EXPECT_EQ(reopened.getInt("mine"), 2);
    EXPECT_EQ(reopened.getInt("both"), 2);
    EXPECT_EQ(reopened.getString("list"), "a+b");
    EXPECT_EQ(second.getInt("theirs"), 1);  // heard in memory too

    // Unchanged since, the first store takes the second's values at its next save.
    first.setInt("other", 3);
    ASSERT_TRUE(first.save());
    EXPECT_EQ(first.getInt("both"), 2);
    EXPECT_EQ(first.getString("list"), "a+b");
    EXPECT_TRUE(sink.errors().empty()) << sink.dump();
    EXPECT_EQ(namesIn(root_), std::vector<std::string>{"store.json"});
}

TEST_F(PersistentStoreTest, EachUnreadableFileGetsANameOfItsOwn) {
    // Runs within one second as a rule, so the later names need the counter.
    std::vector<std::string> expected;
    for (int i = 1; i <= 3; ++i) {
        expected.push_back("broken " + std::to_string(i));
        // Opening the store moves the previous file away, so each round writes a new store.json
        // and no round needs a save.
        writeFile(root_ / "store.json", expected.back());
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        EXPECT_EQ(sink.errors().size(), 1u) << sink.dump();
    }
    std::vector<std::string> kept;
    for (const std::string& name : namesIn(root_)) {
        EXPECT_TRUE(isAsideName(name)) << name;
        kept.push_back(readFile(root_ / name));
    }
    std::sort(kept.begin(), kept.end());
    // Comparing contents, not just the number of names, shows that no later file replaced an
    // earlier one: all three texts must still be there.
    EXPECT_EQ(kept, expected);
}

TEST_F(PersistentStoreTest, UnreadableFileThatCannotBeMovedIsNotSavedOver) {
    // A folder path so long that "store.json" and the temporary fit under PATH_MAX but the
    // moved-aside name does not: the one way to make the move fail that holds for root too.
    fs::path folder = root_;
    // With PATH_MAX at 4096, as on Linux, the folder takes 4064 characters. "/store.json" adds 11
    // and still fits, while a slash and a moved-aside name add at least 38, which makes 4102.
    const size_t length = PATH_MAX - 32;
    while (folder.string().size() < length) {
        // One character is set aside for the separator. Capping a component at 200 keeps it below
        // the usual limit of 255 for a single name, so only the total length becomes a problem.
        size_t room = length - folder.string().size() - 1;
        folder /= std::string(std::min<size_t>(room, 200), 'd');
    }
    // The margins are a few characters wide, so the length must be exact or another step could be
    // the one that fails.
    ASSERT_EQ(folder.string().size(), length);
    fs::create_directories(folder);
    const std::string bytes = "{\"format\":1,\"values\":{\"ok\":";
    writeFile(folder / "store.json", bytes);

    CaptureSink sink;
    Log log(sink);
    PersistentStore store(folder, log);
    ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
    EXPECT_NE(sink.errors()[0].find("could not be moved aside"), std::string::npos)
        << sink.errors()[0];
    EXPECT_NE(sink.errors()[0].find("File name too long"), std::string::npos) << sink.errors()[0];

    store.setInt("ok", 2);
    // The unreadable file still occupies the name, so saving has to be refused: going ahead would
    // destroy the only copy of its bytes.
    EXPECT_FALSE(store.save());
    ASSERT_EQ(sink.errors().size(), 2u) << sink.dump();
    EXPECT_NE(sink.errors()[1].find((folder / "store.json").string()), std::string::npos);
    EXPECT_EQ(readFile(folder / "store.json"), bytes);
    EXPECT_EQ(namesIn(folder), std::vector<std::string>{"store.json"});
}

TEST_F(PersistentStoreTest, SaveIntoAFolderThatCannotBeMadeFailsAndLogs) {
    // Under a regular file, so that no permission (root has them all) lets it through.
    writeFile(root_ / "plain file", "x");
    const fs::path folder = root_ / "plain file" / "store";
    CaptureSink sink;
    Log log(sink);
    PersistentStore store(folder, log);
    // Opening already reports the folder, and the store stays usable in memory. The failed save
    // below logs its own error, naming the file this time.
    ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
    EXPECT_NE(sink.errors()[0].find("\"" + folder.string() + "\""), std::string::npos);

    store.setInt("a", 5);
    EXPECT_FALSE(store.save());
    ASSERT_EQ(sink.errors().size(), 2u) << sink.dump();
    EXPECT_NE(sink.errors()[1].find((folder / "store.json").string()), std::string::npos);
    EXPECT_NE(sink.errors()[1].find("Not a directory"), std::string::npos) << sink.errors()[1];
    // A failed save must not drop the value, or a later attempt would have nothing to write.
    EXPECT_EQ(store.getInt("a"), 5);
}

// Something other than a store put in the file's place after the open is kept, not saved over
// and not a reason to stop saving.
TEST_F(PersistentStoreTest, WhatTakesTheFilesPlaceAfterTheOpenIsSetAsideAndTheSaveGoesOn) {
    CaptureSink sink;
    Log log(sink);
    PersistentStore store(root_, log);
    fs::create_directories(root_ / "store.json" / "inside");
    store.setInt("a", 1);
    ASSERT_TRUE(store.save()) << sink.dump();
    ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
    EXPECT_NE(sink.errors()[0].find("it is a directory"), std::string::npos) << sink.dump();
    const std::vector<std::string> names = namesIn(root_);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_TRUE(isAsideName(names[1])) << names[1];
    EXPECT_TRUE(fs::is_directory(root_ / names[1] / "inside"));
    EXPECT_EQ(PersistentStore(root_, log).getInt("a"), 1);
}

// A save that finds no file may find one there a moment later, renamed into place by another
// run: that one is read and merged, and only a link that names nothing is set aside.
TEST_F(PersistentStoreTest, AFileThatAppearsAsTheReadMissesItIsReadNotSetAside) {
    struct Case {
        const char* name;
        std::function<void(const fs::path& store)> appear;
        const char* error;  // empty: none
        int theirs;         // what the save keeps of the other's key
    };
    const std::vector<Case> cases = {
        {"another run's save",
         [](const fs::path& p) {
             writeFile(p.string() + ".tmp-other", R"({"format":1,"values":{"theirs":2}})");
             fs::rename(p.string() + ".tmp-other", p);
         },
         "", 2},
        {"a link that names nothing", [](const fs::path& p) { fs::create_symlink("gone.json", p); },
         "it is a symbolic link that names nothing", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root_ / c.name;
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        int misses = 0;
        store.afterMissedRead = [&] {
            if (misses++ == 0) {
                c.appear(folder / "store.json");
            }
        };
        store.setInt("mine", 1);
        ASSERT_TRUE(store.save()) << sink.dump();
        EXPECT_EQ(misses, 1);

        const std::vector<std::string> names = namesIn(folder);
        if (*c.error == '\0') {
            EXPECT_TRUE(sink.errors().empty()) << sink.dump();
            EXPECT_EQ(names, std::vector<std::string>{"store.json"});
        } else {
            ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
            EXPECT_NE(sink.errors()[0].find(c.error), std::string::npos) << sink.dump();
            ASSERT_EQ(names.size(), 2u);
            EXPECT_TRUE(isAsideName(names[1])) << names[1];
        }
        const PersistentStore reopened(folder, log);
        EXPECT_EQ(reopened.getInt("mine"), 1);
        EXPECT_EQ(reopened.getInt("theirs"), c.theirs);
    }
}

// A backend that keeps the store elsewhere as well hears of saves that reached
// the disk, with the very text on it, and of no other.
TEST_F(PersistentStoreTest, SavesThatReachTheDiskAreHeardOfAndClearTheUnsavedMark) {
    CaptureSink sink;
    Log log(sink);
    PersistentStore store(root_, log);
    std::vector<std::string> heard;
    store.onSaved = [&](const std::string& text) { heard.push_back(text); };
    EXPECT_FALSE(store.hasUnsavedChanges());
    store.setInt("a", 1);
    EXPECT_TRUE(store.hasUnsavedChanges());
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(store.hasUnsavedChanges());
    ASSERT_EQ(heard.size(), 1u);
    std::ifstream in(root_ / "store.json", std::ios::binary);
    EXPECT_EQ(heard[0], std::string(std::istreambuf_iterator<char>(in), {}));

    store.setString("b", "not UTF-8 \xff");  // the save fails
    EXPECT_FALSE(store.save());
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_TRUE(store.hasUnsavedChanges());  // still to be written
}

TEST_F(PersistentStoreTest, FlushAfterSavesAChangeOnceItHasWaitedTheDelay) {
    CaptureSink sink;
    Log log(sink);
    PersistentStore store(root_, log);
    int saves = 0;
    store.onSaved = [&](const std::string&) { ++saves; };
    store.flushAfter(0, 1);
    store.setInt("a", 1);
    // Setting a value takes no time argument, so the wait is counted from the first flushAfter
    // call that sees the change. That is 10 here: at 10.9 only 0.9 of the delay of 1 has passed,
    // at 11 exactly 1, which is enough.
    store.flushAfter(10, 1);  // first seen unsaved now
    store.flushAfter(10.9, 1);
    EXPECT_EQ(saves, 0);
    store.flushAfter(11, 1);
    EXPECT_EQ(saves, 1);
    EXPECT_TRUE(fs::exists(root_ / "store.json"));
    store.flushAfter(20, 1);  // nothing new: nothing written
    EXPECT_EQ(saves, 1);

    // A save that fails is tried again a delay later, not every frame.
    fs::remove(root_ / "store.json");
    fs::create_directories(root_ / "store.json" / "inside");
    store.setInt("a", 2);
    // Seen at 30, tried and failed at 31, left alone at 31.5 and tried again at 32, a full delay
    // after the failure. By then the blocking directory is gone and the save goes through.
    store.flushAfter(30, 1);
    store.flushAfter(31, 1);
    size_t failures = sink.errors().size();
    // Only a minimum is asked for; what counts is that the number has not grown at 31.5.
    EXPECT_GE(failures, 1u);
    store.flushAfter(31.5, 1);
    EXPECT_EQ(sink.errors().size(), failures);
    fs::remove_all(root_ / "store.json");
    store.flushAfter(32, 1);
    EXPECT_EQ(saves, 2);
    EXPECT_FALSE(store.hasUnsavedChanges());
}

TEST_F(PersistentStoreTest, BytesThatAreNotUtf8FailTheSaveNamingTheKey) {
    struct Case {
        const char* name;
        void (*set)(PersistentStore&);
        const char* expected;
    };
    // The byte ff never occurs in UTF-8, and c3 opens a two-byte sequence that is cut off here. In
    // the expected error the broken byte of the key shows up as ef bf bd, the encoding of the
    // replacement character U+FFFD.
    const std::vector<Case> cases = {
        {"text", [](PersistentStore& s) { s.setString("bad bytes", "ok\xff"); },
         "the text of key \"bad bytes\""},
        {"key", [](PersistentStore& s) { s.setInt("cat\xc3", 1); },
         "the name of key \"cat\xef\xbf\xbd\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root_ / c.name;
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        store.setInt("a", 1);
        // A good save comes first, so there is a file against which the failed one can be shown to
        // have changed nothing.
        ASSERT_TRUE(store.save());
        const std::string saved = readFile(folder / "store.json");
        c.set(store);
        EXPECT_FALSE(store.save());
        ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
        EXPECT_NE(sink.errors()[0].find(c.expected), std::string::npos) << sink.errors()[0];
        EXPECT_EQ(readFile(folder / "store.json"), saved);
        EXPECT_EQ(namesIn(folder), std::vector<std::string>{"store.json"});
    }
}

TEST_F(PersistentStoreTest, LeftoverTemporariesAreNeverTakenForTheStore) {
    const std::string newer = R"({"format":1,"values":{"a":2}})";
    {
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        store.setInt("a", 1);
        ASSERT_TRUE(store.save());
    }
    // This leftover is a complete, valid store with a=2, so adopting it would show at once as 2
    // instead of 1. The next one is cut short and must not cause an error either.
    writeFile(root_ / "store.json.tmp-AbC123", newer);
    writeFile(root_ / "store.json.tmp-zz", "{\"format\":1,\"val");
    writeFile(root_ / "store.json.unreadable-20200101-000000", "old");
    writeFile(root_ / "notes.txt", "mine");
    {
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        EXPECT_EQ(store.getInt("a"), 1);
        EXPECT_TRUE(sink.errors().empty()) << sink.dump();
    }
    // Opening the store deleted both temporaries but kept the earlier moved-aside file and the
    // unrelated notes, so the clean-up goes by name and does not empty the folder.
    EXPECT_EQ(namesIn(root_), (std::vector<std::string>{"notes.txt", "store.json",
                                                        "store.json.unreadable-20200101-000000"}));

    // With only a temporary there, the store is fresh rather than unreadable.
    fs::remove(root_ / "store.json");
    writeFile(root_ / "store.json.tmp-AbC123", newer);
    CaptureSink sink;
    Log log(sink);
    PersistentStore store(root_, log);
    EXPECT_FALSE(store.hasKey("a"));
    EXPECT_TRUE(sink.errors().empty()) << sink.dump();
    EXPECT_EQ(namesIn(root_),
              (std::vector<std::string>{"notes.txt", "store.json.unreadable-20200101-000000"}));
}

// Differs all along its length from one counter value to the next, so a file that mixed two
// saves could not pass for either.
std::string textFor(int counter) {
    // Counter 7 gives "7:" 16384 times, exactly 32768 bytes; counter 12 gives "12:" 10923 times,
    // 32769 bytes. The text follows from the counter alone, so a reader can rebuild it and
    // compare.
    const std::string unit = std::to_string(counter) + ":";
    std::string text;
    while (text.size() < 32 * 1024) {
        text += unit;
    }
    return text;
}

// Remembers only whether an error was ever logged. The saving child needs no more, and its loop
// can run on without piling up lines.
class ErrorFlagSink : public LogSink {
  public:
    void write(LogLevel level, std::string_view) override {
        failed = failed || level == LogLevel::Error;
    }
    bool failed = false;
};

// Exit codes tell the parent what went wrong; a kill is the only expected end.
[[noreturn]] void saveForever(const fs::path& folder, int reportFd) {
    ::alarm(30);  // never outlive a parent that died before its kill
    ErrorFlagSink sink;
    Log log(sink);
    PersistentStore store(folder, log);
    if (sink.failed) {
        ::_exit(4);
    }
    // The state left by the previous kill is checked from the child's side too. With no counter
    // stored the fallback -1 yields the text "-1:-1:...", which an absent text cannot match, so
    // the child exits with 5.
    int counter = store.getInt("counter", -1);
    if (store.getString("text") != textFor(counter)) {
        ::_exit(5);
    }
    // Tells the parent that start-up is over, so that its delays fall among the saves.
    if (::write(reportFd, &counter, sizeof counter) != sizeof counter) {
        ::_exit(6);
    }
    for (;;) {
        ++counter;
        store.setInt("counter", counter);
        // Both keys go out in one save, so a counter on disk without its matching text would
        // reveal a mixed or partial file.
        store.setString("text", textFor(counter));
        if (!store.save()) {
            ::_exit(3);
        }
        // Reported only once save() returned: from here on the state must survive.
        if (::write(reportFd, &counter, sizeof counter) != sizeof counter) {
            ::_exit(6);
        }
    }
}

// Drains the reports the child managed to send before it died and returns the newest, or the
// fallback if there were none. The loop ends at end of file, which requires that every write end
// is closed: the child must be dead and the parent's own copy shut, otherwise read would block.
int lastReported(int fd, int fallback) {
    int value = 0;
    int last = fallback;
    while (::read(fd, &value, sizeof value) == sizeof value) {
        last = value;
    }
    return last;
}

TEST_F(PersistentStoreTest, KilledMidSaveAlwaysReadsBackWholeOldOrNew) {
    {
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        store.setInt("counter", 0);
        store.setString("text", textFor(0));
        ASSERT_TRUE(store.save()) << sink.dump();
    }
    // The fixed seed repeats the same sequence of random numbers in each run; where the kills land
    // still depends on the machine's timing.
    std::mt19937 random(20240611);
    // The kill comes after 1 to 3 completed saves and a random part of the next
    // one, timed by how long saves take here, so that it lands anywhere in a
    // save on a fast machine and under a sanitizer alike.
    std::uniform_int_distribution<int> savesFirst(1, 3);
    // The range runs past 1.0 so that some kills fall after the estimated end of a save, around
    // the rename and the report, or into the save that follows.
    std::uniform_real_distribution<double> partOfASave(0.0, 1.2);
    double saveSeconds = 0.001;
    int counter = 0;
    int killedMidSave = 0;
    // 200 kills at least, and more (up to a bound) until one has landed inside a save:
    // under a sanitizer most of a save's time goes to building its text.
    for (int attempt = 0; attempt < 200 || (killedMidSave == 0 && attempt < 600); ++attempt) {
        SCOPED_TRACE("kill " + std::to_string(attempt));
        int report[2];
        ASSERT_EQ(::pipe(report), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(report[0]);
            saveForever(root_, report[1]);
        }
        ::close(report[1]);
        // Blocks until the child has opened and checked the store. A child that exits early closes
        // the pipe, the read comes up short, and ready stays false so that the loop below is
        // skipped.
        int started = -1;
        const bool ready = ::read(report[0], &started, sizeof started) == sizeof started;
        int saved = counter;
        const int need = savesFirst(random);
        // The clock starts after the start-up report, so the time for forking and opening does not
        // inflate the estimate of a save.
        const auto t0 = std::chrono::steady_clock::now();
        int done = 0;
        for (int value = 0;
             ready && done < need && ::read(report[0], &value, sizeof value) == sizeof value;
             ++done) {
            saved = value;
        }
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - t0;
        if (done > 0) {
            // A running average that gives the newest measurement 30 percent. Starting from 1 ms,
            // two saves in 8 ms are 4 ms each and move the estimate to 0.7 + 1.2 = 1.9 ms. The
            // check on done avoids a division by zero.
            saveSeconds = 0.7 * saveSeconds + 0.3 * took.count() / done;
        }
        std::this_thread::sleep_for(
            std::chrono::duration<double>(partOfASave(random) * saveSeconds));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child may have finished more saves during the sleep. Without these last reports,
        // saved would be too old and the comparison below could fail for a correct store.
        saved = lastReported(report[0], saved);
        ::close(report[0]);
        // Comes before the check of ready because a child that gave up by itself ends here, with
        // its exit code in the message.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "child ended otherwise, exit code " << WEXITSTATUS(status);
        ASSERT_TRUE(ready);
        // The child must have started from the very state the parent verified after the previous
        // kill.
        ASSERT_EQ(started, counter);

        // The folder is listed before the store is opened, since opening removes leftover
        // temporaries. One still present shows that the kill landed inside a save.
        const std::vector<std::string> before = namesIn(root_);
        killedMidSave += std::any_of(before.begin(), before.end(), [](const std::string& name) {
            return name.starts_with("store.json.tmp-");
        });

        CaptureSink sink;
        Log log(sink);
        PersistentStore store(root_, log);
        ASSERT_TRUE(sink.errors().empty()) << sink.dump();
        const int read = store.getInt("counter", -1);
        // The kill may land between the rename and the report, never before a reported save.
        ASSERT_TRUE(read == saved || read == saved + 1) << read << " after reported " << saved;
        ASSERT_TRUE(store.getString("text") == textFor(read)) << "text does not match " << read;
        // Opening must also have cleared away the temporary of the interrupted save, or leftovers
        // would pile up from kill to kill.
        ASSERT_EQ(namesIn(root_), std::vector<std::string>{"store.json"});
        // What was read, not what was reported, becomes the starting point for the next child.
        counter = read;
    }
    // Without these the loop would prove nothing: kills did land inside saves, and saves went on.
    EXPECT_GT(killedMidSave, 0);
    EXPECT_GT(counter, 0);
    RecordProperty("kills_inside_a_save", killedMidSave);
    RecordProperty("saves_completed", counter);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// Holds an advisory lock on `path` as another run's save would.
class HeldLock {
  public:
    explicit HeldLock(const fs::path& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        EXPECT_GE(fd_, 0) << path;
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0) << path;
    }
    HeldLock(const HeldLock&) = delete;
    HeldLock& operator=(const HeldLock&) = delete;
    ~HeldLock() { release(); }
    void release() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

  private:
    int fd_;
};

// A lock held elsewhere never makes a save wait: it is put off, tried at every flush, and made
// at the first one after the lock is free, well before the flush delay would come round again.
TEST_F(PersistentStoreTest, AHeldLockPutsTheSaveOffUntilTheFirstFlushAfterItIsFree) {
    CaptureSink sink;
    Log log(sink);
    HeldLock other(root_ / "store.lock");
    PersistentStore store(root_, log);
    store.setInt("found", 12);
    EXPECT_FALSE(store.save());
    EXPECT_TRUE(store.lockBusy());
    store.flushAfter(0.0, 2.0);
    store.flushAfter(0.1, 2.0);
    EXPECT_TRUE(store.hasUnsavedChanges());
    EXPECT_FALSE(fs::exists(root_ / "store.json"));

    other.release();
    store.flushAfter(0.2, 2.0);
    EXPECT_FALSE(store.hasUnsavedChanges());
    EXPECT_FALSE(store.lockBusy());
    EXPECT_EQ(PersistentStore(root_, log).getInt("found"), 12);
    // Put off is not failed: said once, as information.
    EXPECT_TRUE(sink.errors().empty()) << sink.dump();
    EXPECT_EQ(std::count_if(sink.lines.begin(), sink.lines.end(),
                            [](const auto& line) {
                                return line.second.find("is held by another run") !=
                                       std::string::npos;
                            }),
              1)
        << sink.dump();
}

// A name in the lock's place that is not a regular file can hold no lock, so it guards nothing:
// it is replaced (what a link names stays untouched, a directory with files in it is kept).
TEST_F(PersistentStoreTest, ALockThatIsNotARegularFileIsReplacedAndTheSaveGoesOn) {
    const fs::path outside = root_ / "outside.txt";
    writeFile(outside, "keep me");
    struct Case {
        const char* name;
        std::function<void(const fs::path& lock)> make;
        std::vector<std::string> left;  // in the folder after the save, besides store.json
    };
    const std::vector<Case> cases = {
        {"empty directory", [](const fs::path& p) { fs::create_directories(p); }, {}},
        {"directory with a file",
         [](const fs::path& p) { writeFile((fs::create_directories(p), p / "note"), "x"); },
         {"store.lock.not-a-lock-"}},
        {"link to a file", [&](const fs::path& p) { fs::create_symlink(outside, p); }, {}},
        {"dangling link", [](const fs::path& p) { fs::create_symlink("gone", p); }, {}},
        {"named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = root_ / c.name;
        fs::create_directories(folder);
        c.make(folder / "store.lock");
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        store.setInt("a", 1);
        ASSERT_TRUE(store.save()) << sink.dump();
        EXPECT_TRUE(sink.errors().empty()) << sink.dump();
        std::vector<std::string> names = namesIn(folder);
        ASSERT_EQ(names.size(), 1 + c.left.size()) << testing::PrintToString(names);
        EXPECT_EQ(names[0], "store.json");
        for (size_t i = 0; i < c.left.size(); ++i) {
            EXPECT_TRUE(names[i + 1].starts_with(c.left[i])) << names[i + 1];
            EXPECT_EQ(readFile(folder / names[i + 1] / "note"), "x");
        }
        EXPECT_EQ(PersistentStore(folder, log).getInt("a"), 1);
    }
    EXPECT_EQ(readFile(outside), "keep me");
}

// A store that is a link to a device can never be set aside where it points nor written: the
// link itself is set aside, its target untouched, and the store saves to a file of its own.
TEST_F(PersistentStoreTest, AStoreLinkedToADeviceIsSetAsideAndReplacedByAFile) {
    for (const char* device : {"/dev/null", "/dev/zero"}) {
        SCOPED_TRACE(device);
        ASSERT_TRUE(fs::is_character_file(device));
        const fs::path folder = root_ / fs::path(device).filename();
        fs::create_directories(folder);
        fs::create_symlink(device, folder / "store.json");
        CaptureSink sink;
        Log log(sink);
        PersistentStore store(folder, log);
        ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
        EXPECT_NE(sink.errors()[0].find("a character device"), std::string::npos) << sink.dump();
        store.setInt("found", 3);
        ASSERT_TRUE(store.save()) << sink.dump();

        const std::vector<std::string> names = namesIn(folder);
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder / "store.json")));
        EXPECT_TRUE(isAsideName(names[1])) << names[1];
        EXPECT_EQ(fs::read_symlink(folder / names[1]), device);
        EXPECT_TRUE(fs::is_character_file(device));
        EXPECT_EQ(PersistentStore(folder, log).getInt("found"), 3);
    }
}

// Two folders whose stores link to one file take one lock, beside that file.
TEST_F(PersistentStoreTest, StoresLinkedToOneFileShareTheLockBesideIt) {
    const fs::path shared = root_ / "shared";
    fs::create_directories(shared);
    writeFile(shared / "progress.json", R"({"format":1,"values":{}})");
    CaptureSink sink;
    Log log(sink);
    for (const char* name : {"a", "b"}) {
        fs::create_directories(root_ / name);
        fs::create_symlink(shared / "progress.json", root_ / name / "store.json");
    }
    PersistentStore a(root_ / "a", log);
    PersistentStore b(root_ / "b", log);
    HeldLock held(shared / "progress.lock");
    a.setInt("x", 1);
    EXPECT_FALSE(a.save());
    EXPECT_TRUE(a.lockBusy());
    held.release();
    ASSERT_TRUE(a.save()) << sink.dump();
    b.setInt("y", 2);
    ASSERT_TRUE(b.save()) << sink.dump();
    EXPECT_EQ(b.getInt("x"), 1);
    EXPECT_EQ(namesIn(root_ / "a"), std::vector<std::string>{"store.json"});
}

// The writer's output is compact: a store that opened at nearly the limit saves within it and
// opens again; one that would pass the limit is not written, and the readable file stays.
TEST_F(PersistentStoreTest, ASaveNeverWritesMoreThanTheNextOpenReads) {
    std::string text = R"({"format":1,"values":{)";
    for (int i = 0; i < 300000; ++i) {
        text += (i > 0 ? ",\"k" : "\"k") + std::to_string(i) + "\":1";
    }
    text += "}}";
    ASSERT_LT(text.size(), PersistentStore::kMaxFileBytes);
    ASSERT_GT(text.size(), PersistentStore::kMaxFileBytes * 3 / 4);
    writeFile(root_ / "store.json", text);
    CaptureSink sink;
    Log log(sink);
    {
        PersistentStore store(root_, log);
        ASSERT_EQ(store.getInt("k299999"), 1) << sink.dump();
        store.setInt("found", 20);
        ASSERT_TRUE(store.save()) << sink.dump();
    }
    EXPECT_LE(fs::file_size(root_ / "store.json"), PersistentStore::kMaxFileBytes);
    PersistentStore again(root_, log);
    EXPECT_EQ(again.getInt("found"), 20);
    EXPECT_TRUE(sink.errors().empty()) << sink.dump();
    EXPECT_EQ(namesIn(root_), std::vector<std::string>{"store.json"});

    const std::string before = readFile(root_ / "store.json");
    again.setString("big", std::string(PersistentStore::kMaxFileBytes / 2, 'x'));
    EXPECT_FALSE(again.save());
    ASSERT_EQ(sink.errors().size(), 1u) << sink.dump();
    EXPECT_NE(sink.errors()[0].find("more than the 4194304 a store file can be"), std::string::npos)
        << sink.errors()[0];
    EXPECT_EQ(readFile(root_ / "store.json"), before);
}

// However many unreadable files come, only the newest few are kept beside the store.
TEST_F(PersistentStoreTest, FilesSetAsideAreBoundedToTheNewestFew) {
    CaptureSink sink;
    Log log(sink);
    for (int i = 1; i <= 8; ++i) {
        writeFile(root_ / "store.json", "broken " + std::to_string(i));
        PersistentStore store(root_, log);
    }
    std::vector<std::string> kept;
    for (const std::string& name : namesIn(root_)) {
        EXPECT_TRUE(isAsideName(name)) << name;
        kept.push_back(readFile(root_ / name));
    }
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, (std::vector<std::string>{"broken 4", "broken 5", "broken 6", "broken 7",
                                              "broken 8"}));
}

// A key written twice loses neither value: the last holds the key, each earlier one is kept
// under a key of its own, and a merge installed for the key joins them.
TEST_F(PersistentStoreTest, AKeyTheFileHoldsTwiceKeepsEveryValue) {
    writeFile(root_ / "store.json",
              R"({"format":1,"values":{"list":"a,b","n":1,"list":"c","n":1,"list":"d"}})");
    CaptureSink sink;
    Log log(sink);
    {
        PersistentStore store(root_, log);
        EXPECT_EQ(store.getString("list"), "d");
        EXPECT_EQ(store.getString("list.duplicate"), "a,b");
        EXPECT_EQ(store.getString("list.duplicate-2"), "c");
        EXPECT_FALSE(store.hasKey("n.duplicate"));  // the same value twice is one value
        EXPECT_EQ(sink.errors().size(), 2u) << sink.dump();
        // Like a union: what the other side holds already is not added again.
        store.setMerge(
            "list", [](PersistentStore&, const std::string& mine, const std::string& theirs) {
                return mine.find(theirs) != std::string::npos ? mine : mine + "," + theirs;
            });
        EXPECT_EQ(store.getString("list"), "d,a,b,c");
        ASSERT_TRUE(store.save());
    }
    PersistentStore again(root_, log);
    EXPECT_EQ(again.getString("list"), "d,a,b,c");
    EXPECT_EQ(again.getString("list.duplicate"), "a,b");
    EXPECT_EQ(sink.errors().size(), 2u) << sink.dump();
}

}  // namespace
}  // namespace platform
