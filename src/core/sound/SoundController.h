#pragma once

#include <string>
#include <vector>

#include "core/sound/SoundManager.h"

namespace lumo {

/// The page gate: in the game scene only the page on screen may make a sound, so that those prepared beside it stay
/// silent. Whoever has no page passes `GetCurPage()`.
class BaseSoundsController : public Component {
public:
    /// Null in the main scene.
    static Ref<Component> GetCurPage();
    static bool canPlaySound(Ref<Component> page);
    static void corePlaySoundOnceWrapper(Ref<Component> page, const std::string& path,
                                         SoundPlayType playType = SoundPlayType::Overlap);
    static void corePlaySoundOnceWrapper(Ref<Component> page, const std::string& path, SoundParameterName parameterName,
                                         float value, SoundPlayType playType = SoundPlayType::Only);
    static void StopAllSounds();

    /// Audio events or sound keys, in the order of the controller's enumeration.
    std::vector<std::string> SoundPaths;

    void fields(Fields& field) override;
};

/// Plays the sounds of one enumeration. A picture book needs no more than
///
///     using LifeFFSoundController = SoundController<LifeFFSoundType>;
///     LUMO_COMPONENT(LifeFFSoundController);
///
/// and `LifeFFSoundController: {SoundPaths: [...]}` in its layout.
template <class SoundType>
class SoundController : public BaseSoundsController {
public:
    static inline Ref<SoundController> ins;

    const std::string& path(SoundType type) const { return SoundPaths.at(static_cast<size_t>(type)); }

    void PlaySoundOnce(Ref<Component> page, SoundType type, SoundPlayType playType = SoundPlayType::Overlap) {
        corePlaySoundOnceWrapper(page, path(type), playType);
    }
    /// With the parameter "index".
    void PlaySoundOnce(Ref<Component> page, SoundType type, int index,
                       SoundPlayType playType = SoundPlayType::Overlap) {
        corePlaySoundOnceWrapper(page, path(type), SoundParameterName::index, static_cast<float>(index), playType);
    }
    void SetParameterByName(SoundType type, SoundParameterName parameterName, float value,
                            SoundPlayType playType = SoundPlayType::Overlap) {
        SoundManager::Ins->SetParameterByName(path(type), parameterName, value, playType);
    }
    void StopSound(SoundType type) { SoundManager::Ins->StopSound(path(type)); }

protected:
    void onAwake() override { ins = this; }
};

}  // namespace lumo
