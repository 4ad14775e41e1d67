/*
 * Lets the player set avatar, name and birthday one field at a time, either freely or led by a
 * guide on the first run. `PageAwake` binds the buttons, closes all fields and calls `PageStart`,
 * which starts the guide or loads the saved data. From then on a tap on a field's mask opens it,
 * and its OK button saves, closes it and, while guided, leads to the next step. Field numbers
 * index the contents, outlines, OK buttons and masks alike, so these lists must keep the same
 * order.
 */
#include "book/home/MainPage01.h"

#include <chrono>

#include "book/BookMgr.h"
#include "core/data/DataManager.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/SoundUtils.h"
#include "core/ui/BookTools.h"
#include "core/ui/ObjZhenDong.h"
#include "core/ui/TouchIgnore.h"
#include "core/ui/UITools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(MainPage01);

namespace {

// Equals no field's number, so `showOpenField` closes them all with it.
constexpr int kNoField = -1;
constexpr float kGuideDelay = 0.5f;

}  // namespace

void MainPage01::fields(Fields& field) {
    field("userDataType", userDataType);
    field("playerSprites", playerSprites);
    field("playerBtn", playerBtn);
    field("nameInputField", nameInputField);
    field("yearInpuyField", yearInpuyField);
    field("monthToggles", monthToggles);
    field("dayToggles", dayToggles);
    field("contents", contents);
    field("Outlines", Outlines);
    field("OKBtns", OKBtns);
    field("Maskbtns", Maskbtns);
    field("btnNext", btnNext);
    field("btnLast", btnLast);
    field("btnLogin", btnLogin);
    field("imgLoginTxt", imgLoginTxt);
    field("guide", guide);
}

void MainPage01::PageAwake() {
    pageGuideIndex = GuideConst::GUIDE_PAGE_STEP_2_SETTING_1;
    UITools::TriggerAddAction(playerBtn->object(), [this] { PlayerBtnOnClick(); }, {.type = PointerEventType::Click});
    bindBirthday();
    for (int field = kAvatar; field <= kBirthday; ++field) {
        // `field` is captured by value, so that each button keeps its own number after the loop.
        UITools::TriggerAddAction(Maskbtns[field], [this, field] { MaskBtnOnClick(field); });
        BookTools::ButtonAddScaleAction(OKBtns[field], [this, field] { OKBtnOnClick(field); });
    }
    bindPageButtons();
    // Comes before `PageStart`, because it switches all masks on and the guide must be able to
    // switch them off afterwards.
    showOpenField(kNoField);
    PageStart();
    // The side tabs would lead away from the page in the middle of the guide.
    EventMgr::getInstance().sendEvent(EUIEvent::ENABLE_COVER_SLIDER_BTNS, {!isGuided()});
    EventMgr::getInstance().addEventListener(this);
}

void MainPage01::bindBirthday() {
    // A new year can change the length of February, so the days are worked out again.
    yearInpuyField->onChosen.connect(this, [this](int) { showDate(); });
    // The member pointer lets one helper serve both month and day. Toggles count from 0 and dates
    // from 1, so the toggle at index 4 sets 5.
    const auto bind = [this](const std::vector<Ref<Toggle>>& toggles, int MainPage01::*chosen) {
        for (int i = 0; i < std::ssize(toggles); ++i) {
            UITools::TriggerAddAction(toggles[i]->object(), [this, chosen, i] {
                this->*chosen = i + 1;
                showDate();
            });
        }
    };
    bind(monthToggles, &MainPage01::month);
    bind(dayToggles, &MainPage01::day);
}

void MainPage01::bindPageButtons() {
    UITools::TriggerAddAction(btnNext, [] {
        // From here on `isGuided` is false, and the page, when built again, loads the saved data
        // instead of starting the guide.
        TipsManager::SaveTipsType(TipsEventType::MainPlayerSeting);
        TipsManager::ins->TipsSetActive(false);
        AAudioMgr::getInstance().releaseAllOnceSound();
        BookMgr::getInstance().nextPageAnim();
    });
    UITools::TriggerAddAction(btnLast, [] { BookMgr::getInstance().lastPageAnim(); });
    UITools::TriggerAddAction(btnLogin, AlertWndTools::openLoginWnd, {.autoScale = true});

    // The same component serves at the front of the book and further back, and the current page
    // number tells which. It may still be that of the page before, hence `<=`.
    const bool atFront = BookMgr::getInstance().getCurPageNo() <= PageNo::kFirstSetting;
    // While guided the button stays hidden until `guideTo` reaches it, so the page cannot be left
    // with steps undone.
    btnNext->setActive(atFront && !isGuided());
    btnLast->setActive(!atFront && userDataType == UserDataType::OnesOpen);
    btnLogin->setActive(!atFront);
    imgLoginTxt->setActive(!DataManager::Ins().verifyToken());
}

void MainPage01::PageStart() {
    BookPage::PageStart();
    if (isGuided()) {
        yearInpuyField->AwakeYear(UserData().Year);
        showAvatar(0);
        showDate();
        startRoutine(startGuide());
    } else {
        LoadUserData();
    }
}

void MainPage01::LoadUserData() {
    const UserData& saved = DataManager::Ins().userData;
    showAvatar(saved.clotheName);
    nameInputField->setText(DataManager::Ins().GetName());
    // The year must be set before `showDate`, which reads it back to find the length of the month.
    yearInpuyField->AwakeYear(saved.Year);
    month = saved.Month;
    day = saved.Day;
    showDate();
}

void MainPage01::onEvent(EUIEvent eId, const EventArgs&) {
    if (eId == EUIEvent::ON_LOGIN) imgLoginTxt->setActive(false);
    if (eId == EUIEvent::ON_LOGOUT) imgLoginTxt->setActive(true);
}

// Worked out anew at each call, so the answer changes as soon as the settings are marked as played
// or the book is past this page.
bool MainPage01::isGuided() const {
    return userDataType == UserDataType::OnesOpen && BookMgr::getInstance().getCurPageNo() <= PageNo::kFirstSetting &&
           !TipsManager::IsPlayed(TipsEventType::MainPlayerSeting);
}

Routine MainPage01::startGuide() {
    // No field may be opened before the first step points at one.
    BookTools::setObjListEventTriggerEnable(Maskbtns, false);
    co_await seconds(kGuideDelay);
    // The page is built while the one before it is still being shown.
    co_await until([] {
        const BookMgr& book = BookMgr::getInstance();
        return book.getCurPageNo() == PageNo::kFirstSetting && !book.isMoving();
    });
    TipsManager::ins->initTips(object()->parent());
    // Only now, with the book at rest, is the position that `guideTo` passes to the tips the final
    // one.
    guideTo(kAvatar);
}

void MainPage01::guideTo(int step) {
    // All masks go off and then one target comes on, so that of these only the current step
    // answers a tap.
    BookTools::setObjListEventTriggerEnable(Maskbtns, false);
    const ObjectRef target = step == kNextPage ? btnNext : Maskbtns[step];
    // Needed for the next button, which `bindPageButtons` hides while guided.
    target->setActive(true);
    UITools::enableInput(target, true);
    TipsManager::ins->TipsClickAction(target->position());
    // Silences the previous step before the new one plays.
    AAudioMgr::getInstance().releaseAllOnceSound();
    guide->play("step" + std::to_string(step));
}

void MainPage01::MaskBtnOnClick(int field) {
    TipsManager::ins->TipsSetActive(false);
    showOpenField(field);
    if (field == kAvatar) showAvatar(1);
    if (field == kName) nameInputField->beginEdit();
}

void MainPage01::OKBtnOnClick(int field) {
    // An empty name is turned down before anything is saved: the field stays open and the guide
    // does not move on.
    if (field == kName && nameInputField->text().empty()) {
        SoundUtils::playAnswerError();
        nameInputField->object()->getOrAdd<ObjZhenDong>()->ObjShake();
        return;
    }
    // Stores all three values, whichever field was confirmed.
    save();
    showOpenField(kNoField);
    // Must follow `showOpenField`, which switches every mask on; `guideTo` then narrows them to
    // one.
    if (isGuided()) guideTo(field + 1);
}

// Opens one field at most. An open field takes touches and shows its outline and OK button; the
// others ignore touches and show their masks.
void MainPage01::showOpenField(int open) {
    for (int field = kAvatar; field <= kBirthday; ++field) {
        contents[field]->getOrAdd<TouchIgnore>()->setEnabled(field != open);
        Outlines[field]->setActive(field == open);
        OKBtns[field]->setActive(field == open);
        Maskbtns[field]->setActive(field != open);
    }
    // While a field is open no mask reacts, so another can be opened only after OK.
    BookTools::setObjListEventTriggerEnable(Maskbtns, open == kNoField);
    yearInpuyField->SetActiveText(open == kBirthday);
}

void MainPage01::save() {
    DataManager& data = DataManager::Ins();
    // Held in a variable so that it lives until the method ends and spans all three setters.
    const auto oneSave = data.oneSave();
    data.SetClotheName(static_cast<ClotheName>(playerSprite_index));
    data.SetName(nameInputField->text());
    data.SetBirthday({yearInpuyField->year(), month, day});
    // Sent after the setters, so that listeners read the new values.
    EventMgr::getInstance().sendEvent(EUIEvent::ON_PLAYER_INFO_CHANGED);
}

void MainPage01::PlayerBtnOnClick() {
    // Wraps to 1, not 0: with four pictures the taps give 1, 2, 3, 1. The picture at 0 stands for
    // no choice yet and never comes back by tapping.
    showAvatar(playerSprite_index + 1 < std::ssize(playerSprites) ? playerSprite_index + 1 : 1);
}

void MainPage01::showAvatar(int index) {
    // An index outside the list falls back to 0, so the list needs at least one picture.
    playerSprite_index = index >= 0 && index < std::ssize(playerSprites) ? index : 0;
    playerBtn->picture = playerSprites[playerSprite_index];
}

/// A day that the chosen month does not have falls back to the first.
void MainPage01::showDate() {
    // The month is put right first, as the number of days depends on it.
    if (month < 1 || month > std::ssize(monthToggles)) month = 1;
    const int days = Birthday::daysIn(yearInpuyField->year(), month);
    // With the 31st chosen, a change to April gives 30 days and the day becomes 1. The same
    // happens to 29 February when the year changes to one that is no leap year.
    if (day < 1 || day > days) day = 1;
    // Every toggle is set again, so that just the chosen one is on, whatever the tap did to it.
    for (int i = 0; i < std::ssize(monthToggles); ++i) monthToggles[i]->setOn(i + 1 == month);
    for (int i = 0; i < std::ssize(dayToggles); ++i) {
        dayToggles[i]->setOn(i + 1 == day);
        // For a month of 30 days this hides index 30, the 31st; a longer month brings it back.
        dayToggles[i]->object()->setActive(i < days);
    }
}

}  // namespace lumo
