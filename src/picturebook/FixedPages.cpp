/*
 * Drives the opening pages, which move the book on through GameBookManager::ins. The title page
 * does so from a timed routine, the choice page from its two buttons. The choice is made purely by
 * how many pages the leaf turn skips.
 */
#include "picturebook/FixedPages.h"

#include "core/guide/TipsManager.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/BookTools.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookManager.h"

namespace lumo {
namespace {

constexpr float kSettleTime = 0.5f;
constexpr float kTitleTime = 4;
// Counted from the choice page, page 1: 1 + 1 opens page 2 and 1 + 3 opens page 4, the left pages
// of the two games.
constexpr int kPagesToGame1 = 1;
constexpr int kPagesToGame2 = 3;

}  // namespace

LUMO_COMPONENT(Page00);
LUMO_COMPONENT(Page01);
LUMO_COMPONENT(Page06);

void Page00::fields(Fields& field) {
    BookPage::fields(field);
    field("titleVoice", titleVoice, FieldKind::Sound);
}

void Page00::PageStart() {
    BookPage::PageStart();
    startRoutine(showTitle());
}

Routine Page00::showTitle() {
    co_await seconds(kSettleTime);
    BaseSoundsController::corePlaySoundOnceWrapper(this, titleVoice, SoundPlayType::Only);
    // A fixed wait, not tied to the length of the voice: the page slides on 4.5 seconds after its
    // start.
    co_await seconds(kTitleTime);
    GameBookManager::ins->NextPage(1);
}

void Page01::fields(Fields& field) {
    BookPage::fields(field);
    field("iGame1_Btn", iGame1_Btn);
    field("iGame2_Btn", iGame2_Btn);
    field("promptVoice", promptVoice, FieldKind::Sound);
}

void Page01::PageAwake() {
    BookTools::ButtonAddScaleAction(iGame1_Btn, [this] { IGame1BtnOnClick(); });
    BookTools::ButtonAddScaleAction(iGame2_Btn, [this] { IGame2BtnOnClick(); });
}

void Page01::PageStart() {
    BookPage::PageStart();
    for (const ObjectRef& button : {iGame1_Btn, iGame2_Btn}) BookTools::ObjScaleAnim(button, 0.98f, 1.03f, 0.6f, -1);
    BaseSoundsController::corePlaySoundOnceWrapper(this, promptVoice, SoundPlayType::Only);
    after(kSettleTime, [this] { isLock2 = false; });
}

void Page01::IGame1BtnOnClick() {
    open(iGame1_Btn, kPagesToGame1);
}

void Page01::IGame2BtnOnClick() {
    if (isLock2) {
        PublickSoundsController::Ins->PlayLevelLockShock(this);
    } else {
        open(iGame2_Btn, kPagesToGame2);
    }
}

void Page01::open(ObjectRef button, int pagesOn) {
    TipsManager::ins->TipsSetActive(false);
    GameBookManager::ins->NextPage(pagesOn);
    // Switched off so that a second tap cannot ask for another turn while the leaf is moving.
    BookTools::AddTriggerComp(button)->setEnabled(false);
}

}  // namespace lumo
