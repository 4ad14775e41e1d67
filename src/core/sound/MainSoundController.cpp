/*
 * Translates a menu voice into its audio event path and passes it to `SoundManager`, which must
 * have awoken before the first call.
 */
#include "core/sound/MainSoundController.h"

#include <array>

namespace lumo {
namespace {

const char* pathOf(MainSoundType type) {
    static constexpr std::array SoundPaths{
        "event:/Sound/main/StratLoge",        "event:/Sound/main/ThemeName",     "event:/Sound/main/LifeName",
        "event:/Sound/Public/sound/stoneBtn", "event:/Sound/Public/stone/stone",
    };
    // The enumerator's position is the index, so both lists must keep the same order; a value past
    // the end throws.
    return SoundPaths.at(static_cast<size_t>(type));
}

}  // namespace

void MainSoundController::PlaySoundOnce(MainSoundType type, SoundPlayType playType) {
    SoundManager::Ins->PlaySoundOnce(pathOf(type), playType);
}

void MainSoundController::PlaySoundOnce(MainSoundType type, int value, SoundPlayType playType) {
    SoundManager::Ins->PlaySoundOnce(pathOf(type), SoundParameterName::index, static_cast<float>(value), playType);
}

}  // namespace lumo
