/*
 * Turns the calls of animation clips into sounds: the call's name chooses between the book's own
 * sounds and the shared ones, and other names are handed on to ClipRelay. The number in a clip is
 * a position in the sound enum, so reordering that enum changes what existing clips play.
 */
#include "picturebook/fd/LifeFDSounds.h"

#include "core/sound/PublickSoundsController.h"
#include "core/sound/SoundUtils.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(LifeFDSoundController);
LUMO_COMPONENT(LifeFDAnimEvent);

bool LifeFDAnimEvent::onClipCall(std::string_view name, float argument) {
    if (name == "playSound") {
        playSound(static_cast<int>(argument));
        return true;
    }
    if (name == "playPublicSound") {
        playPublicSound(static_cast<int>(argument));
        return true;
    }
    return ClipRelay::onClipCall(name, argument);
}

void LifeFDAnimEvent::playSound(int sound) {
    // The panel's way back is the shared fold, not a sound of the book.
    if (static_cast<LifeFDSoundType>(sound) == LifeFDSoundType::LifeFD02_SceneBack) {
        // `playSound 20` ends here: counted from 0, 20 is LifeFD02_SceneBack, so the book's sound
        // controller is not asked for it.
        SoundUtils::playWndClose();
        return;
    }
    LifeFDSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), static_cast<LifeFDSoundType>(sound),
                                              SoundPlayType::Overlap);
}

void LifeFDAnimEvent::playPublicSound(int sound) {
    PublickSoundsController::Ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), static_cast<PublicSoundType>(sound),
                                                SoundPlayType::Overlap);
}

}  // namespace lumo
