/*
 * Gives the shared sounds a method each, most of which pass the caller's page to the page gate of
 * the base class. `SoundPaths` must hold an entry for each enumerator used here, as the base looks
 * the path up by position.
 */
#include "core/sound/PublickSoundsController.h"

#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(PublickSoundsController);

void PublickSoundsController::onAwake() {
    // The base sets its own `ins`, which would stay null without this call; `Ins` is a separate
    // reference of the derived type.
    SoundController::onAwake();
    Ins = this;
}

void PublickSoundsController::PlayUserOnClick(Ref<Component> page) {
    PlaySoundOnce(page, PublicSoundType::UserOnClick);
}

void PublickSoundsController::PlayLevelLockShock(Ref<Component> page) {
    PlaySoundOnce(page, PublicSoundType::LevelLockShock);
}

void PublickSoundsController::PlayIAndQTimeBtn(Ref<Component> page, bool isPlay) {
    isPlay ? PlaySoundOnce(page, PublicSoundType::IAndQTimeBtn) : StopSound(PublicSoundType::IAndQTimeBtn);
}

void PublickSoundsController::PlayLeftNextPage(Ref<Component> page) {
    // Stopping comes first, or it would silence the new sound as well. It does not pass the page
    // gate, so the other sounds stop even if this page may not play.
    StopAllSounds();
    PlaySoundOnce(page, PublicSoundType::LeftNextPage);
}

void PublickSoundsController::PlayRightNextPage(Ref<Component> page) {
    StopAllSounds();
    PlaySoundOnce(page, PublicSoundType::RightNextPage);
}

void PublickSoundsController::PlayInfoTimeVoice(Ref<Component> page) {
    PlaySoundOnce(page, PublicSoundType::InfoTimeVoice);
}

void PublickSoundsController::PlayQuizTimeVoice(Ref<Component> page) {
    PlaySoundOnce(page, PublicSoundType::QuizTimeVoice);
}

void PublickSoundsController::PlayTavotVoice(Ref<Component> page, int value) {
    // The number selects the overload that sets "index". `Only` makes a new line cut off the
    // previous one instead of talking over it.
    PlaySoundOnce(page, PublicSoundType::TavotVoice, value, SoundPlayType::Only);
}

void PublickSoundsController::PlayOverAnimVoice(Ref<Component> page, int value) {
    PlaySoundOnce(page, PublicSoundType::OverAnimVoice, value, SoundPlayType::Only);
}

}  // namespace lumo
