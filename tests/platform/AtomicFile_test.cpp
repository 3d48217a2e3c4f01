/*
 * Checks AtomicFile::write on real files in a temporary folder: what it replaces, what it writes
 * into and what it refuses. The call returns an empty string on success and otherwise a message
 * that names the path. Regular files are checked for contents, permissions and leftovers, while
 * pipes and directories must still be there, unchanged in kind, after each attempt.
 */
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/PlatformWorld.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are. A file that cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory order is unspecified, so the names are sorted to compare with a fixed list. Hidden
    // files are listed too, which would show a leftover temporary.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(AtomicFileTest, ReplacesARegularFileOrWhatALinkNamesAndLeavesNoTemporary) {
    testing_support::TempFolder dir;
    const fs::path file = dir.path() / "out.txt";
    ASSERT_EQ(AtomicFile::write(file, "first", {}), "");
    ::chmod(file.c_str(), 0640);
    ASSERT_EQ(AtomicFile::write(file, "second", {.durable = true}), "");
    EXPECT_EQ(readFile(file), "second");
    // The mode 0640 set above must survive the replacement, although the contents are new.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    const fs::path link = dir.path() / "link.txt";
    fs::create_symlink(file, link);
    ASSERT_EQ(AtomicFile::write(link, "third", {}), "");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(readFile(file), "third");
    EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"link.txt", "out.txt"}));
}

// Whatever stands in the file's place and is not a regular file is never renamed over nor
// removed: a pipe is written in place when a program reads it, and refused otherwise.
TEST(AtomicFileTest, WhatIsNotARegularFileIsWrittenInPlaceOrRefusedAndStays) {
    testing_support::TempFolder dir;
    const fs::path fifo = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path folder = dir.path() / "folder";
    // The inner folder makes the directory non-empty, and its survival is checked after the loop.
    fs::create_directories(folder / "inside");

    struct Case {
        const char* name;
        fs::path path;
        AtomicFile::NotRegular notRegular;
        const char* error;
    };
    for (const Case& c : {
             Case{"pipe nobody reads", fifo, AtomicFile::NotRegular::WriteInPlace,
                  "a named pipe that no program reads"},
             Case{"pipe refused", fifo, AtomicFile::NotRegular::Refuse,
                  "is a named pipe, not a regular file"},
             Case{"directory", folder, AtomicFile::NotRegular::WriteInPlace,
                  "is a directory, not a regular file"},
         }) {
        SCOPED_TRACE(c.name);
        const std::string error = AtomicFile::write(c.path, "text", {.notRegular = c.notRegular});
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_EQ(namesIn(dir.path()), (std::vector<std::string>{"folder", "pipe"}));
    }
    EXPECT_TRUE(fs::is_fifo(fifo));
    EXPECT_TRUE(fs::is_directory(folder / "inside"));

    // A reader holds the pipe open (and a writer of its own, so that it sees the end only
    // when it closes that one).
    int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    // The reader has to be open first: opening a pipe for writing without blocking fails while
    // nobody reads it.
    int keep = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(keep, 0);
    ::fcntl(reader, F_SETFL, 0);
    std::string heard;
    std::thread drain([&] {
        char buffer[4096];
        // The non-blocking flag has been cleared, so read() waits for data; with the flag set, an
        // empty pipe would give -1 and end the loop early. It returns 0 once the last writer has
        // closed.
        for (ssize_t n; (n = ::read(reader, buffer, sizeof buffer)) > 0;) {
            heard.append(buffer, static_cast<size_t>(n));
        }
    });
    const std::string big(200000, 'x');  // more than a pipe holds: the write waits for reads
    // Empty options are enough for a pipe with a reader, so writing in place is the default.
    EXPECT_EQ(AtomicFile::write(fifo, big, {}), "");
    ::close(keep);
    // The test's own write end is closed before this. Were it still open, read() would never
    // report the end and the join would wait for ever.
    drain.join();
    ::close(reader);
    EXPECT_EQ(heard, big);
    EXPECT_TRUE(fs::is_fifo(fifo));
}

}  // namespace
}  // namespace platform
