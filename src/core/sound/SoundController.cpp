/*
 * Checks the page before it lets a play request through to `SoundManager`. Both wrappers share
 * that check, while stopping is open to all callers.
 */
#include "core/sound/SoundController.h"

#include "core/app/AppHooks.h"
#include "core/app/GameGloble.h"
#include "engine/scene/Fields.h"

namespace lumo {

void BaseSoundsController::fields(Fields& field) {
    field("SoundPaths", SoundPaths, FieldKind::Sound);
}

Ref<Component> BaseSoundsController::GetCurPage() {
    return GameGloble::Ins().inGameScene() ? AppHooks::getInstance().currentPage() : nullptr;
}

bool BaseSoundsController::canPlaySound(Ref<Component> page) {
    // Outside the game scene the page is ignored. Inside it, a null page is refused as long as
    // some page is current.
    return !GameGloble::Ins().inGameScene() || page == GetCurPage();
}

void BaseSoundsController::corePlaySoundOnceWrapper(Ref<Component> page, const std::string& path,
                                                    SoundPlayType playType) {
    if (canPlaySound(page)) SoundManager::Ins->PlaySoundOnce(path, playType);
}

void BaseSoundsController::corePlaySoundOnceWrapper(Ref<Component> page, const std::string& path,
                                                    SoundParameterName parameterName, float value,
                                                    SoundPlayType playType) {
    if (canPlaySound(page)) SoundManager::Ins->PlaySoundOnce(path, parameterName, value, playType);
}

void BaseSoundsController::StopAllSounds() {
    // This reaches the events of every controller, since all of them share one manager.
    SoundManager::Ins->StopAll();
}

}  // namespace lumo
