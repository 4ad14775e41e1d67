#pragma once

#include <string>

#include "core/anim/SkelAnim.h"

/// The idioms of topic pages and their widgets.
namespace lumo::Kit {

/// The forest brook that several topics loop under their scenes, declared in common/kit.yaml.
inline constexpr char kBrookLoop[] = "audio/game/CA/G2I/苔藓：5、通用森林溪流的声音LOOP";

/// Plays `clip` once with input locked, then loops `idle` and runs `then`.
void playThenLoop(SkelAnim& anim, const std::string& clip, const std::string& idle, Action then = {});
/// Loops `clip`, or `fallback` if the skeleton lacks it.
void loopOr(SkelAnim& anim, const std::string& clip, const std::string& fallback);
/// Runs `cue` a second before the end of `clip`, which is just starting; at its end if it is shorter than that.
void earlyCue(SkelAnim& anim, const std::string& clip, Action cue);

void after(Owner owner, double delay, Action action);
/// The same with input locked meanwhile, for a wait that a tap must not get ahead of.
void afterLocked(Owner owner, double delay, Action action);

/// An effect or a line, alongside whatever else is playing.
void playSound(const std::string& path);
/// A line that silences the others and keeps input locked until it has been spoken.
void sayLocked(Owner owner, const std::string& path, Action then = {});

/// Shakes `obj` with the shared error sound.
void shakeAsWrong(ObjectRef obj);

}  // namespace lumo::Kit
