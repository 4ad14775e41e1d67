/*
 * Names the LifeTT pages' sounds and ties them to the shared sound controller; a value moved or
 * inserted here needs the same change in the list of paths.
 */
#pragma once

#include "core/sound/SoundController.h"

namespace lumo {

/// In the order of `SoundPaths` in assets/tt/book.yaml.
enum class LifeTTSoundType {
    LifeTT02_TitleVoice,
    LifeTT02_CradClick,
    LifeTT02_AnimPlay,
    LifeTT03_TitleVoice,
    LifeTT03_CradShow,
    LifeTT03_CardKuangClick,
    LifeTT04_TitleVoice,
    LifeTT04_TreeOpen,
    LifeTT04_Year,
    LifeTT04_Good,
    LifeTT04_Bad,
    LifeTT05_TitleVoice,
    // This sound and the next are also played when page 04 tells a ring's year.
    LifeTT05_CardGoodTianQi,
    LifeTT05_CardBadTianQI,
    LifeTT05_DoweNianLunGood,
    LifeTT05_DoweNianLunBad,
};

using LifeTTSoundsController = SoundController<LifeTTSoundType>;

}  // namespace lumo
