/*
 * Plays two pages of the animal-birth book under the first level, opening each one directly and
 * waiting for its guide before the first move.
 */
#include "support/PictureBookTest.h"

namespace lumo {
namespace {

class AnimalBirthBook : public PictureBookTest {
protected:
    void open(int page) {
        GameBookManager::useTestPageSet("Prefab/picturebook/animalBirth");
        play.book(LifeTT, page);
        waitForHand();
    }

    void slide(std::string_view from, std::string_view to) {
        play.waitForTarget("/lens");
        // The drag ends 20 units past its goal on each axis along which it moves: from x 100 to x
        // 300 it aims at 320.
        play.drag(at(from), at(to) + glm::sign(at(to) - at(from)) * 20.f);
    }
};

TEST_F(AnimalBirthBook, TheXrayPageEndsWithTheFifteenthAnimal) {
    open(2);
    tapHand();
    slide("from", "to");
    tapHand();
    for (int animal = 0; animal < 15; ++animal) {
        play.waitForInput();
        EXPECT_FALSE(recorded(LifeTT, 2));
        play.tap("/button" + std::to_string(animal));
    }
    expectPageFinished();
}

TEST_F(AnimalBirthBook, TheTrainPageTakesEachAnimalOnlyAtItsOwnPlace) {
    open(3);
    slide("from", "to");
    slide("to", "from");
    play.drag("/button0", at("area1"));
    int animal = 0;
    // The digit at an animal's position names its area: animal 0 goes to area 0, 1 to 4 to area 1,
    // 5 to 8 to area 0, and 9 to area 1. The drag before the loop took animal 0 to the wrong one.
    for (const char area : std::string_view("0111100001")) {
        play.drag("/button" + std::to_string(animal++), at(std::string("area") + area));
    }
    expectPageFinished();
    replay();
    play.waitForTarget("/button0");
    expectPageSurvivesMonkey(120);
}

}  // namespace
}  // namespace lumo
