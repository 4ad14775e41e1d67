#pragma once

#include "engine/draw/Graphics.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

/// The eleven kinds on the stall; the value indexes every table of the page.
enum class LifeFFShuGuoTpye {
    HuangGua,
    QiuKui,
    XiangJiao,
    NingMeng,
    Putao,
    WuHuaGuo,
    FanQie,
    CaoMei,
    MangGuo,
    HaMiGua,
    LanMei
};

/// A place at the stall: the sign is the side, the magnitude the row from the top.
enum class LifeFF05ShuiGuoWeiZhi { LeftUp = -1, Left = -2, LeftDown = -3, RightUp = 1, Right = 2, RightDown = 3 };

/// A sign in the basket, with the picture of its fruit.
class LifeFF05PaiZi : public Component {
public:
    Ref<Image> shuiGao;
    /// By fruit.
    std::vector<PictureRef> sprites;
    /// Takes the taps on the sign.
    ObjectRef input;
    int guoType = 0;

    void SetShuoGuoType(int type);
    void fields(Fields& field) override;
};

/// The fruit stall: five customers come one after the other, and each asks in a riddle for what it wants. A fruit
/// tapped sends the customer to its row and puts its sign in a basket of two; a sign tapped puts the fruit back; OK
/// checks the basket.
class LifeFFPage05 : public GameBookPage {
public:
    void PageAwake() override;
    void PageStart() override;
    void RefreshGame() override;

    void fields(Fields& field) override;

    /// The customer's row for that fruit.
    static LifeFF05ShuiGuoWeiZhi placeOf(int fruit);

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void guideStep(int tipsIndex) override;

    /// Brings customer `nowIndex`, with a full stall and an empty basket.
    void GameUpdate();
    Routine IEGameUpdate();
    void ShuiGuoNumUpdate();
    Routine IEShuiGuoNumUpdate(int index);
    /// Sends the customer to the fruit's row, and returns the seconds that the walk takes.
    float ShuiGuoWeiZhiUpdate(int shuGuoTpye);
    void GuoBtnDownEvent(int index);
    Routine IEGuoBtnDownEvent(int index);
    void PaiZiDownEvent(ObjectRef paizi);
    Routine IEPaiZiDownEvent(ObjectRef paizi);
    void OKBtnDownEvent();
    bool checkBasket();
    Routine IEOKBtn(float moveTime);
    void TiShiKuangBtnDownEvent(int index);

    /// Every control of the page: off from a right answer until the next customer is in.
    void setAnswersEnable(bool enable);
    void clearBasket();
    int fruitOf(ObjectRef sign) const { return sign->component<LifeFF05PaiZi>()->guoType; }
    bool basketHas(int fruit) const;
    void shake(ObjectRef sign) const;
    Ref<Animator> customerAnim() const;
    int stock(int fruit) const { return guosArr.at(fruit)->childCount(); }

    std::vector<ObjectRef> guosArr;
    std::vector<ObjectRef> rensArr;
    std::vector<ObjectRef> wentiDownsArr;
    ObjectRef lifeFF05PaiTemplate;
    ObjectRef paiZiParent;
    ObjectRef pai1Pos;
    ObjectRef pai2Pos;
    std::vector<ObjectRef> guoBtnsArr;
    ObjectRef OKBtn;
    std::vector<ObjectRef> kuangtishiBtns;
    std::vector<ObjectRef> renPosPointsArr;

    /// The customer; one past the last once all are served.
    int nowIndex = 0;
    int nowShuiGuoWeiZhi = static_cast<int>(LifeFF05ShuiGuoWeiZhi::LeftDown);
    std::vector<int> shuoGuoNumList;
    std::vector<int> shuoGuoChangeNumList;
    /// Oldest first; at most two.
    std::vector<ObjectRef> hasShuoGuoList;
    std::vector<std::vector<int>> rightDataList;
    /// The guide only goes forward: a riddle heard again does not take it back.
    int m_guideStep = 0;
    /// From a customer's arrival to the right answer.
    bool m_serving = false;
};

}  // namespace lumo
