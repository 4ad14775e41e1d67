/*
 * Maps the frames and seeds of the book's pages to their sound lines and plays them once through
 * the shared ins; an index past the end of a list plays nothing.
 */
#include "picturebook/ec/LifeECSoundsController.h"

#include <array>

#include "engine/scene/Fields.h"

namespace lumo {

using enum LifeECSoundType;

LUMO_COMPONENT(LifeECSoundsController);

void LifeECSoundsController::PlayLifeEC02SeedOnCilck(Ref<Component> page, size_t index) {
    constexpr std::array kLines{LifeEC02_AppleSeed, LifeEC02_CornSeed, LifeEC02_FlowerSeed, LifeEC02_GrassSeed};
    if (index < kLines.size()) ins->PlaySoundOnce(page, kLines[index]);
}

void LifeECSoundsController::PlayEC04KuangSound(Ref<Component> page, size_t index) {
    // The frames run wind, water, land, while the enum has land before water, so the line cannot
    // be found by adding the index to the first value.
    constexpr std::array kLines{LifeEC04_FengKuang, LifeEC04_WaterKuang, LifeEC04_LuKuang};
    if (index < kLines.size()) ins->PlaySoundOnce(page, kLines[index]);
}

void LifeECSoundsController::PlayEC05KuangSound(Ref<Component> page, Seed seed) {
    if (seed.chuanBoTyep == ChuanBoTyep::Feng) ins->PlaySoundOnce(page, LifeEC05_FengKuang);
    if (seed.chuanBoTyep == ChuanBoTyep::Water) ins->PlaySoundOnce(page, LifeEC05_WaterKuang);
    // Animal seeds have lines of their own: an apple going by animal matches here alone, and a
    // cattail on water matches Water alone.
    if (seed.seedType == SeedType::apple) ins->PlaySoundOnce(page, LifeEC05_AppleKuang);
    if (seed.seedType == SeedType::Canger) ins->PlaySoundOnce(page, LifeEC05_CangerKuang);
    if (seed.seedType == SeedType::Songguo) ins->PlaySoundOnce(page, LifeEC05_SongGuoKuang);
    if (seed.seedType == SeedType::Yingtao) ins->PlaySoundOnce(page, LifeEC05_YingTaoKuang);
}

}  // namespace lumo
