#pragma once

#include <array>

#include "engine/draw/Graphics.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

/// Five times a seed sinks into the soil, and the child finds its plant among ten bubbles.
class ECPage03 : public GameBookPage {
public:
    void PageAwake() override;
    void PageStart() override;
    void RefreshGame() override;
    void fields(Fields& field) override;

private:
    static constexpr int kBubbles = 10;

    struct Place {
        Vec2 at{0, 0};
        float scale = 0;
    };

    void initPageInfo() override { curPageTipsEventType = TipsEventType::GameLife_EC03; }
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void guideStep(int tipsIndex) override;
    void onUpdate() override;

    void shufflePlants();
    int plant() const { return randomZhiWuIndexList.at(nowIndex); }
    Routine IEGame();
    void createBubbles();
    void BubblesSetUp();
    Place RandomPosBubbleAction(int index);
    float roomAround(Place place, int index) const;
    Routine BubbleBronAction();
    void pop(ObjectRef bubble);
    Routine IEZhiWuBtnOnClick();
    Routine IEOtherGoodsOnClick(int index);

    ObjectRef ZhiWuAnims;
    std::string bubbleTemplate;
    Vec2 bubbleBornPoint{0, 0};
    std::vector<PictureRef> seedSprites;
    std::vector<PictureRef> gameZhiWuGoods;
    std::vector<PictureRef> gameGoods;
    /// Shows which seed lies in the soil.
    Ref<Image> label;

    ObjectRef seed;
    ObjectRef bubbles;
    std::array<Place, kBubbles> randomPosList;
    std::vector<int> randomZhiWuIndexList;
    int nowIndex = 0;
    bool solved = false;
    /// The guide hand is on the right bubble.
    bool isInit = false;
};

}  // namespace lumo
