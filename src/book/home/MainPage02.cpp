#include "book/BookMgr.h"
#include "book/BookPage.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/MainSoundController.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/BookTools.h"
#include "core/ui/UITools.h"
#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"

namespace lumo {
namespace {

constexpr float kGuideDelay = 0.5f;
/// How long a theme's icon plays and its name is spoken before the book moves.
constexpr float kLifeWait = 1;
constexpr float kStoneWait = 2.3f;

/// The theme page. The life theme leads to the level menu and the chest to the stones; the three themes between them
/// are still to come, and are only drawn.
class MainPage02 : public BookPage {
public:
    void fields(Fields& field) override;

private:
    void onAwake() override { PageAwake(); }
    void PageAwake() override;
    Routine doGameInputControll();
    void ThemeToggleDownEvent(ObjectRef theme);
    Routine IEOnAnimOver(ObjectRef theme);

    ObjectRef lifeTheme;
    ObjectRef stoneTheme;
    /// The mascot, who greets a first visit.
    Ref<Animator> guide;
    bool canClick = true;
};

void enableCoverSlider() {
    const bool played = TipsManager::IsPlayed(TipsEventType::Main02);
    EventMgr::getInstance().sendEvent(EUIEvent::ENABLE_COVER_SLIDER_BTNS, {played});
}

void MainPage02::fields(Fields& field) {
    field("lifeTheme", lifeTheme);
    field("stoneTheme", stoneTheme);
    field("guide", guide);
}

void MainPage02::PageAwake() {
    pageGuideIndex = GuideConst::GUIDE_PAGE_STEP_3_MAIN_PAGE_CHOOSE_TYPE;
    for (const ObjectRef& theme : {lifeTheme, stoneTheme}) {
        BookTools::TriggerAddAction(theme, [this, theme] { ThemeToggleDownEvent(theme); });
    }
    PageStart();
    enableCoverSlider();
    // Neither of this page's routines runs on its object, which is switched off whenever its paper faces away.
    if (!TipsManager::IsPlayed(TipsEventType::Main02)) Routines::start(this, doGameInputControll());
}

Routine MainPage02::doGameInputControll() {
    UITools::enableInput(stoneTheme, false);
    co_await seconds(kGuideDelay);
    co_await until([] {
        const BookMgr& book = BookMgr::getInstance();
        return book.getCurPageNo() == PageNo::kTopicSelect && !book.isMoving();
    });
    if (TipsManager::IsPlayed(TipsEventType::Main02)) co_return;
    TipsManager::ins->initTips(object()->parent());
    TipsManager::ins->TipsClickAction(lifeTheme->position());
    guide->play("invite");
}

void MainPage02::ThemeToggleDownEvent(ObjectRef theme) {
    if (!std::exchange(canClick, false)) return;
    TipsManager::SaveTipsType(TipsEventType::Main02);
    TipsManager::ins->TipsSetActive(false);
    UITools::enableInput(stoneTheme, true);
    enableCoverSlider();

    AAudioMgr::getInstance().releaseAllOnceSound();
    guide->play("idle");
    if (theme == stoneTheme) {
        MainSoundController::ins->PlaySoundOnce(MainSoundType::Main_StoneName, SoundPlayType::Overlap);
    } else {
        MainSoundController::ins->PlaySoundOnce(MainSoundType::Main_ThemeName, 0);
    }
    PublickSoundsController::Ins->PlayUserOnClick();
    theme->component<Animator>()->play("toggle_icon_play");
    Routines::start(this, IEOnAnimOver(theme));
}

Routine MainPage02::IEOnAnimOver(ObjectRef theme) {
    co_await seconds(theme == stoneTheme ? kStoneWait : kLifeWait);
    canClick = true;
    // A side tab may have taken the book elsewhere meanwhile.
    BookMgr& book = BookMgr::getInstance();
    if (book.getCurPageNo() != PageNo::kTopicSelect) co_return;
    if (theme == stoneTheme) {
        book.toStonePageAnim();
    } else {
        book.nextPageAnim();
    }
}

}  // namespace

LUMO_COMPONENT(MainPage02);

}  // namespace lumo
