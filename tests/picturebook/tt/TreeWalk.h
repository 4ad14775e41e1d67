#pragma once

#include "support/PictureBookSteps.h"

namespace lumo {

/// The tree book played by a child: its pages, its answers and its way through, from the title page to the next
/// book's.
class TreeWalk : public PictureBookSteps {
public:
    using PictureBookSteps::PictureBookSteps;

    static constexpr int kLevel = 0;
    static constexpr int kCards = 16;
    static inline const std::array<std::string, 4> kBoxes{"fruitBox", "trunkBox", "leafBox", "rootBox"};
    /// The rings of the quiz's trees from the middle outwards, as drawn: Wide or narrow.
    static inline const std::array<std::string, 5> kTrees{"Wn", "nWn", "WnW", "nnWW", "WWnWW"};

    /// Both games from the title page, each with its first-visit guide, to the stone.
    void playThrough() {
        chooseGame(1);
        watchAllParts();
        expectPageFinished();
        turnToQuiz();
        sortCards(0);
        expectPageFinished();
        EXPECT_FALSE(DataManager::Ins().HasStone(kLevel));

        goOn();
        waitForPage(4);
        visitRings();
        expectPageFinished();
        turnToQuiz();
        solveTrees();
        expectPageFinished();
        EXPECT_TRUE(DataManager::Ins().HasStone(kLevel));
        goOn();
        EXPECT_TRUE(play.waitUntil([&] { return play.app().level == kLevel + 1; }));
    }

    void watchPart(int card) {
        play.tap("cardRow/card" + std::to_string(card));
        play.wait(10);
    }
    void watchAllParts() {
        for (int card = 0; card < 4; ++card) watchPart(card);
    }

    static std::string looseCard(int card) { return "cardPanel/" + std::to_string(card); }
    void dragCard(int card, const std::string& box) {
        play.waitForTarget("cardPanel/");
        play.drag(at(std::to_string(card)), at(box));
    }
    void sortCards(int first, int end = kCards) {
        for (int card = first; card < end; ++card) {
            dragCard(card, kBoxes[card / 4]);
            play.wait(0.5f);
        }
    }

    void visitRings(int first = 0) {
        for (int ring = first; ring < 5; ++ring) play.tap("rings/ring" + std::to_string(ring));
    }

    /// One tap turns a card to good weather, a second to bad.
    void setWeather(const std::string& rings) {
        for (size_t i = 0; i < rings.size(); ++i) {
            const std::string card = "cards/card" + std::to_string(i);
            play.tap(card);
            if (rings[i] == 'n') play.tap(card);
        }
    }
    void pressOk() {
        play.tap("game/ok");
        play.wait(0.7f);
    }
    void solveTrees(size_t first = 0) {
        for (size_t tree = first; tree < kTrees.size(); ++tree) {
            setWeather(kTrees[tree]);
            pressOk();
        }
    }
};

}  // namespace lumo
