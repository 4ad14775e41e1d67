#pragma once

#include "core/sound/SoundController.h"
#include "picturebook/PageParts.h"

namespace lumo {

/// In the order of `SoundPaths` in assets/pgc/book.yaml. Those that no page plays are started by the clips, through
/// `PGCAnimAction`, by their number.
enum class LifePGCSoundType {
    LifePGC00_Lodeing,
    LifePGC02_TitleVoice,
    LifePGC02_LeafAnim,
    LifePGC03_TitleVoice,
    LifePGC03_LeafName,
    LifePGC04_TitleVoice,
    LifePGC04_iconBtnDown,
    LifePGC04_SwicthScene,
    LifePGC04_PaiZiDownVoice,
    LifePGC04_RightAnimVoice,
    LifePGC04_ErrorAnimVoice,
    LifePGC05_TitleVoice,
    LifePGC05_SceneRight,
    LifePGC05_SceneError,
    LifePGC05_ZQFK,
    LifePGC05_CWFK,
    LifePGC05_IndexVoice,
    LifePGC02_cardOpen,
    LifePGC02_cardClose,
    LifePGC02_cardFinish,
    LifePGC02_sound4,
    LifePGC02_sound5,
    LifePGC02_sound6,
    LifePGC02_sound7,
    LifePGC02_sound8,
    LifePGC02_sound9,
    LifePGC02_sound10,
    LifePGC03_level1,
    LifePGC03_level2,
    LifePGC03_level3,
    LifePGC03_level4,
    LifePGC03_level5,
    LifePGC03_errorBack,
    LifePGC03_finish1,
    LifePGC03_finish2,
    LifePGC03_finish3,
    LifePGC03_finish4,
    LifePGC03_finishLast,
    LifePGC04_level1,
    LifePGC04_level2,
    LifePGC04_level3,
    LifePGC04_level4,
    LifePGC04_level5,
    LifePGC04_level6,
    LifePGC05_level1bg,
    LifePGC05_level1right,
    LifePGC05_level1error,
    LifePGC05_level1LianPengShow,
    LifePGC05_level2,
    LifePGC05_level3bg,
    LifePGC05_level3error,
    LifePGC05_level3right,
    LifePGC05_level3errorChoose,
    LifePGC05_level3rightChoose,
    LifePGC05_level4bg,
    LifePGC05_level4right,
    LifePGC05_level5error,
    LifePGC05_level5right,
};

using LifePGCSoundController = SoundController<LifePGCSoundType>;

/// Beside an animator of the leaf book: `call: playSound 45` plays that sound of the book for whichever page is on
/// screen, and `playSoundLoop` does so only once until `switchToPlaySoundLoop`. Other calls go to the page.
class PGCAnimAction : public ClipRelay {
public:
    bool isPlay = false;

    bool onClipCall(std::string_view name, float argument) override;
    static void playForCurrentPage(LifePGCSoundType type);
};

/// The same for the leaves' quiz, whose clips name its sounds by their scene (`onPlayLevel 1` to 5) and by the plant
/// that is finished (`playFinish 1` to 4, `playFinishLast`).
class PGCAnimAction03 : public PGCAnimAction {
public:
    bool onClipCall(std::string_view name, float argument) override;
};

}  // namespace lumo
