#pragma once

#include <map>
#include <string>

#include "core/app/Singleton.h"
#include "engine/audio/Audio.h"

namespace lumo {

/// Plays the effects and voices of the main book and the topic games, by path.
class AAudioMgr : public Tracked, public Singleton<AAudioMgr> {
public:
    enum SOUND_TYPE {
        /// Silences every other sound but the background's.
        SOUND_TYPE_ONLY = 1,
        SOUND_TYPE_OVERLAP,
        SOUND_TYPE_BG,
    };

    /// Returns the sound's id, or 0 if it is missing or was started less than 50 ms ago. `onComplete` runs after the
    /// sound's length, even if it is released earlier, and in the next frame if it cannot be played. A loop never
    /// completes and plays until it is released.
    int playSound(const std::string& soundPath, SOUND_TYPE type = SOUND_TYPE_OVERLAP, Owner owner = {},
                  Action onComplete = {}, bool loop = false);

    void releaseSound(int soundId) { m_sounds.erase(soundId); }
    void releaseSound(const std::string& soundPath);
    /// Background sounds too only if `relAllSound`.
    void releaseAllSound(bool relAllSound = false);
    /// All but the loops.
    void releaseAllOnceSound();
    void pauseSound(int soundId);
    void resumeSound(int soundId);
    bool isPlaying(const std::string& soundPath) const;

    /// From 0 to 1, for the sounds started afterwards.
    void setSoundVol(float vol);
    float getSoundVol() const { return m_soundVol; }
    /// In seconds; 0 if it is missing.
    float getSoundDuration(const std::string& path) const;

private:
    struct Sound {
        AudioSource source;
        SOUND_TYPE type;
        std::int64_t playBTime;
    };
    bool canPlay(const std::string& soundPath) const;

    std::map<int, Sound> m_sounds;
    float m_soundVol = 1;
    int m_nId = 0;
};

}  // namespace lumo
