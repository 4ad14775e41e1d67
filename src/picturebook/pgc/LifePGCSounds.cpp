/*
 * Lets animation clips start the leaf book's sounds by number or by scene. A call climbs from the
 * quiz's handler to the general one and then to ClipRelay until one knows its name.
 */
#include "picturebook/pgc/LifePGCSounds.h"

#include "engine/scene/Fields.h"

namespace lumo {
namespace {

using enum LifePGCSoundType;

LifePGCSoundType soundAt(int value) {
    return static_cast<LifePGCSoundType>(value);
}

}  // namespace

LUMO_COMPONENT(LifePGCSoundController);
LUMO_COMPONENT(PGCAnimAction);
LUMO_COMPONENT(PGCAnimAction03);

void PGCAnimAction::playForCurrentPage(LifePGCSoundType type) {
    // Without a sound controller the clip runs on silently.
    if (!LifePGCSoundController::ins) return;
    LifePGCSoundController::ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), type, SoundPlayType::Overlap);
}

bool PGCAnimAction::onClipCall(std::string_view name, float argument) {
    const int value = static_cast<int>(argument);
    if (name == "playSound") {
        playForCurrentPage(soundAt(value));
    } else if (name == "playSoundLoop") {
        // The exchange sets the flag as it tests it, so a clip that loops over this call starts
        // the sound once.
        if (!std::exchange(isPlay, true)) playForCurrentPage(soundAt(value));
    } else if (name == "switchToPlaySoundLoop") {
        isPlay = false;
    } else {
        return ClipRelay::onClipCall(name, argument);
    }
    return true;
}

bool PGCAnimAction03::onClipCall(std::string_view name, float argument) {
    const int value = static_cast<int>(argument);
    if (name == "onPlayLevel") {
        // Clips count from 1: onPlayLevel 3 gives level1 - 1 + 3, which is level3. The enum must
        // keep these sounds consecutive.
        playForCurrentPage(soundAt(static_cast<int>(LifePGC03_level1) - 1 + value));
    } else if (name == "playFinish") {
        playForCurrentPage(value == 0 ? LifePGC03_errorBack : soundAt(static_cast<int>(LifePGC03_finish1) - 1 + value));
    } else if (name == "playFinishLast") {
        playForCurrentPage(LifePGC03_finishLast);
    } else {
        return PGCAnimAction::onClipCall(name, argument);
    }
    return true;
}

}  // namespace lumo
