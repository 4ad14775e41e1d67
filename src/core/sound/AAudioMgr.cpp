/*
 * Keeps each sound it starts in a map under a fresh id, and releases a sound by erasing its entry.
 * `playSound` first asks `canPlay`, then builds the source and, unless it loops, sets a timer for
 * the sound's length that releases it and reports completion. The pausing and querying methods
 * look up that same map, so they know only sounds that have not been released.
 */
#include "core/sound/AAudioMgr.h"

#include <algorithm>

#include "core/app/Sys.h"
#include "core/app/TimerMgr.h"
#include "core/ui/ResMgr.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

/// Two copies of a sound that start closer together than this only make it louder.
constexpr int DIS_PLAY_SAME_TIME_MILL = 50;

Audio& audio() {
    return Engine::get().services().audio;
}

}  // namespace

bool AAudioMgr::canPlay(const std::string& soundPath) const {
    const std::int64_t now = Sys::getTimeStampToMilliseconds();
    for (const auto& [id, sound] : m_sounds) {
        // A copy started at 1000 ms blocks the path up to 1049 and no longer at 1050. A released
        // copy has left the map and blocks nothing.
        if (sound.source.sound() != soundPath || now >= sound.playBTime + DIS_PLAY_SAME_TIME_MILL) continue;
        Log::info("qvtest playSound same time play soundPath=" + soundPath);
        return false;
    }
    if (audio().exists(soundPath)) return true;
    ResMgr::reportMissing(soundPath);
    Log::info("qvtest playSound can not find soundPath=" + soundPath);
    return false;
}

int AAudioMgr::playSound(const std::string& soundPath, SOUND_TYPE type, Owner owner, Action onComplete, bool loop) {
    TimerMgr& timers = TimerMgr::getInstance();
    if (!canPlay(soundPath)) {
        // The callback goes through the timer even with no delay, so it does not run inside the
        // caller's own call. A caller that chains steps on completion thus moves on although
        // nothing sounded.
        if (onComplete && !loop) timers.AddTimerTask(owner, std::move(onComplete), 0);
        return 0;
    }
    // This comes after `canPlay`, so a refused sound silences nothing, and before the new entry is
    // added, which would otherwise be erased too.
    if (type == SOUND_TYPE_ONLY) releaseAllSound();

    AudioSource source(audio(), soundPath);
    source.setLoop(loop);
    source.setVolume(m_soundVol);
    source.play();
    // Counting up first makes 1 the first id and leaves 0 to mean that nothing was started.
    const int id = ++m_nId;
    m_sounds.emplace(id, Sound{std::move(source), type, Sys::getTimeStampToMilliseconds()});
    if (!loop) {
        const auto onSoundComplete = [this, id, owner, onComplete] {
            // The timer task belongs to the manager, so the sound is released even if the caller's
            // owner has gone; only the callback depends on that owner. If the id was released
            // earlier, this erases nothing.
            releaseSound(id);
            if (owner && onComplete) onComplete();
        };
        timers.AddTimerTask(this, onSoundComplete, getSoundDuration(soundPath));
    }
    return id;
}

void AAudioMgr::releaseSound(const std::string& soundPath) {
    std::erase_if(m_sounds, [&](const auto& entry) { return entry.second.source.sound() == soundPath; });
}

void AAudioMgr::releaseAllSound(bool relAllSound) {
    std::erase_if(m_sounds, [&](const auto& entry) { return relAllSound || entry.second.type != SOUND_TYPE_BG; });
}

void AAudioMgr::releaseAllOnceSound() {
    std::erase_if(m_sounds, [](const auto& entry) { return !entry.second.source.loop(); });
}

void AAudioMgr::pauseSound(int soundId) {
    if (m_sounds.contains(soundId)) m_sounds.at(soundId).source.pause();
}

void AAudioMgr::resumeSound(int soundId) {
    if (m_sounds.contains(soundId)) m_sounds.at(soundId).source.resume();
}

bool AAudioMgr::isPlaying(const std::string& soundPath) const {
    return ranges::any_of(m_sounds, [&](const auto& entry) {
        return entry.second.source.sound() == soundPath && entry.second.source.playing();
    });
}

void AAudioMgr::setSoundVol(float vol) {
    // A value out of range, or one that is not a number, fails the test and leaves the former
    // volume in force.
    if (vol >= 0 && vol <= 1) m_soundVol = vol;
}

float AAudioMgr::getSoundDuration(const std::string& path) const {
    return audio().duration(path);
}

}  // namespace lumo
