#pragma once

#include "support/TopicSteps.h"

namespace lumo {

/// The animal-birth topic played by a child: its pages, its answers and its way through, from the loading page to the
/// next topic's.
class BirthWalk : public TopicSteps {
public:
    using TopicSteps::TopicSteps;

    static constexpr int kLoading = 8;
    static constexpr int kChoose = 9;
    static constexpr int kBirths = 10;
    static constexpr int kMothers = 11;
    static constexpr int kMeals = 12;
    static constexpr int kMealQuiz = 13;
    static constexpr int kNextTopic = 14;

    static inline const std::vector kMealAnswers{2, 1, 2, 2, 1};

    static inline const std::vector<std::string> kBackAnimals{"monkey", "elephant",  "sheep",  "chicken", "bat",
                                                              "bird",   "butterfly", "spider", "snake",   "tortoise",
                                                              "seaDog", "dolphin",   "whale",  "fish"};

    /// Both games from the loading page, each with its first-visit guide, a wrong drop and a wrong answer on the way,
    /// to the stone.
    void playThrough() {
        waitForPage(kChoose);
        play.tap("imgG1");
        waitForPage(kBirths);

        followHandTo("btnMonkey");
        waitForHand();
        slideCover(true);
        followHandTo(back("monkey"));
        play.waitForInput();
        for (const std::string& animal : kBackAnimals) watchBirth(animal);

        waitForPage(kMothers);
        waitForHand();
        slideCover(true);
        EXPECT_TRUE(play.waitUntil([&] { return play.heard("长颈鹿妈妈肚子里有一只小长颈鹿"); }));
        waitForHand();
        slideCover(false);
        waitForHand();
        deliver(1, "vivipation");
        EXPECT_TRUE(saved().isPlayTips(TipsEventType::GameLife_CA03));
        deliver(2, "oviparous");
        deliver(3, "oviparous");
        play.sounds.clear();
        dropOn(4, "vivipation");
        play.waitForInput();
        EXPECT_TRUE(play.heard(kAnswerError));
        play.wait(0.6f);  // back in her car
        deliver(4, "oviparous");
        deliver(5, "vivipation");
        waitForQuizEnd();
        EXPECT_FALSE(saved().HasStone(LifeCA));
        goOn();

        waitForPage(kMeals);
        followHandTo(card(1));
        followHandTo(bubble(1, 1));
        play.waitForInput();
        feed(1, 2);
        play.tap(card(2));
        play.waitForInput();
        feed(2, 1);
        feed(2, 2);

        waitForPage(kMealQuiz);
        EXPECT_TRUE(followOptionGuide(2));
        solveOptions(kMealAnswers, 2, true);
        EXPECT_TRUE(play.heard("新石头"));
        goOn();
        waitForPage(kNextTopic);
    }

    /// Drags the cover's knob from one end of its track to the other. On the first page it starts at the right.
    void slideCover(bool open) {
        const bool mirrored = play.app().page == kBirths;
        const Rect box = play.waitForTarget("uiLayer/slider").box;
        const float half = box.size().x * (mirrored ? 1160.f / 1300 : 1000.f / 1120) / 2;
        const float closedSide = mirrored ? 1.f : -1.f;
        const Vec2 closed = box.centre() + Vec2(closedSide * half, 0);
        const Vec2 opened = box.centre() - Vec2(closedSide * (half + 20), 0);
        play.drag(open ? closed : opened, open ? opened : closed, 0.8f);
    }

    static std::string back(const std::string& animal) { return "backAnimals/" + animal + "/btnArea"; }

    /// Watches one birth to its end.
    void watchBirth(const std::string& animal) {
        play.tap(back(animal));
        play.waitForInput();
    }

    static std::string car(int no) { return "car" + std::to_string(no) + "/imgDrag"; }

    /// Where a zone lies, "vivipation" on the left or "oviparous" on the right, measured from the mother in view,
    /// since a zone takes no tap while the guide shows the way to it.
    Vec2 zoneFrom(const Target& mother, std::string_view zone) {
        const float scale = mother.box.size().x / 300;
        return mother.box.centre() + Vec2((zone == "vivipation" ? -350.f : 350.f), 520) * scale;
    }

    /// Drags mother `no` onto a zone, and returns where she was let go.
    Vec2 dropOn(int no, std::string_view zone) {
        const Target mother = play.waitForTarget(car(no));
        const Vec2 to = zoneFrom(mother, zone);
        play.drag(mother.at, to, 0.6f);
        return to;
    }

    /// A right drop: the mother gives birth and the next one arrives.
    void deliver(int no, std::string_view zone) {
        play.sounds.clear();
        dropOn(no, zone);
        play.waitForInput();
        EXPECT_TRUE(play.heard(kAnswerRight)) << no;
    }

    static std::string bubble(int scene, int baby) {
        return "G2IScene" + std::to_string(scene) + "/G2ISceneAnimal" + std::to_string(baby) + "/quseAnswTips/btnArea";
    }
    static std::string card(int scene) { return "G2IScene" + std::to_string(scene) + "/titleCard/btnArea"; }

    void feed(int scene, int baby) {
        play.tap(bubble(scene, baby));
        play.waitForInput();
    }
};

}  // namespace lumo
