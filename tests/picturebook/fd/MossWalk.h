#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The moss book played by a child: its pages, its answers and its way through, from the title page to the next
/// book's.
class MossWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = 5;
    static constexpr int kFrames = 4;
    static constexpr int kHomes = 6;
    /// Page 3: the slot of the right sign in each of the five scenes.
    static constexpr std::array<int, 5> kRightSlot{0, 0, 1, 0, 1};
    /// Page 5: the patches of each basin, and the one that the guide begins with.
    static inline const std::array<std::string, 6> kPatches{"ABC", "DEF", "GHI", "JKL", "MNO", "PQR"};
    static constexpr int kGuideBasin = 2;

    /// Both games from the title page, each with its first-visit guide, to the stone.
    void playThrough() {
        chooseGame(1);
        for (int frame = 0; frame < kFrames; ++frame) dropMossInto(frame);
        expectPageFinished();
        turnToQuiz();
        answerWithTheGuide();
        choose(1 - kRightSlot[1]);
        pressOk();
        for (int scene = 1; scene < 5; ++scene) answer(scene);
        expectPageFinished();
        EXPECT_FALSE(DataManager::Ins().HasStone(kLevel));

        goOn();
        waitForPage(4);
        for (int home = 0; home < kHomes; ++home) visitHome(home);
        expectPageFinished();
        turnToQuiz();
        fillBasin(kGuideBasin);
        collect('A', 1);
        for (int basin = 0; basin < 6; ++basin) {
            if (basin != kGuideBasin) fillBasin(basin);
        }
        expectPageFinished();
        EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));
        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
    }

    static std::string str(int n) { return std::to_string(n); }

    // Page 2.
    void dropMossInto(int frame) {
        play.waitForTarget("game/moss");
        play.drag(at("moss"), at("frame" + str(frame)), 1);
    }

    // Page 3.
    void choose(int slot) {
        play.tap("slots/slot" + str(slot));
        play.wait(0.5f);
    }
    void pressOk() { play.tap("game/OKBtn"); }
    void answer(int scene) {
        choose(kRightSlot[scene]);
        pressOk();
        play.wait(1);
    }
    /// The first scene as the guide leads through it: the right sign, the wrong one, the right again, OK.
    void answerWithTheGuide() {
        for (int step = 0; step < 4; ++step) tapHand();
        play.wait(1);
    }

    // Page 4.
    void visitHome(int home) {
        const std::string name = "home" + str(home) + "/view";
        play.tap("signs/sign" + str(home) + "/face");
        play.tap(name + "/bubble");
        play.tap(name + "/close");
    }

    // Page 5.
    /// Pans the landscape until the patch lies well inside the page, above the basins.
    void bringIntoView(const std::string& patch) {
        for (int step = 0; step < 8; ++step) {
            const Vec2 now = at(patch);
            const Vec2 goal = glm::clamp(now, Vec2{150, 330}, Vec2{600, 620});
            if (glm::distance(now, goal) < 1) return;
            // A point where the landscape itself is touched, and no patch.
            const Vec2 from = play.waitForTarget("game/panSurface").at;
            play.drag(from, from + glm::clamp(goal - now, Vec2{-250}, Vec2{250}), 0.5f);
        }
    }
    void collect(char patch, int basin) {
        const std::string name = std::string("patch") + patch;
        bringIntoView(name);
        play.tap(name);
        play.waitForTarget(name + "/bubble");
        const Vec2 bubble = play.toWindow(part(name)->find("bubble")->position());
        play.drag(bubble, at("basin" + str(basin)), 1);
        play.wait(0.5f);
    }
    void fillBasin(int basin, size_t first = 0) {
        for (size_t i = first; i < kPatches[basin].size(); ++i) collect(kPatches[basin][i], basin);
    }
};

}  // namespace lumo
