/*
 * Holds one emitter per path, created on first use and reused afterwards. Every play or parameter
 * change obtains it through `takeEmitter`, which also applies the play type and the current
 * volume. Stopping and pausing leave the emitters in the map.
 */
#include "core/sound/SoundManager.h"

#include "core/app/GameGloble.h"
#include "engine/Services.h"
#include "engine/anim/Animator.h"

namespace lumo {
namespace {

constexpr size_t minPathLength = 7;

const char* nameOf(SoundParameterName parameter) {
    return parameter == SoundParameterName::index ? "index" : "isRightInt";
}

}  // namespace

void SoundManager::onAwake() {
    Ins = this;
    Animator::setSoundPlayer([](const std::string& key) {
        // The player captures no instance and looks at `Ins` on each call, so a clip that fires
        // without a manager stays silent.
        if (Ins) Ins->PlaySoundOnce(key, SoundPlayType::Overlap);
    });
}

AudioEvent& SoundManager::takeEmitter(const std::string& path, SoundPlayType playType) {
    if (playType == SoundPlayType::Only) {
        // Records the new path and stops the previous `Only` sound in one step.
        StopSound(std::exchange(m_onlyPath, path));
        // An `Only` sound gets a fresh emitter, without parameters set before. An `Overlap` sound
        // keeps its emitter and so its parameters.
        SoundEvents.erase(path);
    }
    AudioEvent& emitter = SoundEvents.try_emplace(path, Engine::get().services().audio, path).first->second;
    // Set on each take, so a changed sound volume reaches a path when it is next used.
    emitter.setVolume(GameGloble::Ins().soundValue);
    return emitter;
}

void SoundManager::PlaySoundOnce(const std::string& path, SoundPlayType playType) {
    if (path.size() >= minPathLength) takeEmitter(path, playType).start();
}

void SoundManager::PlaySoundOnce(const std::string& path, SoundParameterName parameterName, float value,
                                 SoundPlayType playType) {
    if (path.size() < minPathLength) return;
    SetParameterByName(path, parameterName, value, playType);
    // Starts the emitter directly. Taking it again as `Only` would erase the one that has just
    // received its parameter. The entry must exist, because the length check above is the same as
    // in `SetParameterByName`.
    SoundEvents.at(path).start();
}

void SoundManager::SetParameterByName(const std::string& path, SoundParameterName parameterName, float value,
                                      SoundPlayType playType) {
    if (path.size() >= minPathLength) takeEmitter(path, playType).setParameter(nameOf(parameterName), value);
}

void SoundManager::StopSound(const std::string& path) {
    if (SoundEvents.contains(path)) SoundEvents.at(path).stop();
}

void SoundManager::StopAll() {
    for (auto& [path, emitter] : SoundEvents) emitter.stop();
}

void SoundManager::PauseAll() {
    for (auto& [path, emitter] : SoundEvents) emitter.setPaused(true);
}

void SoundManager::GoOnAll() {
    for (auto& [path, emitter] : SoundEvents) emitter.setPaused(false);
}

bool SoundManager::IsPlaying(const std::string& path) const {
    const auto entry = SoundEvents.find(path);
    // The pause flag is read apart from the state, so an event that was playing when paused does
    // not count.
    return entry != SoundEvents.end() && entry->second.state() == AudioEvent::State::Playing && !entry->second.paused();
}

}  // namespace lumo
