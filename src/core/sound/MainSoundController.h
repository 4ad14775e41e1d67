#pragma once

#include "core/sound/SoundManager.h"

namespace lumo {

enum class MainSoundType { MainCover_Start, Main_ThemeName, Main_LifeName, Main_StoneName, Main_StoneIndex };

/// The voices of the main book's menus.
class MainSoundController : public Component {
public:
    static inline Ref<MainSoundController> ins;

    void PlaySoundOnce(MainSoundType type, SoundPlayType playType = SoundPlayType::Only);
    /// With the parameter "index".
    void PlaySoundOnce(MainSoundType type, int value, SoundPlayType playType = SoundPlayType::Only);

private:
    void onAwake() override { ins = this; }
};

}  // namespace lumo
