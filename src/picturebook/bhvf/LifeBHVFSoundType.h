#pragma once

namespace lumo {

/// The sounds that the flytrap's pages start themselves; the films bring their own.
enum class LifeBHVFSoundType {
    LifeBHVF02_TitleVoice,
    LifeBHVF02_Drop,
    LifeBHVF02_Choose,
    LifeBHVF02_WoodStep,
    LifeBHVF02_FlyStep,
    LifeBHVF02_Think_Wood,
    LifeBHVF02_Think_Fly,
    LifeBHVF03_TitleVoice,
    LifeBHVF03_Scene,
    LifeBHVF03_pai_chu,
    LifeBHVF03_yindao,
    LifeBHVF03_zhengque,
    LifeBHVF03_cuowu,
    LifeBHVF03_chongbo,
    LifeBHVF04_TitleVoice,
    LifeBHVF04_biaoti,
    LifeBHVF04_cuochiPlay,
    LifeBHVF04_duichiPlay,
    LifeBHVF04_PaiZiBtnDown,
    LifeBHVF05_TitleVoice,
    LifeBHVF05_BiHe_bihe,
    LifeBHVF05_BiHe_cuowu,
    LifeBHVF05_BiHe_zhengque,
};

}  // namespace lumo
