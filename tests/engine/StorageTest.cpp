/*
 * Checks in a temporary directory that a save which fails or is cut short leaves the old content
 * readable. Content goes through a `.tmp` file that then replaces the named one, so a folder of
 * that name makes a write fail. Writes happen at once or in the background, where `flush` waits
 * for them and tells of a failure.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

#include "engine/platform/Storage.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace lumo {
namespace {

namespace fs = std::filesystem;

TEST(Storage, ReplacesAFileForItsOwnerOnlyAndKeepsEveryDamagedOne) {
    const TempDir dir;
    Storage storage(dir / "new");
    EXPECT_EQ(storage.read("save"), std::nullopt);
    // Opening an existing file keeps its permissions, so this leftover could pass its wider ones
    // on to the next save.
    std::ofstream(dir / "new/save.tmp") << "left by a killed process, readable by all";

    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(storage.write("save", content));
        EXPECT_EQ(fs::status(dir / "new/save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        // Frees the name for the next pass, whose copy must then take a numbered name and spare
        // the first.
        EXPECT_TRUE(storage.moveAside("save"));
    }
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("save.damaged"), "first");
    EXPECT_EQ(storage.read("save.damaged2"), "second");

    std::ofstream(dir / "new/save") << "written by another, readable by all";
    fs::permissions(dir / "new/save", fs::perms::all);
    EXPECT_TRUE(storage.moveAside("save"));
    EXPECT_EQ(fs::status(dir / "new/save.damaged3").permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// A limit on the file size cuts the write short: by killing the process, or as a full disk would.
TEST(Storage, AWriteThatIsCutShortLeavesTheOldContent) {
    const TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write("save", "old"));
    for (const bool killed : {true, false}) {
        // The size limit and the signal handling hold for a whole process, so a child takes them
        // on, not the test program.
        const pid_t child = ::fork();
        if (child == 0) {
            const LogCapture log;
            const rlimit limit{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            // Going past 100 bytes raises SIGXFSZ. The handler kills the process in mid-write,
            // with no cleaning up; if the signal is ignored, the write fails with an error
            // instead.
            std::signal(SIGXFSZ, killed ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
            // A failed expectation in the child would not reach the parent's results, so the
            // outcome travels as the exit code.
            const bool reported = !storage.write("save", std::string(1000, 'n')) && log.errors.size() == 1;
            ::_exit(reported ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0);
        EXPECT_EQ(storage.read("save"), "old");
    }
}

// The app's thread hands each save over and goes on; the disk must still end with the last one, and every read in
// between sees what was last handed over.
TEST(Storage, WritesInTheBackgroundKeepTheLastContentAndAreDoneBeforeItEnds) {
    const TempDir dir;
    {
        Storage storage(dir.path(), Storage::Writes::InBackground);
        for (int i = 0; i < 200; ++i) {
            ASSERT_TRUE(storage.write("save", "state " + std::to_string(i)));
            if (i % 50 == 0) {
                EXPECT_EQ(storage.read("save"), "state " + std::to_string(i));
            }
        }
        EXPECT_TRUE(storage.exists("save"));
        // The newer "save" that follows must not push out this one of another name.
        ASSERT_TRUE(storage.write("other", "kept too"));
        ASSERT_TRUE(storage.write("save", "last"));
    }
    // A new Storage has nothing waiting, so this reads what the first one left on the disk.
    EXPECT_EQ(Storage(dir.path()).read("save"), "last");
    EXPECT_EQ(Storage(dir.path()).read("other"), "kept too");
    EXPECT_FALSE(fs::exists(dir / "save.tmp"));
}

TEST(Storage, AFailedWriteInTheBackgroundIsReportedAndLeavesTheOldContent) {
    const TempDir dir;
    const LogCapture log;
    Storage storage(dir.path(), Storage::Writes::InBackground);
    ASSERT_TRUE(storage.write("save", "old"));
    // Without this the folder could appear before "old" is written and make that write fail.
    ASSERT_TRUE(storage.flush());
    // A folder where the temporary file goes cannot be replaced by it.
    fs::create_directory(dir / "save.tmp");
    // True only means that the content was handed over; the failure comes out in `flush`.
    EXPECT_TRUE(storage.write("save", "new"));
    EXPECT_FALSE(storage.flush());
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_EQ(storage.read("save"), "old");
    EXPECT_TRUE(storage.flush());
}

// The app saves every second; a disk that stays full must not fill the log as well.
TEST(Storage, FailuresAfterTheFirstAreQuietUntilAWriteSucceedsAgain) {
    for (const auto writes : {Storage::Writes::AtOnce, Storage::Writes::InBackground}) {
        const TempDir dir;
        const LogCapture log;
        Storage storage(dir.path(), writes);
        // Flushing after each save has it tried before the next, so both modes meet three
        // failures.
        const auto saveThrice = [&] {
            for (int i = 0; i < 3; ++i) {
                storage.write("save", "new");
                storage.flush();
            }
        };
        fs::create_directory(dir / "save.tmp");
        saveThrice();
        EXPECT_EQ(log.errors.size(), 1u);

        fs::remove(dir / "save.tmp");
        // A success ends the silence, so the next three failures add one error to the first.
        ASSERT_TRUE(storage.write("save", "saved"));
        ASSERT_TRUE(storage.flush());
        fs::create_directory(dir / "save.tmp");
        saveThrice();
        EXPECT_EQ(log.errors.size(), 2u) << "a failure after a success is told again";
        EXPECT_EQ(storage.read("save"), "saved");
    }
}

}  // namespace
}  // namespace lumo
