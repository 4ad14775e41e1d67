#pragma once

#include "engine/anim/Tween.h"
#include "engine/draw/Graphics.h"
#include "engine/physics/Physics.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

/// The kind of a card, and the place of its frame among the frames.
enum class CardType { Fruit, Trunk, Leaf, Root };

/// A card to be sorted. While it is dragged it knows what it lies over.
class TTCard03 : public ContactListener {
public:
    CardType cardType = CardType::Fruit;
    /// Where and how it lies on the panel: pixels and degrees.
    Vec2 restPosition{0, 0};
    float restRotation = 0;

    bool isInPanel = true;
    /// The frame beneath it. One that it has just left still counts, until that has shrunk back.
    ObjectRef now_kuang;

    void onContactEnter(ObjectRef other) override;
    void onContactExit(ObjectRef other) override;

private:
    Tween m_forget;
};

/// The sorting quiz: sixteen cards fly out of four frames, and each is to be dragged back into the frame of its kind.
class TTPage03 : public GameBookPage {
public:
    void PageAwake() override;
    void PageStart() override;
    void RefreshGame() override;

    void fields(Fields& field) override;

private:
    void initPageInfo() override;
    Routine IEStartBtnOnClick() override;
    void PlayTitleSound() override;
    void setBtnsEnable(bool enable) override { setTriggers(cards, enable); }
    void guideStep(int tipsIndex) override;

    void makeCard(int index);
    Routine IEGame();
    void CardPosAwake();
    void dealCard(ObjectRef card, Vec2 slot, float delay);
    void CardKuangDownEvent(int index, bool open);

    void CardBeginDragEvent(ObjectRef card);
    void CardDragEvent(ObjectRef card, Vec2 pointer);
    void CardEndDragEvent(ObjectRef card);
    Routine fileCard(ObjectRef card);
    Routine flyBack(ObjectRef card);
    void settleOnPanel(ObjectRef card);
    void tidyFrames();
    ObjectRef frameOf(ObjectRef card) const;
    /// With those that are still dropping in.
    bool allFiled() const;

    ObjectRef cardTemplate;
    /// Four of each kind, in the order of `CardType`.
    std::vector<PictureRef> gameCardSprites;
    /// Their children mark the places of cards on the panel, and in a frame.
    ObjectRef cardPos;
    ObjectRef shelfPos;
    /// The parents of a card that is loose, dragged, and dropping in. They share the frames' local space.
    ObjectRef cardPanel;
    ObjectRef cardDrag;
    ObjectRef cardMouseUp;
    ObjectRef kuangs;
    /// For each frame, the parent of its filed cards.
    std::vector<ObjectRef> kuangCardLists;
    /// How far a dealt card may be off its place, in world units, and askew, in degrees.
    float deviationValue = 0;
    float roteValue = 0;

    std::vector<ObjectRef> cards;
    Tween m_dragSound;
};

}  // namespace lumo
