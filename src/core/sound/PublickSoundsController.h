#pragma once

#include "core/sound/SoundController.h"

namespace lumo {

enum class PublicSoundType {
    LevelLockOpen,
    LevelLockShock,
    IAndQTimeBtn,
    LeftNextPage,
    RightNextPage,
    UserOnClick,
    TipsOnClick,
    TitleOpen,
    UserErrorSound,
    InfoTimeVoice,
    QuizTimeVoice,
    TavotVoice,
    OverAnimVoice,
    Awesome,
    UserBeginDrag,
    DragObjInKuang,
    BubbleShow,
    BubbleBoom,
    AnswerError,
    AnswerRight,
    Maotou,
    Nahui,
};

/// The sounds that both scenes share. It lives under the application root.
class PublickSoundsController : public SoundController<PublicSoundType> {
public:
    static inline Ref<PublickSoundsController> Ins;

    /// Without a page, the click always sounds.
    void PlayUserOnClick(Ref<Component> page = GetCurPage());
    void PlayLevelLockShock(Ref<Component> page = GetCurPage());
    /// False stops it, whatever the page.
    void PlayIAndQTimeBtn(Ref<Component> page, bool isPlay);
    /// A page turn first silences every audio event.
    void PlayLeftNextPage(Ref<Component> page = GetCurPage());
    void PlayRightNextPage(Ref<Component> page = GetCurPage());
    void PlayInfoTimeVoice(Ref<Component> page);
    void PlayQuizTimeVoice(Ref<Component> page);
    /// The mascot's line of that number.
    void PlayTavotVoice(Ref<Component> page, int value);
    void PlayOverAnimVoice(Ref<Component> page, int value);

private:
    void onAwake() override;
};

}  // namespace lumo
