#pragma once

#include "core/sound/SoundController.h"
#include "picturebook/PageParts.h"

namespace lumo {

/// In the order of `SoundPaths` in assets/fd/book.yaml. Those that no page plays are started by the clips, through
/// `LifeFDAnimEvent`.
enum class LifeFDSoundType {
    LifeFD00_Lodeing,
    LifeFD02_TitleVoice,
    LifeFD02_Click_tishi,
    LifeFD02_Scene,
    LifeFD03_TitleVoice,
    LifeFD03_SceneRight,
    LifeFD03_SceneError,
    LifeFD04_TitleVoice,
    LifeFD04_Pai,
    LifeFD04_Scene,
    LifeFD05_TitleVoice,
    LifeFD05_Scene,
    LifeFD03_ZQFK,
    LifeFD03_CWFK,
    LifeFD03_XiaYU,
    LifeFD05_TaiXian,
    LifeFD05_Tuodong_Drag,
    LifeFD02_iconClick,
    LifeFD03_IndexVoice,
    LifeFD04_Taixianqipao,
    LifeFD02_SceneBack,
    LifeFD03_chooseFail,
    LifeFD03_lv5success,
    LifeFD03_lv1ErrorBack,
    LifeFD03_lv2ErrorBack,
    LifeFD03_lv4Sound,
    LifeFD03_rainBg,
    LifeFD04_sceneBg1,
    LifeFD04_sceneBg2,
    LifeFD04_sceneBg3,
    LifeFD04_sceneBg4,
    LifeFD04_sceneBg5,
    LifeFD04_sceneBg6,
    LifeFD05_findOne,
};

using LifeFDSoundController = SoundController<LifeFDSoundType>;

/// Beside an animator of the moss book: its clips `call: playSound N` for the book's sound N, `playPublicSound N` for
/// a shared one; every other call goes on to the page.
class LifeFDAnimEvent : public ClipRelay {
public:
    bool onClipCall(std::string_view name, float argument) override;

    static void playSound(int sound);
    static void playPublicSound(int sound);
};

}  // namespace lumo
