/*
 * Turns numbers from animation clips and drag steps into sounds of the fruit book, played for a
 * page. Clip sounds may overlap, while drag sounds are played with Only.
 */
#include "picturebook/ff/LifeFFSounds.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(LifeFFSoundController);
LUMO_COMPONENT(FFAnimAction);

void LifeFFSoundController::PlayLifeFF03_DragDonwSound(Ref<Component> page, int index) {
    if (index < 0 || index > 2) return;
    // Index 0, 1 or 2 gives GuoHe, GuoPi or GuoRou, so these three must stay consecutive in the
    // enum.
    const auto type = static_cast<LifeFFSoundType>(static_cast<int>(LifeFFSoundType::LifeFF03_GuoHe) + index);
    ins->PlaySoundOnce(page, type, SoundPlayType::Only);
}

void FFAnimAction::playSound(LifeFFSoundType sound) {
    LifeFFSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), sound, SoundPlayType::Overlap);
}

bool FFAnimAction::onClipCall(std::string_view name, float argument) {
    if (name != "playSound") return ClipRelay::onClipCall(name, argument);
    playSound(static_cast<LifeFFSoundType>(static_cast<int>(argument)));
    return true;
}

}  // namespace lumo
