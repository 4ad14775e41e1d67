/*
 * Plays rounds in which a seed is buried and the bubble with its plant has to be found. IEGame()
 * shows the seed, BubblesSetUp() fills and places the bubbles, and BubbleBronAction() sends them
 * out. Bubble 0 is the right one: IEZhiWuBtnOnClick() bursts them all, grows the plant and starts
 * the next round or ends the game. Other bubbles burst and come back through
 * IEOtherGoodsOnClick(). These routines share nowIndex, the round; randomPosList, the places
 * taken; and solved, which stops late refills.
 */
#include "picturebook/ec/ECPage03.h"

#include <algorithm>
#include <limits>

#include "core/guide/TipsManager.h"
#include "core/ui/BookTools.h"
#include "engine/anim/Tween.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Layout.h"
#include "picturebook/ec/ECAnimEvent.h"
#include "picturebook/ec/LifeECSoundsController.h"

namespace lumo {
namespace {

using enum LifeECSoundType;

constexpr float kTitleTime = 4.5f;
constexpr int kQuestions = 5;

// Bubble 0 holds the plant, the next four hold other things, and the rest are small and empty.
constexpr int kWrongAnswers = 4;
constexpr Vec2 kBubbleSize{360, 334};
constexpr Vec2 kLeftTop{-600, 510};
constexpr Vec2 kRightDown{600, -650};
constexpr int kPlacesTried = 30;

constexpr float kSeedAboveGround = -380;
constexpr float kSeedInGround = -770;
constexpr float kSeedFade = 0.3f;

enum GuideStep { PointAtPlant, PlantFound };

bool isEmptyBubble(int index) {
    return index > kWrongAnswers;
}

// Relies on the template's layout: the bubble's first child holds the skin as child 0 and the
// picture as child 1.
Ref<Animator> skinOf(ObjectRef bubble) {
    return bubble->child(0)->child(0)->component<Animator>();
}

Ref<Image> pictureOf(ObjectRef bubble) {
    return bubble->child(0)->child(1)->component<Image>();
}

void showPicture(Ref<Image> image, PictureRef picture) {
    image->picture = std::move(picture);
    image->setNativeSize();
}

/// Makes a bubble whole, but too small to see. It is empty without a picture.
void fill(ObjectRef bubble, const PictureRef& picture) {
    // A scale tween still running would overwrite the zero set next.
    Tween::killAll(bubble);
    bubble->setScale(0);
    skinOf(bubble)->reset();
    const Ref<Image> image = pictureOf(bubble);
    // pop() switches the picture off, so a refilled bubble needs it on again.
    image->setEnabled(picture != nullptr);
    if (!picture) return;
    showPicture(image, picture);
    // A plant's origin is at its foot.
    image->object()->pivot = {0.5f, 0.5f};
}

}  // namespace

LUMO_COMPONENT(ECPage03);

void ECPage03::fields(Fields& field) {
    GameBookPage::fields(field);
    field("ZhiWuAnims", ZhiWuAnims);
    field("bubbleTemplate", bubbleTemplate, FieldKind::Layout);
    field("bubbleBornPoint", bubbleBornPoint);
    field("seedSprites", seedSprites);
    field("gameZhiWuGoods", gameZhiWuGoods);
    field("gameGoods", gameGoods);
    field("label", label);
}

void ECPage03::PageAwake() {
    GameBookPage::PageAwake();
    seed = game->child(0);
    bubbles = game->child(1);
    shufflePlants();
    showPicture(label, seedSprites.at(plant()));
}

void ECPage03::shufflePlants() {
    randomZhiWuIndexList.clear();
    for (int k = 0; k < std::ssize(gameZhiWuGoods); ++k) {
        // Puts k at a random one of the k + 1 places in the list so far, which gives each order
        // the same chance. Example: 1 lands before or after 0.
        randomZhiWuIndexList.insert(randomZhiWuIndexList.begin() + Random::range(0, k + 1), k);
    }
    nowIndex = 0;
}

void ECPage03::PageStart() {
    GameBookPage::PageStart();
    game->setActive(true);
    // Page turning stays off until the bubbles are out, and again from the right tap until the
    // next set is out.
    setTurnEnable(false);
}

void ECPage03::PlayTitleSound() {
    sayTitle(LifeEC03_TitleVoice, kTitleTime, SoundPlayType::Only);
}

Routine ECPage03::IEStartBtnOnClick() {
    co_await introTitle(kTitleTime);
    startRoutine(IEGame());
}

Routine ECPage03::IEGame() {
    for (const ObjectRef& grown : ZhiWuAnims->children()) grown->setActive(false);
    showPicture(seed->component<Image>(), seedSprites.at(plant()));
    showPicture(label, seedSprites.at(plant()));
    play(LifeEC03_SeedName, plant());
    Tween::fade(seed, 1, kSeedFade);
    // Each wait matches the tween before it, so fading in, sinking and fading out follow one
    // another.
    co_await seconds(kSeedFade);
    Tween::moveLocalY(seed, kSeedInGround, 1);
    co_await seconds(1);
    play(LifeECPublic_SeedRuKeng, SoundPlayType::Only);
    Tween::fade(seed, 0, kSeedFade);
    co_await seconds(kSeedFade);
    // Moved back while invisible, so the next round fades it in above the ground.
    seed->localPosition.y = kSeedAboveGround;
    BubblesSetUp();
}

void ECPage03::createBubbles() {
    for (int i = 0; i < kBubbles; ++i) {
        const ObjectRef bubble = Layout::instantiate(bubbleTemplate, bubbles);
        bubble->name = "bubble" + std::to_string(i);
        BookTools::TriggerAddAction(bubble,
                                    [this, i] { startRoutine(i == 0 ? IEZhiWuBtnOnClick() : IEOtherGoodsOnClick(i)); });
    }
    // No other bubble may cover the right one.
    bubbles->child(0)->add<SortingGroup>()->order = 1;
}

void ECPage03::BubblesSetUp() {
    // The bubbles are made once and reused in later rounds.
    if (bubbles->childCount() == 0) createBubbles();
    bubbles->setActive(true);
    setTriggers(bubbles->children(), false);
    solved = false;
    // Forgets the last round's places; a scale of 0 marks a bubble as not yet placed, and
    // roomAround() skips it.
    randomPosList = {};
    for (int i = 0; i < kBubbles; ++i) {
        // The wrong pictures move on by four each round and wrap at the end of the list: bubbles 1
        // to 4 start from entries 1 to 4 in round 0 and from 5 to 8 in round 1.
        const PictureRef& wrong = gameGoods[(i + kWrongAnswers * nowIndex) % gameGoods.size()];
        fill(bubbles->child(i), i == 0 ? gameZhiWuGoods.at(plant()) : isEmptyBubble(i) ? nullptr : wrong);
        bubbles->child(i)->localPosition = bubbleBornPoint;
        // Places are chosen in turn, each avoiding those before it, while the bubbles themselves
        // wait at bubbleBornPoint.
        RandomPosBubbleAction(i);
    }
    startRoutine(BubbleBronAction());
}

/// Gives a bubble a random size and place: the first one tried that is clear of the others, or else the roomiest.
ECPage03::Place ECPage03::RandomPosBubbleAction(int index) {
    const float scale = isEmptyBubble(index) ? Random::range(0.2f, 0.6f) : Random::range(0.82f, 1.f);
    // Keeps the whole bubble inside the area. At scale 1 half is {180, 167}, so x runs from -420
    // to 420 and y from -483 to 343.
    const Vec2 half = kBubbleSize * scale / 2.f;
    // Lower than any real gap, so the first try is stored whatever its room. With no other bubble
    // placed the room is the largest float, and that try stands.
    float mostRoom = std::numeric_limits<float>::lowest();
    for (int tried = 0; tried < kPlacesTried && mostRoom < 0; ++tried) {
        const Place place{{Random::range(kLeftTop.x + half.x, kRightDown.x - half.x),
                           Random::range(kRightDown.y + half.y, kLeftTop.y - half.y)},
                          scale};
        const float room = roomAround(place, index);
        if (room > mostRoom) {
            mostRoom = room;
            randomPosList[index] = place;
        }
    }
    return randomPosList[index];
}

/// The gap to the nearest other bubble; negative where they overlap.
float ECPage03::roomAround(Place place, int index) const {
    float room = std::numeric_limits<float>::max();
    for (int i = 0; i < kBubbles; ++i) {
        const Place& other = randomPosList[i];
        // Its own entry is skipped too: it holds an earlier try or the place it had before
        // bursting.
        if (i == index || other.scale == 0) continue;
        // Treats bubbles as circles 360 wide at scale 1. Example: scales 1 and 0.5 at a distance
        // of 300 leave 300 - 1.5 * 180 = 30.
        room = std::min(room, glm::distance(place.at, other.at) - (place.scale + other.scale) * kBubbleSize.x / 2);
    }
    return room;
}

Routine ECPage03::BubbleBronAction() {
    for (int i = 0; i < kBubbles; ++i) {
        Tween::moveLocal(bubbles->child(i), randomPosList[i].at, 1).ease(Ease::OutSine);
        Tween::scale(bubbles->child(i), randomPosList[i].scale, 1).ease(Ease::OutSine);
        play(PublicSoundType::BubbleShow);
        co_await seconds(0.2f);
    }
    // Bubbles start 0.2 s apart and travel for 1 s, so this lets the last one arrive before taps
    // count.
    co_await seconds(1);
    // While guiding they all stay closed, and guideStep() then opens bubble 0 alone.
    setTriggers(bubbles->children(), !guiding());
    GameInputControll(PointAtPlant, 0);
    setTurnEnable(true);
}

void ECPage03::guideStep(int tipsIndex) {
    // Also tells onUpdate() to keep the hint on the plant's bubble frame by frame.
    isInit = tipsIndex == PointAtPlant;
    if (isInit) {
        setTrigger(bubbles->child(0), true);
        pointAt(bubbles->child(0));
    } else {
        finishGuide();
    }
}

void ECPage03::onUpdate() {
    if (isInit) TipsManager::ins->UpdateTips(skinOf(bubbles->child(0))->object()->position());
}

void ECPage03::pop(ObjectRef bubble) {
    // Closed first, so a bubble cannot be burst twice before it is refilled.
    setTrigger(bubble, false);
    skinOf(bubble)->setTrigger(AnimatorValue::isTrigger);
    pictureOf(bubble)->setEnabled(false);
    play(PublicSoundType::BubbleBoom);
}

Routine ECPage03::IEZhiWuBtnOnClick() {
    const bool last = nowIndex == kQuestions - 1;
    GameInputControll(PlantFound, 0);
    setTurnEnable(false);
    if (last) closeGame();
    // Set before the first wait, so a wrong bubble burst less than half a second ago finds it and
    // does not come back.
    solved = true;
    setTriggers(bubbles->children(), false);
    for (const ObjectRef& bubble : bubbles->children()) {
        pop(bubble);
        co_await seconds(0.1f);
    }
    co_await seconds(0.5f);
    bubbles->setActive(false);
    showFromStart(ZhiWuAnims->child(plant()));
    play(LifeECPublic_ZhiWuGrow, SoundPlayType::Only);
    // Long enough to watch the plant grow, cheer and take its visitor.
    co_await seconds(3);

    if (last) {
        GameOver(1);
    } else {
        ++nowIndex;
        startRoutine(IEGame());
    }
}

Routine ECPage03::IEOtherGoodsOnClick(int index) {
    const ObjectRef bubble = bubbles->child(index);
    pop(bubble);
    co_await seconds(0.5f);
    // The right bubble may have been tapped during the wait.
    if (solved) co_return;

    // Drawn at random without a look at the other bubbles, so a picture can appear twice.
    const PictureRef& wrong = gameGoods[Random::range(0, static_cast<int>(gameGoods.size()))];
    fill(bubble, isEmptyBubble(index) ? nullptr : wrong);
    const Place place = RandomPosBubbleAction(index);
    // Unlike the opening flight, a refilled bubble grows on the spot from the zero scale that
    // fill() gave it, and takes taps from the start.
    bubble->localPosition = place.at;
    Tween::scale(bubble, place.scale, 0.5f);
    setTrigger(bubble, true);
}

void ECPage03::RefreshGame() {
    GameBookPage::RefreshGame();
    // Sets nowIndex back to 0 as well, so it has to come before IEGame().
    shufflePlants();
    startRoutine(IEGame());
}

}  // namespace lumo
