/*
 * Checks the saved record from its first write through restarts, damaged files, full disks and a
 * process killed while it saves. The tests change the store, or restart the app over a file they
 * have written, and compare the store with what is on disk. The last ones use POSIX processes and
 * resource limits to make a save fail at the level of the system. A failed save must leave the
 * earlier record whole and the newer values in memory.
 */
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <functional>
#include <random>

#include "CoreTest.h"
#include "core/app/Sys.h"
#include "core/net/HttpPlt.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/BGMContreller.h"
#include "support/ReadOnlyFolder.h"

namespace lumo {
namespace {

using UserFile = CoreTest;

TEST_F(UserFile, IsWrittenAtTheFirstChangeInItsFixedFormat) {
    EXPECT_TRUE(store().isOnes);
    EXPECT_EQ(savedText(), "");
    // Adding the same stone twice keeps one entry, and 13 is the value of LifeSE in the list
    // below.
    store().SetAddStoneName(LifeSE);
    store().SetAddStoneName(LifeSE);
    EXPECT_EQ(savedText(),
              R"({"clotheName":0,"name":null,"Year":2010,"Month":1,"Day":1,"LevelprogressList":[],)"
              R"("TopicLevelOverList":[],"stoneList":[13],"tipsEventTypesList":[],"curGuidePageIndex":1,)"
              R"("musicVol":1.0,"soundVol":1.0,"playTime":3600,"restTime":1800,"alreadyPlayTime":0,)"
              R"("alreadyRestTime":0,"beginRestTime":0,"playRestTimeUI":0,"localNoticeVersion":"","token":"",)"
              R"("tokenExpireTime":0,"iosDownloadUrl":"","apkDownloadUrl":"","authorityDownloadUrl":"",)"
              R"("AgreeService":false})");
}

TEST_F(UserFile, OutlivesARestartVolumesIncluded) {
    store().SetName("小\"豆");
    store().SetSoundVol(0.25f);
    store().SetMusicVol(0.5f);
    // The step moves forwards only: 4, then 6, and the later 5 is ignored.
    for (const int step : {4, 6, 5}) store().SetGuideIndex(step);
    restart();
    EXPECT_FALSE(store().isOnes);
    EXPECT_EQ(store().GetName(), "小\"豆");
    EXPECT_EQ(store().GetGuideIndex(), 6);
    // The loaded volumes must also reach the players, which hold copies of their own.
    EXPECT_EQ(AAudioMgr::getInstance().getSoundVol(), 0.25f);
    EXPECT_EQ(GameGloble::Ins().soundValue, 0.25f);
    EXPECT_EQ(BGMContreller::intance->BGMVolume, 0.5f);
}

TEST_F(UserFile, OnlyFinishedLevelsLoseTheirProgress) {
    store().AddTopicLevelOver(LifeAF, 3);
    store().AddTopicLevelOver(LifeAF, 5);
    store().AddTopicLevelOver(LifeEB, 5);
    EXPECT_TRUE(store().IsTopicGameOver(LifeAF));
    // Removes the progress of LifeAF, which has reached its end, and leaves the single entry of
    // LifeEB.
    store().updateTopicGameOver();
    EXPECT_EQ(saved()["TopicLevelOverList"], json({85}));
}

TEST_F(UserFile, MissingKeysAreZeroAndUnknownOnesIgnored) {
    restartWith(R"({"stoneList":[2],"token":null,"later":1,"Month":5.0})");
    EXPECT_TRUE(store().HasStone(2));
    // A missing key is read as 0, not as the 2010 that a new record starts with.
    EXPECT_EQ(store().userData.Year, 0);
    EXPECT_EQ(store().userData.Month, 5) << "a whole number written as a fraction";
}

TEST_F(UserFile, ValuesBeyondTheirRangesAreReadIntoThem) {
    restartWith(
        R"({"clotheName":-1,"Year":3000,"Month":2,"Day":30,"musicVol":7,"soundVol":-1,"stoneList":[0,13,200]})");
    const UserData& data = store().userData;
    EXPECT_EQ(data.clotheName, 0);
    // The year 3000 is brought down to 2100, which is not a leap year, so 30 February becomes the
    // 28th.
    EXPECT_EQ((std::array{data.Year, data.Month, data.Day}), (std::array{2100, 2, 28}));
    EXPECT_EQ((std::array{data.musicVol, data.soundVol}), (std::array{1.f, 0.f}));
    EXPECT_EQ(data.stoneList, (std::vector{0, 13, 200})) << "every stone is kept";

    restartWith(R"({"name":"一二三四五六七八九十","Year":2012,"Month":0,"Day":0})");
    // Ten characters are cut to eight whole ones. Counting bytes would split them, as each takes
    // three in UTF-8.
    EXPECT_EQ(store().userData.name, "一二三四五六七八");
    EXPECT_EQ((std::array{store().userData.Month, store().userData.Day}), (std::array{1, 1}));
}

TEST_F(UserFile, ADamagedOneIsKeptAside) {
    const std::string aside = std::string(DataManager::kFileName) + ".damaged";
    // Numbers beyond an integer's range included, which the parser would convert by an undefined cast.
    for (const char* damaged : {R"({"token":"SECRET)", "", "[1]", "null", R"({"stoneList":"many"})",
                                R"({"Year":1e300})", R"({"stoneList":[1,-3e9]})", R"({"beginRestTime":1e19})"}) {
        // Each of these makes the app start with a new record, while the old text is kept aside
        // unchanged. The one error tells of it without quoting the text, which may hold a token.
        restartWith(damaged);
        EXPECT_TRUE(store().isOnes) << damaged;
        EXPECT_EQ(store().userData.Year, 2010);
        EXPECT_EQ(play.platform().storage().read(aside), damaged);
        EXPECT_THAT(takeErrors(), ElementsAre(Not(HasSubstr("SECRET"))));
        // Clears the way for the next round, which must find its own text under the same name.
        std::filesystem::remove(data / aside);
    }
}

// The file may still hold a child's stones: while it cannot be moved aside, nothing is saved over it.
TEST_F(UserFile, ADamagedOneThatCannotBeMovedAsideOutlivesTheSavesAfterIt) {
    const std::string damaged = R"({"stoneList":[1,2,3)";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // restart reads it.
    std::ofstream(data / DataManager::kFileName) << damaged;
    {
        // Refuses changes to the folder until the end of this block. The restart and both saves
        // fail inside it, with one error between them.
        const ReadOnlyFolder refuses(data.path());
        restart();
        store().SetAddStoneName(4);
        store().SetAddStoneName(5);
    }
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nor moved aside")));
    // The folder takes changes again, so this save first gets the damaged file out of the way and
    // then writes all three stones, the two from before included.
    store().SetAddStoneName(6);
    std::vector<std::string> kept;
    // Looks through every file, so the check does not depend on the name under which the damaged
    // one was kept.
    for (const auto& file : std::filesystem::directory_iterator(data.path())) {
        kept.push_back(play.platform().storage().read(file.path().filename()).value_or(""));
    }
    EXPECT_THAT(kept, Contains(damaged));
    EXPECT_EQ(saved()["stoneList"], json({4, 5, 6}));
}

TEST_F(UserFile, ADeeplyNestedOneIsKeptAsideWithoutACopy) {
    const std::string deep = R"({"stoneList":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}";
    restartWith(deep);
    EXPECT_TRUE(store().isOnes) << "a copy of the list overflowed the stack";
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(UserFile, AnExpiredTokenLeavesTheFileAndTheHeader) {
    store().setTokenInfo("old", Sys::getTimestampToSeconds() + 60);
    restart();
    EXPECT_TRUE(store().verifyToken());
    EXPECT_TRUE(HttpPlt::ins->hasLogin());
    // One second past the 60 that the token had left. Verifying it then clears both the saved
    // token and the login header.
    play.platform().clock().advance(61);
    EXPECT_FALSE(store().verifyToken());
    EXPECT_FALSE(HttpPlt::ins->hasLogin());
    EXPECT_EQ(saved()["token"], "");
}

TEST_F(UserFile, AProcessKilledWhileSavingLeavesAWholeRecord) {
    // The long name makes a save take longer, so that more of the kills land inside one.
    const std::string names[] = {"a", std::string(200'000, 'b')};
    store().SetName(names[0]);
    std::mt19937 chance(1);
    for (int round = 0; round < 40; ++round) {
        int saving[2];
        ASSERT_EQ(pipe(saving), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves until it is killed and so does not run on into the rest of the test.
            // It closes its end of the pipe after the first save, which tells the parent that
            // saving is under way.
            for (size_t i = 1;; ++i) {
                store().SetName(names[i % 2]);
                if (i == 1) close(saving[1]);
            }
        }
        // The parent has to close its own copy too, or the read below would not see the end of the
        // pipe and would wait for good.
        close(saving[1]);
        char none;
        ASSERT_EQ(read(saving[0], &none, 1), 0);
        close(saving[0]);
        // Up to 7999 microseconds, from a fixed seed, so the kill falls at different points of a
        // save.
        usleep(chance() % 8000);
        kill(child, SIGKILL);
        // The child is gone before the file is read, so nothing is still writing to it.
        waitpid(child, nullptr, 0);
        ASSERT_THAT(names, Contains(saved()["name"].get<std::string>()));  // A long name is cut only as it is read.
    }
}

// A limit on the file size stands for the full disk: the app must not die of the signal that it raises.
TEST_F(UserFile, AFullDiskKeepsTheOldRecordAndTheNextSaveCatchesUp) {
    store().SetAddStoneName(1);
    rlimit roomy{};
    getrlimit(RLIMIT_FSIZE, &roomy);
    // Only the soft limit drops, to 100 bytes, which is less than any whole record. Keeping the
    // hard limit as it was lets the test raise the soft one again.
    const rlimit full{100, roomy.rlim_max};
    const auto whileFull = [&](const std::function<void()>& saves) {
        setrlimit(RLIMIT_FSIZE, &full);
        saves();
        setrlimit(RLIMIT_FSIZE, &roomy);
    };
    whileFull([&] {
        store().SetAddStoneName(2);
        // Five more failed saves after the first, as the reminder would make with its beats. They
        // add no further error.
        for (int second = 0; second < 5; ++second) {
            store().userData.alreadyPlayTime = second;
            store().SaveJson();
        }
    });
    EXPECT_EQ(takeErrors().size(), 1u) << "one line, not one a second";
    // The disk still has the last whole record, while stone 2 waits in memory for the save that
    // succeeds.
    EXPECT_EQ(saved()["stoneList"], json({1}));
    store().SetAddStoneName(3);
    EXPECT_EQ(saved()["stoneList"], json({1, 2, 3}));

    whileFull([&] { store().SetAddStoneName(4); });
    EXPECT_EQ(takeErrors().size(), 1u) << "full again after a save, it is told again";
    // The unfinished copy of a failed save is removed too.
    EXPECT_FALSE(std::filesystem::exists(data / (std::string(DataManager::kFileName) + ".tmp")));
}

}  // namespace
}  // namespace lumo
