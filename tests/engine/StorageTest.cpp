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
    std::ofstream(dir / "new/save.tmp") << "left by a killed process, readable by all";

    for (const char* content : {"first", "second"}) {
        ASSERT_TRUE(storage.write("save", content));
        EXPECT_EQ(fs::status(dir / "new/save").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_TRUE(storage.moveAside("save"));
    }
    EXPECT_FALSE(storage.exists("save"));
    EXPECT_EQ(storage.read("save.damaged"), "first");
    EXPECT_EQ(storage.read("save.damaged2"), "second");
}

// A limit on the file size cuts the write short: by killing the process, or as a full disk would.
TEST(Storage, AWriteThatIsCutShortLeavesTheOldContent) {
    const TempDir dir;
    Storage storage(dir.path());
    ASSERT_TRUE(storage.write("save", "old"));
    for (const bool killed : {true, false}) {
        const pid_t child = ::fork();
        if (child == 0) {
            const LogCapture log;
            const rlimit limit{100, 100};
            ::setrlimit(RLIMIT_FSIZE, &limit);
            std::signal(SIGXFSZ, killed ? +[](int) { std::raise(SIGKILL); } : SIG_IGN);
            const bool reported = !storage.write("save", std::string(1000, 'n')) && log.errors.size() == 1;
            ::_exit(reported ? 0 : 1);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(killed ? WIFSIGNALED(status) : status == 0);
        EXPECT_EQ(storage.read("save"), "old");
    }
}

}  // namespace
}  // namespace lumo
