#pragma once

/// The cues that all topic games share.
namespace lumo::SoundUtils {

void playClickSound();
void playAnswerError();
void playAnswerRight();
/// A panel folds back.
void playWndClose();
void playDrag();
/// A piece is placed and lights up.
void playDragEnd();

}  // namespace lumo::SoundUtils
