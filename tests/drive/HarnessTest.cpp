/*
 * Checks the tools that other tests rely on: text commands, the random monkey, restarts and the
 * headless host, and also the web view. Most tests run on a small stage with one button in place
 * of the app, so the outcome of a tap is known in advance. Commands and the monkey both act
 * through the same play object, and its clock, errors and targets are what the tests read back.
 * The last test uses the real app, because it needs a page with a guide.
 */
#include <nlohmann/json.hpp>

#include "core/data/DataManager.h"
#include "drive/Commands.h"
#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/input/PointerHandler.h"
#include "engine/scene/Object.h"
#include "engine/ui/InputField.h"
#include "engine/ui/WebView.h"
#include "support/AppTest.h"

namespace lumo {
namespace {

using nlohmann::json;
using testing::HasSubstr;

/// In the app's place, a scene with one button in its upper right.
class StageTest : public AppTest {
protected:
    StageTest() : AppTest({.pack = programDirectory() / "test.pack", .start = buildStage}) {}

    // Runs at the start and again after a restart, so whatever a test adds to the stage or removes
    // from it is undone by play.restart().
    static void buildStage() {
        const ObjectRef stage = Object::create("stage");
        stage->add<EventSystem>();
        const ObjectRef button = Object::create("button", stage);
        button->localPosition = {400, 600};
        button->size = {200, 100};
        button->add<Button>();
    }

    // Looks the stage up on each call, because a restart replaces the object and a kept reference
    // would point to the old one.
    static ObjectRef stage() { return Object::findInScene("stage"); }
    static void onClick(Action action) {
        stage()->find("button")->component<Button>()->onClick.connect(stage(), std::move(action));
    }
    // Parsing the reply is itself a check: an answer that is not valid JSON makes the test fail.
    json command(const std::string& line) { return json::parse(runCommand(play, line)); }
};

TEST_F(StageTest, CommandsTapWhereTheStateSaysAndReportEachErrorOnce) {
    onClick([] { Log::error("clicked"); });
    EXPECT_EQ(command("wait 1.5"), json({{"ok", true}}));
    const json state = command("state");
    EXPECT_EQ(state["time"], 1.5);
    // The state uses screen pixels with y down, at half the design size, on a screen of 768 by
    // 1024. The button at (400, 600) is thus at 384 + 200 = 584 and 512 - 300 = 212, and its size
    // of 200 by 100 becomes 100 by 50.
    EXPECT_EQ(state["targets"],
              json::parse(R"([{"path":"stage/button", "at":[584,212], "size":[100,50], "drag":false}])"));

    // 812 is 1024 - 212, the same spot with y counted from the bottom. It must miss, or "clicked"
    // would be reported twice.
    command("tap 584 812");
    command("tap 584 212");
    EXPECT_EQ(command("state")["errors"], json({"clicked"}));
    EXPECT_EQ(command("state")["errors"], json::array());
}

TEST_F(StageTest, BadCommandsAreAnsweredAndTakeNoTime) {
    for (const char* line :
         {"", "dance", "tap 1", "wait -1", "wait soon", "key escape", "shot /no/such/folder.png", "\xff"}) {
        // The last line is not valid UTF-8, so the error reply must not pass its bytes on in a way
        // that breaks the JSON.
        EXPECT_EQ(command(line)["ok"], false) << line;
    }
    EXPECT_EQ(play.time(), 0);
}

TEST_F(StageTest, ARestartBuildsAnewAndKeepsDataAndClock) {
    play.platform().storage().write("save", "kept");
    // With the button gone beforehand, finding it after the restart proves that the stage was
    // built again.
    stage()->find("button")->destroy();
    play.wait(2);
    const auto before = play.platform().clock().utcMilliseconds();
    play.restart();
    EXPECT_TRUE(play.target("button"));
    EXPECT_EQ(play.platform().storage().read("save"), "kept");
    EXPECT_EQ(play.platform().clock().utcMilliseconds(), before);
}

TEST_F(StageTest, TheMonkeyFindsEachKindOfTrap) {
    const std::vector<std::pair<Action, std::string>> traps{
        {[] { Log::error("broken"); }, "error logged: broken"},
        {[] { EventSystem::current()->setEnabled(false); }, "input did not come back"},
        {[] { stage()->find("button")->setActive(false); }, "nothing is left to touch"},
    };
    for (const auto& [trap, report] : traps) {
        // Each trap gets a new stage, since the one before may have switched off input or hidden
        // the button.
        play.restart();
        // The same stage passes before the trap is set, and passes again while the button is
        // avoided, so the report below can only come from touching it.
        expectSurvivesMonkey(20);
        onClick(trap);
        expectSurvivesMonkey(20, {.avoid = {"button"}});
        EXPECT_THAT(Monkey(play).run(20), HasSubstr(report));
    }
    play.errors.clear();
}

TEST_F(StageTest, TheMonkeyTypesAndRestartsOnlyWhenAskedTo) {
    // The field is added by the test and not by buildStage(), so a restart makes it disappear.
    const auto addField = [] {
        const ObjectRef field = Object::create("field", stage());
        field->localPosition = {-400, -600};
        field->size = {300, 100};
        return field->add<InputField>();
    };
    Ref<InputField> field = addField();
    // Without the typing option the monkey may touch the field but must leave it empty.
    expectSurvivesMonkey(30);
    EXPECT_EQ(field->text(), "");

    expectSurvivesMonkey(30, {.typing = 0.3f});
    EXPECT_NE(field->text(), "");

    field = addField();
    expectSurvivesMonkey(30, {.restarts = 0.2f});
    EXPECT_FALSE(stage()->find("field")) << "the stage was not built anew";
}

TEST_F(StageTest, TheWeChatLoginIsDeclinedWithAToastThatGoesAway) {
    const Pixels before = play.draw();
    // The refusal is ready as a message at once, while the toast is only seen as a change in the
    // picture: there after 1 second, gone after 4.
    play.platform().host().call("wxLogin");
    EXPECT_THAT(play.platform().host().takeMessages(), testing::ElementsAre("loginRepError"));
    play.wait(1);
    EXPECT_FALSE(play.draw() == before);
    play.wait(3);
    EXPECT_TRUE(play.draw() == before);
}

class WebViewTest : public StageTest {
protected:
    Pixels show(const std::string& html) {
        // Relative names in the page resolve against the test's data folder.
        view->loadHtml(html, "file://" + data.path().string() + "/");
        view->show(0.4f);
        // Waits longer than the 0.4 seconds of the opening move, so the frame shows the view at
        // rest.
        play.wait(0.5f);
        return play.draw();
    }

    // Members are set up after the base class, so the stage already exists when the view is added
    // to it.
    Ref<WebView> view = stage()->add<WebView>();
};

TEST_F(WebViewTest, CoversItsWindowScrollsAndAsksToBeClosed) {
    std::string html;
    for (int i = 0; i < 30; ++i) html += "<p>我们不收集孩子的任何信息。</p>";
    const auto middleIsBlue = [](const Pixels& frame) {
        // White also has full blue, so red must be 0 as well.
        return frame.at(384, 512)[0] == 0 && frame.at(384, 512)[2] == 255;
    };
    EXPECT_FALSE(middleIsBlue(show(html + "<div style='height: 500px; background: #00f'></div>")));
    EXPECT_FALSE(play.target("button"));
    // Five drags of 700 pixels scroll up to 3500 pixels, enough to bring the blue block at the end
    // of the page to the middle.
    for (int i = 0; i < 5; ++i) play.drag(Vec2(384, 850), Vec2(384, 150));
    EXPECT_TRUE(middleIsBlue(play.draw()));

    // The close button only asks; the view stays until the handler calls hide().
    view->onCloseRequest.connect(view, [this] { view->hide(0.4f); });
    play.tap("webView/close");
    play.wait(0.5f);
    EXPECT_TRUE(play.target("button"));
}

TEST_F(WebViewTest, APageNestedTooDeeplyShowsOnlyItsText) {
    const Pixels plain = show("<p>你好</p>");
    std::string deep;
    for (int i = 0; i < 20'000; ++i) deep += "<div>";
    EXPECT_TRUE(show(deep + "你好") == plain) << "this overflowed the stack";

    std::string lines;
    // A new <p> ends the one before, so these are 2000 neighbours and not 2000 levels: the limit
    // is on depth, not length. With two lines each and at least 16 pixels a line, the page must be
    // taller than 64000.
    for (int i = 0; i < 2'000; ++i) lines += "<p>x<br><b>y</b>";
    view->loadHtml(lines);
    EXPECT_GT(stage()->findDeep("content")->size.y, 2'000 * 2 * 16) << "a long page of lines is laid out as it is";
}

TEST_F(WebViewTest, RunsAndLoadsNothing) {
    // The files are made first, so that a page which did load them would have something to show.
    play.platform().storage().write("red.css", "body { background: red }");
    play.shot(data / "local.png");
    const Pixels plain = show("<p>你好</p>");
    // A different text must give a different picture, or the equality below would prove nothing.
    EXPECT_FALSE(show("<p>再见</p>") == plain);
    EXPECT_TRUE(show("<link rel=stylesheet href='red.css'><style>@import 'red.css';</style><p>你好</p>"
                     "<script>document.write('x')</script><img src='local.png'><iframe src='red.css'></iframe>") ==
                plain);
    EXPECT_EQ(play.engine().services().http.pending(), 0u);
}

}  // namespace
}  // namespace lumo

namespace lumo {

/// On a page whose guide the monkey does not finish at random in that time.
TEST_F(AppTest, TheMonkeyFollowsTheGuideHandWhenAskedTo) {
    // A reference and not a copy, so each check sees the list as the run left it.
    const std::vector<int>& guidesPlayed = DataManager::Ins().userData.tipsEventTypesList;
    for (const float follow : {0.f, 0.5f}) {
        play.page(38);
        play.wait(3);
        // Both runs share the seed and the targets to avoid, so following the hand is the only
        // setting that differs. An empty report means that the monkey met no trouble.
        EXPECT_EQ(Monkey(play, {.seed = 3, .avoid = {"/icon/", "splitBtn"}, .followHand = follow}).run(40), "");
        EXPECT_EQ(guidesPlayed.size(), follow > 0 ? 1 : 0) << follow;
    }
}

}  // namespace lumo
