#pragma once

#include "book/Page.h"

// The pages before and after the topics. What they do is mostly done by a component in their layout.
namespace lumo {

class MainPage03;

class LoadingPage : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/loadingPage", "main/loadingPage"}; }
};

class UserInfoPage : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/userInfoPage", "main/userInfoPage"}; }
};

class TopicSelectPage : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/topicSelectPage", "main/topicSelectPage"}; }
    void onFocus() override;
};

class GameSelectPage : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/gameSelectPage", "main/gameSelectPage"}; }
    void onInit(ObjectRef root) override;
    void onFocus() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    Ref<MainPage03> m_script;
};

/// The endpaper that the book turns to on the way into a picture book.
class EmptyPageRight : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/emptyRightPage", "main/emptyRightPage"}; }
};

/// Its left half, which loads the game scene.
class EmptyPageLeft : public EmptyPageRight {
public:
    void onFocus() override;
};

/// Where pictures are decoded ahead, makes the picture book of that level ready to open: its pages, and the pictures
/// of the first spread and the next, which the book keeps decoded as it opens. Asking again for it does nothing.
void expectPictureBook(int level);

class StonePage : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/stonePage", "main/stonePage"}; }
    void onFocus() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
};

/// Stands in for the pages of a topic that has not been added to the page table.
class BlankPage : public SimplePage {
public:
    ResModel getModel() override { return {"Prefab/page/main/blankPage", "main/blankPage"}; }
    void onInit(ObjectRef root) override;
};

}  // namespace lumo
