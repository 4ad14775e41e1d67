#pragma once

#include <gtest/gtest.h>

#include "core/data/DataManager.h"
#include "drive/Harness.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

/// The steps that the play-throughs of all picture books share, in the test of one book and in the journey through
/// the whole book.
class PictureBookSteps {
public:
    explicit PictureBookSteps(Harness& play) : play(play) {}

    static GameBookManager& book() { return *GameBookManager::ins; }
    static bool recorded(int level, int page) { return DataManager::Ins().isQGameOver(level, page); }

    /// The first object of that name on the current page, or a path below it ("panel/ok").
    static ObjectRef part(std::string_view path) {
        const size_t slash = path.find('/');
        const ObjectRef first = book().page_now->findDeep(path.substr(0, slash));
        return slash == std::string_view::npos ? first : first->find(path.substr(slash + 1));
    }
    /// Where that object is in the window.
    Vec2 at(std::string_view path) const { return play.toWindow(part(path)->position()); }

    static bool over() { return book().currentGamePage()->state == PageState::Over; }

    /// Whether that control takes a tap once input is on.
    bool offered(std::string_view control) {
        play.waitForInput();
        return play.target(control).has_value();
    }

    void waitForPage(int page) {
        ASSERT_TRUE(play.waitUntil([&] { return play.app().page == page && !book().isMoving(); })) << "page " << page;
    }

    /// Waits until the hand shows and input is on, and returns where it points.
    Vec2 waitForHand() {
        EXPECT_TRUE(play.waitUntil([&] { return play.hand() && play.inputOn(); })) << "no guide hand";
        return play.hand().value_or(Vec2{0, 0});
    }
    void tapHand() { play.tap(waitForHand()); }

    /// From the title page or the choice page to the information page of game 1 or 2.
    void chooseGame(int game) {
        waitForPage(1);
        play.wait(1);
        play.tap("page1/game" + std::to_string(game));
        waitForPage(game * 2);
    }

    void turnToQuiz() { turnBy("leftNextBtn", 1); }
    void turnBack() { turnBy("rigthLastBtn", -1); }

    /// Waits until the current page is over, saved, and offers its way on.
    void expectPageFinished() {
        const Probe::State now = play.app();
        ASSERT_TRUE(play.waitUntil([] { return book().currentGamePage()->state == PageState::Over; })) << "not over";
        EXPECT_TRUE(recorded(now.level, now.page));
        // What is shown takes a touch: a way on that came while input was still held would lose the child's tap.
        const std::string_view wayOn = now.page % 2 == 0 ? "leftNextBtn" : "rigthNextBtn";
        ASSERT_TRUE(play.waitUntil([&] { return play.target(wayOn).has_value(); })) << wayOn << " is not shown";
        EXPECT_TRUE(play.inputOn()) << wayOn << " is shown but takes no touch";
    }

    // The two buttons of the popup after a quiz.
    void replay() { pressAndWait("rigthRefreshBtn"); }
    void goOn() { pressAndWait("rigthNextBtn"); }

    /// Slides a side tab ("life", "stone") of the current side out and uses it.
    void useTab(const std::string& name) {
        const std::string tab = (book().pagePosType == PagePosType::Left ? "leftIcon/" : "rigthIcon/") + name;
        play.tap(tab);
        play.wait(0.6f);
        play.tap(tab);
    }

protected:
    Harness& play;

private:
    void turnBy(std::string_view button, int step) {
        const int page = play.app().page;
        play.tap(button);
        waitForPage(page + step);
    }

    void pressAndWait(std::string_view button) {
        constexpr float kPressBounce = 0.7f;
        play.tap(button);
        play.wait(kPressBounce);
    }
};

}  // namespace lumo
