#include <gmock/gmock.h>

#include "book/BookBindinger.h"
#include "core/app/Const.h"
#include "core/app/GameGloble.h"
#include "core/app/GameMgr.h"
#include "core/data/UserData.h"
#include "core/window/AlertWndMgr.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Scene.h"
#include "support/AppTest.h"

namespace lumo {
namespace {

/// The book as a browser plays it, while its pack arrives part by part: at the start only the first part is here.
class ArrivingPack : public AppTest {
protected:
    ArrivingPack() : AppTest(HarnessOptions{.inParts = true}) {}

    bool waiting() const { return ranges::find(play.app().windows, AlertWndMgr::WAIT_WND) != play.app().windows.end(); }

    /// Nothing was read that had not arrived.
    void expectNothingAskedIsMissing() { EXPECT_THAT(play.pack().readBeforeArrival(), testing::IsEmpty()); }

    int partNamed(std::string_view name) const {
        const auto& all = play.parts()->all();
        return static_cast<int>(ranges::find(all, name, &PackParts::Part::name) - all.begin());
    }
};

TEST_F(ArrivingPack, TheCoverAndTheConsentWindowNeedOnlyTheFirstPartAndTheProfileWaitsForItsOwn) {
    ASSERT_TRUE(play.parts());
    play.waitForTarget("ServiceWnd/bg/btnOk");
    // Drawn, its text comes from the part of the typeface that the first part holds.
    play.draw();
    EXPECT_TRUE(play.pack().asked().contains({AssetKind::File, "font/first"}));
    expectNothingAskedIsMissing();

    // The profile's pictures are not here yet: the wait picture shows instead, and the book stays where it was.
    play.tap("ServiceWnd/bg/btnOk");
    ASSERT_TRUE(play.waitUntil([&] { return waiting(); }, 5));
    play.wait(3);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(play.app().page, PageNo::kLoading);
    EXPECT_FALSE(play.target("avatarMask"));
    expectNothingAskedIsMissing();

    // Once they have come, the page opens by itself.
    play.arrive(partNamed("home"));
    play.arrive(partNamed("shared"));
    ASSERT_TRUE(play.waitUntil([&] { return !waiting() && play.target("avatarMask").has_value(); }, 10));
    play.waitForTarget("avatarMask");
    expectNothingAskedIsMissing();
}

TEST_F(ArrivingPack, ATopicAndAPictureBookNotYetHereOpenOnceTheirPartsHaveCome) {
    for (const char* part : {"home", "shared"}) play.arrive(partNamed(part));
    play.page(PageNo::kTopicSelect);
    play.waitForInput();
    EXPECT_FALSE(waiting());

    // The fish topic's first page.
    const int fish = PageNo::kNewGameBegin + 2 * Const::TOPIC_PAGE_NUM;
    play.page(fish);
    ASSERT_TRUE(play.waitUntil([&] { return waiting(); }, 5));
    play.wait(2);
    EXPECT_TRUE(waiting());
    play.arrive(partNamed("af"));
    ASSERT_TRUE(play.waitUntil([&] { return !waiting(); }, 10));
    play.waitForInput();
    // Its loading page turns on by itself.
    EXPECT_THAT(play.app().page, testing::AnyOf(fish, fish + 1));
    expectNothingAskedIsMissing();

    // The page after the level menu opens the picture book chosen there once its pictures have come.
    GameGloble::Ins().levelindex = LifePGC;
    play.page(PageNo::kGameSelect + 1);
    ASSERT_TRUE(play.waitUntil([&] { return waiting(); }, 10));
    EXPECT_EQ(Scene::get().index(), SCENE_TYPE_MAIN);
    for (const char* part : {"picturebook", "pgc"}) play.arrive(partNamed(part));
    ASSERT_TRUE(play.waitUntil([&] { return Scene::get().index() == SCENE_TYPE_GAME; }, 10));
    play.waitForInput();
    EXPECT_FALSE(waiting());
    expectNothingAskedIsMissing();
}

/// The parts come by themselves, as over a phone's network, while the monkey plays from the first start on.
class ArrivingPackMonkey : public AppTest {
protected:
    ArrivingPackMonkey() : AppTest(HarnessOptions{.inParts = true, .partsBytesPerSecond = 10e6 / 8}) {}
};

TEST_F(ArrivingPackMonkey, FindsNoFaultWhileThePartsArrive) {
    play.tap("ServiceWnd/bg/btnOk");
    expectSurvivesMonkey(75, {.seed = 5, .avoid = {"btnClose"}, .followHand = 0.3f});
    EXPECT_THAT(play.pack().readBeforeArrival(), testing::IsEmpty());
    // It met the wait on its way, and by now everything has come.
    EXPECT_TRUE(play.heard("waitPages"));
    EXPECT_TRUE(play.parts()->missing({static_cast<int>(play.parts()->all().size()) - 1}).empty());
}

}  // namespace
}  // namespace lumo
