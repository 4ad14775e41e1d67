#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/pack/Pack.h"
#include "engine/platform/Platform.h"

namespace lumo {

/// The sounds of the pack and their clock. All timing is kept here, so the app behaves the same without a device.
class Audio {
public:
    Audio(AudioDevice& device, const Pack& pack) : m_device(device), m_pack(pack) {}
    ~Audio();

    void update(float dt);
    bool exists(std::string_view soundKey) const;
    /// Whether an event's sounds, or a sound, are here: in a browser, its part of the pack may still be on its way.
    bool arrived(std::string_view path) const;
    /// In seconds; 0 if there is no such sound.
    float duration(std::string_view soundKey) const;

    /// Hears of every start: a source's sound key, or an event's path.
    std::function<void(const std::string&)> onStarted;

private:
    friend class AudioSource;
    friend class AudioEvent;
    struct Playback;

    AudioDevice& m_device;
    const Pack& m_pack;
    std::vector<std::weak_ptr<Playback>> m_playbacks;
};

/// Plays one sound at a time, and falls silent when it is destroyed. Movable.
class AudioSource {
public:
    explicit AudioSource(Audio& audio, std::string soundKey = {}) : m_audio(&audio), m_sound(std::move(soundKey)) {}
    AudioSource(AudioSource&&) = default;
    AudioSource& operator=(AudioSource&&) = default;

    const std::string& sound() const { return m_sound; }
    /// Stops what is playing.
    void setSound(std::string soundKey);
    /// Starts from the beginning. A missing sound logs an error.
    void play();
    void pause();
    void resume();
    void stop();
    /// False while paused.
    bool playing() const;
    bool paused() const;

    bool loop() const { return m_loop; }
    void setLoop(bool loop);
    float volume() const { return m_volume; }
    void setVolume(float volume);

private:
    friend class AudioEvent;
    void playAs(const std::string& reportedName);
    void adjust(bool paused);

    Audio* m_audio;
    std::string m_sound;
    bool m_loop = false;
    float m_volume = 1;
    std::shared_ptr<Audio::Playback> m_playback;
};

/// An instance of an audio event: a path whose parameters pick one of its sounds. A sound's key serves as a path too.
/// It falls silent when it is destroyed. Movable.
class AudioEvent {
public:
    /// A paused event is still `Playing`.
    enum class State { Stopped, Playing };

    /// An unknown path logs an error and gives an instance that plays nothing.
    AudioEvent(Audio& audio, std::string path);

    const std::string& path() const { return m_path; }
    /// Counts from the next `start`. A parameter that was never set is 0.
    void setParameter(const std::string& name, float value) { m_parameters[name] = value; }
    /// Plays the first matching variant from its beginning, also if the event was paused.
    void start();
    void stop() { m_source.stop(); }
    void setPaused(bool paused) { paused ? m_source.pause() : m_source.resume(); }
    bool paused() const { return m_source.paused(); }
    State state() const { return m_source.playing() || paused() ? State::Playing : State::Stopped; }
    float volume() const { return m_source.volume(); }
    void setVolume(float volume) { m_source.setVolume(volume); }

private:
    std::string m_path;
    std::map<std::string, float> m_parameters;
    AudioSource m_source;
};

}  // namespace lumo
