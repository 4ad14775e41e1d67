#pragma once

#include "book/BookPage.h"
#include "book/home/UIHuaDongNum.h"
#include "core/event/EventMgr.h"
#include "engine/anim/Animator.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"

namespace lumo {

/// The child's avatar, nickname and birthday. A tap opens a field and its OK button saves it. On a first run the hand
/// leads through the three and on to the next page; later they are edited freely.
class MainPage01 : public BookPage, public IEventListener {
public:
    /// A page of the main book, or half of a picture book's stone view, which brings its own back button.
    enum class UserDataType { OnesOpen, StoneOpen };

    void PageAwake() override;
    void PageStart() override;
    void LoadUserData();

    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    void fields(Fields& field) override;

private:
    /// The fields in the order of the guide, which ends at the next-page button.
    enum Step { kAvatar, kName, kBirthday, kNextPage };

    void onStart() override { PageAwake(); }
    void bindBirthday();
    void bindPageButtons();

    bool isGuided() const;
    Routine startGuide();
    void guideTo(int step);

    void MaskBtnOnClick(int field);
    void OKBtnOnClick(int field);
    /// Shows that field as being edited, or none for -1.
    void showOpenField(int field);
    void save();

    void PlayerBtnOnClick();
    void showAvatar(int index);
    void showDate();

    UserDataType userDataType = UserDataType::OnesOpen;
    /// The first is that of a child who has not chosen yet.
    std::vector<PictureRef> playerSprites;
    Ref<Image> playerBtn;
    Ref<InputField> nameInputField;
    Ref<UIHuaDongNum> yearInpuyField;
    std::vector<Ref<Toggle>> monthToggles;
    std::vector<Ref<Toggle>> dayToggles;
    // One of each for every field. A mask covers its field while that is closed.
    std::vector<ObjectRef> contents;
    std::vector<ObjectRef> Outlines;
    std::vector<ObjectRef> OKBtns;
    std::vector<ObjectRef> Maskbtns;
    ObjectRef btnNext;
    ObjectRef btnLast;
    ObjectRef btnLogin;
    ObjectRef imgLoginTxt;
    /// The mascot, who says what to do at each step.
    Ref<Animator> guide;

    int playerSprite_index = 0;
    int month = 1;
    int day = 1;
};

}  // namespace lumo
