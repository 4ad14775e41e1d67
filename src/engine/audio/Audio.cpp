/*
 * Plays sounds from the pack on an audio device and keeps its own account of how far each has got.
 * A source owns its current `Playback`, while `Audio` keeps only weak pointers to advance them in
 * `update`, so dropping the source's pointer is what stops a sound. An `AudioEvent` picks a sound
 * by its parameters and plays it through a source of its own.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {

/// One run of a sound, from its start to its end.
struct Audio::Playback {
    ~Playback() { end(false); }

    // A null `device` marks the run as ended, so a second call, such as the one from the
    // destructor, does nothing.
    void end(bool playOut) {
        if (device) device->stop(voice, playOut);
        device = nullptr;
    }
    bool ended() const { return device == nullptr; }

    AudioDevice* device = nullptr;
    AudioDevice::Voice voice = 0;
    double duration = 0;
    double position = 0;
    bool loop = false;
    bool paused = false;
};

Audio::~Audio() {
    for (const auto& entry : m_playbacks) {
        // A source may still hold its playback after this. Ending it here keeps its destructor
        // from calling a device that may be gone.
        if (const auto playback = entry.lock()) playback->end(false);
    }
    m_device.stopAll();
}

void Audio::update(float dt) {
    std::erase_if(m_playbacks, [dt](const std::weak_ptr<Playback>& entry) {
        const auto playback = entry.lock();
        if (!playback) return true;
        if (playback->paused) return false;
        playback->position += dt;
        if (playback->position < playback->duration) return false;
        // The remainder carries over: with a duration of 2, a position of 1.9 and a `dt` of 0.3
        // the loop goes on at 0.2. A length of 0 ends even a loop, as it has no remainder.
        if (playback->loop && playback->duration > 0) {
            playback->position = std::fmod(playback->position, playback->duration);
        } else {
            playback->end(true);
        }
        return playback->ended();
    });
}

bool Audio::exists(std::string_view soundKey) const {
    return m_pack.has(AssetKind::Sound, soundKey);
}

bool Audio::arrived(std::string_view path) const {
    if (!m_pack.arrived(AssetKind::AudioEvent, path)) return false;
    const nlohmann::json event = m_pack.meta(AssetKind::AudioEvent, path);
    // Without an event of that name the path is taken as a sound's key, as in `AudioEvent::start`.
    // Otherwise every variant must be there, since any may be chosen.
    if (event.is_null()) return m_pack.arrived(AssetKind::Sound, path);
    return ranges::all_of(event.at("variants"), [this](const nlohmann::json& variant) {
        return m_pack.arrived(AssetKind::Sound, variant.at("sound").get<std::string>());
    });
}

// A result of 0 also stands for a sound without a stated length; its playback ends at the first
// `update` that finds it not paused.
float Audio::duration(std::string_view soundKey) const {
    return exists(soundKey) ? m_pack.meta(AssetKind::Sound, soundKey).value("seconds", 0.f) : 0;
}

void AudioSource::setSound(std::string soundKey) {
    stop();
    m_sound = std::move(soundKey);
}

void AudioSource::play() {
    playAs(m_sound);
}

// `reportedName` is what `onStarted` hears: the sound's own key from `play`, but the event's path
// from an `AudioEvent`. Whatever was playing stops first, even if the new sound cannot start.
void AudioSource::playAs(const std::string& reportedName) {
    stop();
    if (!m_audio->exists(m_sound)) return Log::error("missing sound: " + m_sound);
    // In a browser, a sound whose part of the pack is still on its way is not heard.
    if (!m_audio->m_pack.arrived(AssetKind::Sound, m_sound)) return;
    m_playback = std::make_shared<Audio::Playback>();
    m_playback->device = &m_audio->m_device;
    // A copy, as what was played would otherwise stay resident in the pack's mapping.
    const Pack& pack = m_audio->m_pack;
    m_playback->voice = m_audio->m_device.start(pack.copy(pack.blob(AssetKind::Sound, m_sound)), m_volume, m_loop);
    m_playback->duration = m_audio->duration(m_sound);
    m_playback->loop = m_loop;
    m_audio->m_playbacks.push_back(m_playback);
    if (m_audio->onStarted) m_audio->onStarted(reportedName);
}

// Sends volume, loop and pause together, and keeps the playback's copies in step, because
// `Audio::update` goes by those. Without a running sound nothing happens, and the settings wait
// for the next `playAs`.
void AudioSource::adjust(bool paused) {
    if (!m_playback || m_playback->ended()) return;
    m_playback->loop = m_loop;
    m_playback->paused = paused;
    m_playback->device->adjust(m_playback->voice, m_volume, m_loop, paused);
}

void AudioSource::pause() {
    adjust(true);
}
void AudioSource::resume() {
    adjust(false);
}
void AudioSource::stop() {
    // The source is the lasting owner, so this runs the destructor of `Playback`, which stops the
    // voice.
    m_playback.reset();
}
bool AudioSource::playing() const {
    return m_playback && !m_playback->ended() && !m_playback->paused;
}
bool AudioSource::paused() const {
    return m_playback && !m_playback->ended() && m_playback->paused;
}

void AudioSource::setLoop(bool loop) {
    m_loop = loop;
    // Passing the present state on keeps a paused sound paused.
    adjust(paused());
}

void AudioSource::setVolume(float volume) {
    m_volume = std::clamp(volume, 0.f, 1.f);
    adjust(paused());
}

AudioEvent::AudioEvent(Audio& audio, std::string path) : m_path(std::move(path)), m_source(audio) {
    if (!audio.m_pack.has(AssetKind::AudioEvent, m_path) && !audio.exists(m_path)) {
        Log::error("missing audio event: " + m_path);
    }
}

void AudioEvent::start() {
    const Audio& audio = *m_source.m_audio;
    // In a browser, one whose part of the pack is still on its way is not heard.
    if (!audio.m_pack.arrived(AssetKind::AudioEvent, m_path)) return;
    const nlohmann::json event = audio.m_pack.meta(AssetKind::AudioEvent, m_path);
    if (event.is_null()) {
        m_source.setSound(m_path);
        // A key that is missing here too was already logged by the constructor, so `play` is not
        // left to log it at each start.
        if (audio.exists(m_path)) m_source.play();
        return;
    }

    stop();
    // The first variant whose conditions all hold wins. One without `when` always holds, so those
    // after it are never reached. Values are compared exactly.
    for (const nlohmann::json& variant : event.at("variants")) {
        const auto conditions = variant.value("when", std::map<std::string, float>());
        const auto holds = [&](const auto& condition) { return m_parameters[condition.first] == condition.second; };
        if (!ranges::all_of(conditions, holds)) continue;
        if (variant.at("sound") == "") return;  // silence
        m_source.setSound(variant.at("sound"));
        // Must come before `playAs`, which hands the loop setting to the device.
        m_source.setLoop(event.value("loop", false));
        return m_source.playAs(m_path);
    }
    if (!event.value("optional", false)) {
        Log::error("audio event " + m_path + " has no variant for " + nlohmann::json(m_parameters).dump());
    }
}

}  // namespace lumo
