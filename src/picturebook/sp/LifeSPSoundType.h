/*
 * Numbers the book's sounds and names the controller that plays them. Clips pass these numbers to
 * SPAnimAction::playSound, so a sound inserted before others shifts what such clips play.
 */
#pragma once

#include "core/sound/SoundController.h"

namespace lumo {

/// In the order of `SoundPaths` in assets/sp/book.yaml. Sounds played with a value pass it as "index".
enum class LifeSPSoundType {
    LifeSP00_Lodeing,
    LifeSP02_TitleVoice,
    LifeSP02_SceneAnim,
    LifeSP02_zhiwuDown,
    LifeSP03_TitleVoice,
    LifeSP03_chuansong_chu,
    LifeSP03_chuansong_jinru,
    LifeSP03_BubbleShow,
    LifeSP03_BubbleBoom,
    LifeSP03_jiqi_tupaopao,
    LifeSP03_jiqi_xipaopao,
    LifeSP04_TitleVoice,
    LifeSP04_biaoti,
    LifeSP04_zhiwu_zhangda,
    LifeSP04_dongzhi_zhangda,
    LifeSP04_dongwu_zhangda2,
    LifeSP05_TitleVoice,
    LifeSP05_xuanzhuan,
    LifeSP05_deng,
    LifeSP05_chuansongdai,
    LifeSP05_jiqi,
    LifeSP05_kapian,
    LifeSP05_guanka,
    LifeSP05_jiqi_zhengque,
    // The position counts, not the prefix: this one is 24, although sounds of later pages stand
    // above it.
    LifeSP02_DomwuDown,
    LifeSP02_O2,
    LifeSP02_CO2,
    LifeSP03_ProblemVoice,
    LifeSP05_TimuOver,
    LifeSP02_xi,
    LifeSP02_hu,
    LifeSP03_error,
    LifeSP03_newBubbleBoom,
    LifeSP02_chooseTipPlant,
    // SPPage02 plays this as the tip of its animal scene, despite the prefix.
    LifeSP04_chooseTipAnimal,
    LifeSP02_bg,
    LifeSP03_mkPaoPoa,
    LifeSP05_awake,
    LifeSP05_chooseRight,
    LifeSP05_chooseError,
    LifeSP05_choose,
};

using LifeSPSoundController = SoundController<LifeSPSoundType>;

}  // namespace lumo
