/*
 * `StongAnimController` switches its view on, hands the level to `StoneDisplay` for the moving
 * picture and caption, and starts the matching voice. The exit button hides the view and silences
 * it again.
 */
#include "book/home/StongAnimController.h"

#include "core/data/UserData.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/MainSoundController.h"
#include "core/sound/SoundManager.h"
#include "core/ui/BookTools.h"
#include "core/ui/UITools.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(StoneDisplay);
LUMO_COMPONENT(StongAnimController);

void StoneDisplay::fields(Fields& field) {
    field("stoneAnims", stoneAnims, FieldKind::Skeleton);
    field("nowAnim", nowAnim);
    field("stoneTxt", stoneTxt);
}

// Levels count from 0 but caption pictures from 1: index 3 loads `stoneAnims[3]` and
// "image/stone/txt/4". An index beyond the list throws in `at`.
void StoneDisplay::Show(int index) {
    // The clip names are read only after a successful load, as `front` needs at least one.
    if (nowAnim->load(stoneAnims.at(index))) nowAnim->play(nowAnim->clipNames().front(), true);
    UITools::setImage(stoneTxt, "image/stone/txt/" + std::to_string(index + 1));
}

void StongAnimController::fields(Fields& field) {
    field("bg", bg);
    field("display", display);
    field("exitBtn", exitBtn);
}

void StongAnimController::onStart() {
    BookTools::ButtonAddScaleAction(exitBtn, [this] { ExitBtnDownEvent(); });
}

void StongAnimController::Show(int index) {
    bg->setActive(true);
    display->Show(index);
    if (index < LifeCA) {
        MainSoundController::ins->PlaySoundOnce(MainSoundType::Main_StoneIndex, index, SoundPlayType::Overlap);
    } else {
        // Only this branch yields an id, which `ExitBtnDownEvent` later releases.
        m_soundId = AAudioMgr::getInstance().playSound("audio/game/stone/" + std::to_string(index + 1));
    }
}

void StongAnimController::ExitBtnDownEvent() {
    bg->setActive(false);
    // Else it would talk over the next stone.
    AAudioMgr::getInstance().releaseSound(m_soundId);
    SoundManager::Ins->StopAll();
}

}  // namespace lumo
