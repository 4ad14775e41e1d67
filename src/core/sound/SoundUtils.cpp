/*
 * Sends the cues down two routes: the clips go by path to `AAudioMgr`, the answer sounds to the
 * shared `PublickSoundsController`, which must have awoken first.
 */
#include "core/sound/SoundUtils.h"

#include "core/sound/AAudioMgr.h"
#include "core/sound/PublickSoundsController.h"

namespace lumo {

void SoundUtils::playClickSound() {
    // Played with the defaults, so it overlaps other sounds, and a second click within 50 ms adds
    // no copy.
    AAudioMgr::getInstance().playSound("audio/comm/通用点击音效");
}

void SoundUtils::playAnswerError() {
    // Naming the current page always satisfies the page gate.
    PublickSoundsController::Ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), PublicSoundType::AnswerError);
}

void SoundUtils::playAnswerRight() {
    PublickSoundsController::Ins->PlaySoundOnce(BaseSoundsController::GetCurPage(), PublicSoundType::AnswerRight);
}

void SoundUtils::playWndClose() {
    AAudioMgr::getInstance().playSound("audio/comm/苔藓：1、观看完成教学后，页面收缩回去");
}

void SoundUtils::playDrag() {
    AAudioMgr::getInstance().playSound("audio/comm/拖动");
}

void SoundUtils::playDragEnd() {
    AAudioMgr::getInstance().playSound("audio/comm/消化系统：5、通用器官安放与亮起");
}

}  // namespace lumo
