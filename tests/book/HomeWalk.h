#pragma once

#include <gtest/gtest.h>

#include "book/BookMgr.h"
#include "drive/Harness.h"

namespace lumo {

/// A child's way through the home pages: consent and the profile on a first start, the themes and the level menu.
class HomeWalk {
public:
    explicit HomeWalk(Harness& play) : play(play) {}

    /// From a first start: a parent consents on the cover, the child chooses an avatar and is given a name and a
    /// birthday (29 February 2020), each led by the guide hand, and the book turns to the theme page.
    void giveConsentAndFillInProfile() {
        ASSERT_TRUE(play.waitUntil([&] { return play.target("btnOk").has_value(); }, 30)) << "no consent window";
        EXPECT_TRUE(play.heard("audio/comm/consent")) << "the child is told to fetch a grown-up";
        play.tap("btnOk");
        expectArrivalAt(PageNo::kLoading);
        expectArrivalAt(PageNo::kFirstSetting);

        play.wait(1);
        EXPECT_EQ(play.targets().size(), 1u) << "only what the hand points at reacts";
        followHand("avatarMask");
        play.tap("playerBtn");
        play.tap("playerBtn");
        confirm("avatarOK");

        followHand("nameMask");
        confirm("nameOK");
        EXPECT_TRUE(play.target("nameOK")) << "an empty name is refused";
        play.tap("nameInput");
        play.type("小豆豆");
        confirm("nameOK");

        followHand("birthdayMask");
        for (int i = 0; i < 5; ++i) turnWheel(2);
        play.tap("month2");
        play.tap("day29");
        confirm("birthdayOK");
        followHand("btnNext");
        expectArrivalAt(PageNo::kTopicSelect);
    }

    /// From the theme page, by the life theme.
    void openLevelMenu() {
        play.wait(1);
        if (play.hand()) {
            followHand("themes/life");
        } else {
            play.tap("themes/life");
        }
        expectArrivalAt(PageNo::kGameSelect);
    }

    /// On the level menu, scrolled to the later levels if needed.
    void chooseLevel(int level) {
        const std::string entry = "/entry" + std::to_string(level);
        play.waitForTarget("scrollView");
        if (level > LifeCA) play.drag(Vec2{384, 900}, Vec2{384, 250});
        play.wait(1);
        play.tap(entry);
    }

    void expectArrivalAt(int page) {
        EXPECT_TRUE(play.waitUntil([&] { return play.app().page == page && !BookMgr::getInstance().isMoving(); }, 20))
            << "on page " << play.app().page << " instead of " << page;
    }

    /// The hand points at that control, and the child taps where it points.
    void followHand(std::string_view control) {
        const Target target = play.waitForTarget(control);
        ASSERT_TRUE(play.waitUntil([&] { return play.hand().has_value(); }, 2)) << control;
        EXPECT_TRUE(target.box.contains(*play.hand())) << control;
        play.tap(*play.hand());
    }

    void confirm(std::string_view button) {
        play.tap(button);
        play.waitForInput();
    }

    /// By whole years; later ones lie to the right.
    void turnWheel(int years) {
        const Target wheel = play.waitForTarget("wheel");
        const Vec2 half{static_cast<float>(years) * 115 / 2, 0};
        play.down(wheel.box.centre() + half + Vec2{0, 15});
        play.move(wheel.box.centre() + half - Vec2{0, 15});
        play.move(wheel.box.centre() - half);
        play.up();
    }

protected:
    Harness& play;
};

}  // namespace lumo
