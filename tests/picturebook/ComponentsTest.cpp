/*
 * Tests two parts that picture-book pages are built from, the carousel and the bubbles, on a bare
 * stage placed over an open book. The fixture opens the book first and then makes the stage with
 * its own canvas; each test puts boxes on it and lets `play` run the frames.
 */
#include "engine/draw/Graphics.h"
#include "engine/scene/Object.h"
#include "picturebook/Bubbles.h"
#include "picturebook/SwitchBtn.h"
#include "support/AppTest.h"

namespace lumo {
namespace {

class BookComponents : public AppTest {
protected:
    BookComponents() {
        play.book(0, 1);
        play.wait(1);
        stage = Object::create("stage");
        stage->add<Canvas>()->layer = "globalAnim";
    }

    ObjectRef box(std::string name, Vec2 at, Vec2 size = {200, 200}) const {
        const ObjectRef object = Object::create(std::move(name), stage);
        object->localPosition = at;
        object->size = size;
        return object;
    }

    ObjectRef stage;
};

TEST_F(BookComponents, TheCarouselWrapsAndRestsAfterEachSwitch) {
    const Ref<SwitchBtn> carousel = stage->add<SwitchBtn>();
    carousel->iconBtns = {box("icon0", {0, 400}), box("icon1", {400, 400})};
    carousel->leftBtn = box("arrowLeft", {-400, 0})->add<Toggle>();
    carousel->rightBtn = box("arrowRight", {400, 0})->add<Toggle>();
    // Only the left arrow is switched on, so the first tap on the right one must do nothing. Its
    // later tap works although the test never sets that toggle: the carousel has done so by then.
    carousel->leftBtn->setOn(true);
    std::vector<int> shown;
    carousel->switchBtnAction = [&] { shown.push_back(carousel->nowIndex); };

    play.tap("arrowRight");
    EXPECT_THAT(shown, testing::IsEmpty()) << "its toggle is off";
    play.tap("arrowLeft");
    // Just after a switch the arrow takes no touch.
    EXPECT_FALSE(play.target("arrowLeft"));
    play.tap("arrowLeft");
    play.tap("arrowRight");
    play.wait(1);
    // From icon 0 the left arrow wraps to 1, then goes to 0, and the right arrow leads to 1 again.
    EXPECT_THAT(shown, testing::ElementsAre(1, 0, 1));
    EXPECT_EQ(carousel->iconBtns[1]->localPosition.x, 0);
}

TEST_F(BookComponents, BubblesStayNearTheirAnchorAndInsideTheirBounds) {
    const ObjectRef anchored = Object::create("anchored", box("anchor", {0, 0}));
    anchored->add<BubbleScript>()->isHasObj = false;

    const ObjectRef tank = box("tank", {0, 0}, {800, 800});
    std::vector<ObjectRef> bubbles;
    // All four start on the same point, so they have to push each other apart.
    for (int i = 0; i < 4; ++i) {
        const ObjectRef bubble = bubbles.emplace_back(box("bubble", {0, 0}));
        bubble->add<CircleCollider>()->radius = 100;
        bubble->add<DriftBody>()->bounds = tank;
        bubble->add<BubbleCollider>();
    }

    // The bounds are checked at every frame, so even a short escape fails.
    for (int frame = 0; frame < 900; ++frame) {
        play.frame();
        ASSERT_LT(glm::length(anchored->localPosition), 30);
        for (const ObjectRef& bubble : bubbles) ASSERT_TRUE(tank->worldBox().contains(bubble->position()));
    }
    // Two bubbles of radius 100 touch at 200; 150 allows some overlap.
    EXPECT_GT(glm::distance(bubbles[0]->localPosition, bubbles[1]->localPosition), 150);
}

}  // namespace
}  // namespace lumo
