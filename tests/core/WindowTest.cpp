/*
 * Opens the app's windows inside a played app, taps their controls by name or position, and checks
 * what is then open, saved, logged or sent to the host. There are two ways in: showWnd() opens a
 * window directly, while the AlertWndTools calls for comments, login and settings put the
 * VerifyWnd question first, which answerGate() must answer before the window itself appears. Saved
 * data is compared through savedText() as raw text or through saved() as parsed fields, and a test
 * that needs a given save restarts the app before it opens its window.
 */
#include "CoreTest.h"
#include "core/app/AppHooks.h"
#include "core/net/BundledReplies.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/BGMContreller.h"
#include "core/ui/ResMgr.h"
#include "core/window/NoticeWnd.h"
#include "engine/anim/Animator.h"
#include "engine/ui/WebView.h"

namespace lumo {
namespace {

class Windows : public CoreTest {
protected:
    /// Taps a slider at a fraction of its touch area's width.
    void slide(const std::string& slider, float fraction) {
        // The named object is only the row; the part that takes touches is its child "Slider". The
        // fraction runs from 0 at the left edge to 1 at the right, at half the height.
        const ObjectRef area = app().getWndLayer()->findDeep(slider)->find("Slider");
        play.tap(play.toWindow(area->worldBox().at({fraction, 0.5f})));
    }
    // Reads the host's whole record of calls, so toasts from earlier in the same test are
    // included, in order.
    std::vector<std::string> toasts() {
        std::vector<std::string> texts;
        for (const auto& call : play.platform().host().calls) {
            if (call.method == "toast") texts.push_back(call.args.at(0));
        }
        return texts;
    }
};

TEST_F(Windows, CoverAndFreezeTheBookUntilTheLastOneCloses) {
    const ObjectRef book = box("GameObj", {0, 900});
    book->add<Button>();
    const Ref<Animator> animator = ResMgr::load("Prefab/old/click", book)->component<Animator>();
    // LoginWnd is shown second, yet until NoticeWnd is closed the only targets on offer belong to
    // NoticeWnd. An unknown name and a window that is already open both give a false result.
    windows().showWnd(AlertWndMgr::NOTICE_WND);
    windows().showWnd(AlertWndMgr::LOGIN_WND);
    EXPECT_FALSE(windows().showWnd("NoSuchWnd"));
    EXPECT_FALSE(windows().showWnd(AlertWndMgr::NOTICE_WND));
    for (const Target& target : play.targets()) EXPECT_THAT(target.path, HasSubstr("NoticeWnd"));

    play.tap("NoticeWnd/btnClose");
    // One window is still open here, so the book's animator must stay at speed 0. Only when the
    // last window goes does it return to 1.
    EXPECT_EQ(animator->speed, 0);
    EXPECT_TRUE(play.target("LoginWnd/bg/btnClose"));
    // This leaves the VerifyWnd question unanswered, so closeAllWnd() has to clear a waiting gate
    // as well as LoginWnd.
    AlertWndTools::openCommenWnd();
    windows().closeAllWnd();
    EXPECT_EQ(animator->speed, 1);
    EXPECT_TRUE(play.target("GameObj"));
}

TEST_F(Windows, TheGateHasOneRightAnswerAmongSixAndKeepsItsTarget) {
    // Sixty rounds give a question that varies many chances to show two equal answers. The set
    // drops duplicates, so a repeated answer would leave fewer than six entries.
    for (int round = 0; round < 60; ++round) {
        AlertWndTools::openCommenWnd();
        AlertWndTools::openLoginWnd();
        std::set<std::string> answers;
        for (int i = 1; i <= 6; ++i)
            answers.insert(textIn("VerifyWnd", "bg/btnAnswer" + std::to_string(i) + "/txtValue"));
        ASSERT_EQ(answers.size(), 6u);
        answerGate(false);
        ASSERT_THAT(open(), IsEmpty());
        // The login is asked for while the gate for the comment window is already up. The right
        // answer must open CommentWnd, the first request, and the second must not replace it.
        AlertWndTools::openCommenWnd();
        AlertWndTools::openLoginWnd();
        answerGate(true);
        ASSERT_THAT(open(), ElementsAre("CommentWnd"));
        play.tap("btnClose");
    }
}

TEST_F(Windows, OpeningTheSettingsStoresNothing) {
    // 3599 seconds is shown as 59 whole minutes, which would be 3540 seconds if the shown value
    // were written back. The comparison with the file's exact text catches that kind of loss on
    // opening.
    const std::string file = R"({"playTime":3599,"restTime":600,"alreadyPlayTime":77,"playRestTimeUI":1})";
    restartWith(file);
    enter(SCENE_TYPE_GAME);
    std::vector<bool> gameUi;
    AppHooks::getInstance().setGameUIVisible = [&](bool visible) { gameUi.push_back(visible); };
    AlertWndTools::openSysSettingWnd();
    answerGate(true);
    EXPECT_EQ(textIn("SysSettingWnd", "bg/imgPlayBg/PlayValueSlider/Slider/Handle Slide Area/Handle/labValue"), "59");
    play.tap("ExitBtn");
    EXPECT_EQ(savedText(), file);
    // The game's own controls are hidden once when the settings open and shown once when they
    // close.
    EXPECT_THAT(gameUi, ElementsAre(false, true));
}

TEST_F(Windows, TheSettingsStoreEveryChange) {
    windows().showWnd(AlertWndMgr::SYSSETTING_WND);
    slide("MusicValueSlider", 0.5f);
    // So near the left end the volume snaps to exactly 0 and does not stay at about 0.02.
    slide("SoundValueSlider", 0.02f);
    slide("PlayValueSlider", 0.02f);
    EXPECT_NEAR(BGMContreller::intance->BGMVolume, 0.5f, 0.01f);
    EXPECT_EQ(saved()["soundVol"], 0);
    EXPECT_EQ(saved()["playTime"], 3600) << "the times are locked while the reminder is off";

    // The position is looked up once, so that the second tap follows the first with no search by
    // name between them.
    const Vec2 restSwitch = play.waitForTarget("btnSwitchRect").at;
    play.tap(restSwitch);
    play.tap(restSwitch);
    EXPECT_EQ(saved()["playRestTimeUI"], 1) << "a second tap so soon is ignored";
    // Starts from 50 so that the 0 expected below can only come from a reset: changing the times
    // starts the count of time played anew.
    store().userData.alreadyPlayTime = 50;
    // At 0.02 of their width the sliders give their lowest times, 900 seconds of play and 300 of
    // rest.
    slide("PlayValueSlider", 0.02f);
    slide("RestValueSlider", 0.02f);
    EXPECT_EQ(saved()["playTime"], 900);
    EXPECT_EQ(saved()["restTime"], 300);
    EXPECT_EQ(saved()["alreadyPlayTime"], 0);
    play.tap("btnSwitchRect");
    EXPECT_EQ(saved()["playRestTimeUI"], 0);
}

TEST_F(Windows, ConsentIsStoredAndARefusalQuits) {
    AlertWndTools::openServiceWnd();
    play.tap("btnClose");
    EXPECT_TRUE(play.platform().system().quitRequested());
    // Refusing must leave no save behind; an empty text here means that nothing was written.
    EXPECT_EQ(savedText(), "");

    restart();
    AlertWndTools::openServiceWnd();
    play.tap("btnService");
    EXPECT_TRUE(Object::findInScene("ServiceWnd")->component<WebView>()->shown());
    EXPECT_THAT(bundledPrivacyText(), HasSubstr("这个版本不连接任何服务器"));
    play.tap("webView/close");
    play.tap("btnOk");
    EXPECT_EQ(saved()["AgreeService"], true);
    EXPECT_THAT(open(), IsEmpty());
}

// A child of three cannot read that a grown-up is wanted, so these windows say it, once, and fall silent as they close.
TEST_F(Windows, TheWindowsForGrownUpsSayAloudThatOneIsWanted) {
    const struct {
        std::function<void()> open;
        const char* voice;
        const char* closeButton;
    } windowsForGrownUps[] = {
        {AlertWndTools::openLoginWnd, "audio/comm/askGrownUp", "VerifyWnd/bg/btnClose"},
        {AlertWndTools::openServiceWnd, "audio/comm/consent", "ServiceWnd/bg/btnOk"},
        {[] { windows().showWnd(AlertWndMgr::NOTICE_WND); }, "audio/comm/newVersion", "NoticeWnd/btnClose"},
    };
    for (const auto& window : windowsForGrownUps) {
        SCOPED_TRACE(window.voice);
        // Drops what earlier windows said, so the count below covers this window only.
        play.sounds.clear();
        window.open();
        play.wait(0.5f);
        window.open();
        play.wait(0.1f);
        EXPECT_EQ(std::ranges::count(play.sounds, std::string(window.voice)), 1) << "opened twice, it speaks once";
        // The voice must still be running after 0.6 seconds; otherwise its silence after the tap
        // would not show that closing the window cut it off.
        EXPECT_TRUE(AAudioMgr::getInstance().isPlaying(window.voice));
        play.tap(window.closeButton);
        EXPECT_FALSE(AAudioMgr::getInstance().isPlaying(window.voice));
    }
}

TEST_F(Windows, TheNewVersionWindowOpensTheLinkAndThenLetsTheStartGoOn) {
    bool wentOn = false;
    store().setDownloadInfo("", "https://example.com/app", "");
    windows().showWnd(AlertWndMgr::NOTICE_WND)->component<NoticeWnd>()->setCloseAction(&app(), [&] { wentOn = true; });
    play.tap("btnUpdate");
    EXPECT_THAT(play.platform().system().openedUrls, ElementsAre("https://example.com/app"));
    // Opening the link neither closes the window nor runs the close action; the start goes on only
    // after btnClose.
    EXPECT_FALSE(wentOn);
    play.tap("btnClose");
    EXPECT_TRUE(wentOn);
}

TEST_F(Windows, WithoutServersNoLoginSucceeds) {
    // Opened directly, since AlertWndTools::openLoginWnd() would put the gate in front.
    windows().showWnd(AlertWndMgr::LOGIN_WND);
    play.tap("btnLogin");
    play.wait(1);
    // A host message that reports success must not log anyone in either. Over the tap and this
    // message together there is exactly one toast, and LoginWnd stays open.
    play.host("loginRepOk,ABC");
    play.wait(1);
    EXPECT_THAT(toasts(), ElementsAre(HasSubstr("登录失败：")));
    EXPECT_THAT(play.log, Contains(HasSubstr("ON_GET_WX_LOGIN_CODE_ERROR")));
    EXPECT_FALSE(store().verifyToken());
    EXPECT_THAT(open(), ElementsAre("LoginWnd"));
}

TEST_F(Windows, RandomTouchesAlwaysLeaveAWayOut) {
    // Gives the monkey something to touch once it has closed the window, since it reports a screen
    // with no targets as a failure.
    box("page")->add<Button>();
    for (const char* name : {"CommentWnd", "RestWnd", "RestResultWnd", "NoticeWnd", "SysSettingWnd", "LoginWnd"}) {
        for (int round = 0; round < 3; ++round) {
            // The windows are closed only after three rounds, so a round may begin with what the
            // last one left open. The seeds 0 to 2 make each round repeatable.
            windows().showWnd(name);
            expectSurvivesMonkey(8, {.seed = static_cast<unsigned>(round)});
        }
        windows().closeAllWnd();
    }
}

}  // namespace
}  // namespace lumo
