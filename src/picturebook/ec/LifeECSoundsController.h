#pragma once

#include "core/sound/SoundController.h"
#include "picturebook/ec/Seed.h"

namespace lumo {

/// In the order of the book's `SoundPaths`.
enum class LifeECSoundType {
    LifeEC02_TitleVoice,
    LifeEC02_AppleSeed,
    LifeEC02_CornSeed,
    LifeEC02_FlowerSeed,
    LifeEC02_GrassSeed,
    LifeEC03_TitleVoice,
    LifeEC03_SeedName,
    LifeEC04_TitleVoice,
    LifeEC04_FengKuang,
    LifeEC04_LuKuang,
    LifeEC04_WaterKuang,
    LifeEC05_TitleVoice,
    LifeEC05_SeedOnClick,
    LifeEC05_FengKuang,
    LifeEC05_WaterKuang,
    LifeEC05_AppleKuang,
    LifeEC05_CangerKuang,
    LifeEC05_SongGuoKuang,
    LifeEC05_YingTaoKuang,
    LifeECPublic_SeedRuKengGrow,
    LifeECPublic_SeedRuKeng,
    LifeECPublic_ZhiWuGrow,
    LifeEC04_huakuangnei,
    LifeEC04_PaiZiDonw,
};

/// The seed book's sounds, and which of them belongs to which seed or frame.
class LifeECSoundsController : public SoundController<LifeECSoundType> {
public:
    static void PlayLifeEC02SeedOnCilck(Ref<Component> page, size_t index);
    static void PlayEC04KuangSound(Ref<Component> page, size_t index);
    /// The wind, the water or the animal that carries this seed off.
    static void PlayEC05KuangSound(Ref<Component> page, Seed seed);
};

}  // namespace lumo
