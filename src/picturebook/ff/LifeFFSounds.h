#pragma once

#include "core/sound/SoundController.h"
#include "picturebook/PageParts.h"

namespace lumo {

/// In the order of `SoundPaths` in assets/ff/book.yaml.
enum class LifeFFSoundType {
    LifeFF00_Lodeing,
    LifeFF02_TitleVoice,
    LifeFF02_CardClick,
    LifeFF03_TitleVoice,
    LifeFF03_sankai,
    LifeFF03_GuoHe,
    LifeFF03_GuoPi,
    LifeFF03_GuoRou,
    LifeFF04_TitleVoice,
    LifeFF04_PaiZiTouShiDown,
    LifeFF04_lakou,
    LifeFF05_TitleVoice,
    LifeFF05_QiPaoDown,
    LifeFF02_Awake,
    LifeFF04_Shanshuo,
    LifeFF05_zoulu,
    LifeFF05_Paizi,
    LifeFF05_Zhengque,
    LifeFF02_AnimPlay,
    LifeFF03_kuangBtnDown,
    LifeFF04_PaiZiColorDown,
    LifeFF05_GuoBtnDown,
    LifeFF03_FenLeiDown,
    LifeFF05_thinkBegin,
    LifeFF05_thinkEnd,
    LifeFF05_itemDisappear,
    LifeFF04_allFlush,
};

/// The fruit book's sounds.
class LifeFFSoundController : public SoundController<LifeFFSoundType> {
public:
    /// The seed, the peel or the flesh has reached its frame; any other index is silent.
    static void PlayLifeFF03_DragDonwSound(Ref<Component> page, int index);
};

/// Beside an animator of the fruit book: `call: playSound N` plays sound N for the page on screen, and other calls go
/// on to the page.
class FFAnimAction : public ClipRelay {
public:
    void playSound(LifeFFSoundType sound);
    bool onClipCall(std::string_view name, float argument) override;
};

}  // namespace lumo
