#include "engine/platform/Speaker.h"

#include <SDL.h>
#include <opusfile.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace lumo {
namespace {

#ifdef __EMSCRIPTEN__
// For the page's tests: how many sounds that do not loop the last buffer mixed.
EM_JS(void, showMixed, (int sounds), { Module.lumo.soundsMixed = sounds; });
#else
void showMixed(int) {}
#endif

constexpr int kOpusRate = 48'000;
constexpr int kChannels = 2;
#ifdef __EMSCRIPTEN__
// A browser mixes on the page's own thread, between frames, so that a slow frame must not empty the buffer.
constexpr int kBufferFrames = 4096;
#else
constexpr int kBufferFrames = 1024;
#endif
/// Longer than any wait for the next buffer: the device was stopped meanwhile.
constexpr std::chrono::milliseconds kDeviceSilence{500};

/// One sound, decoded bit by bit on the audio thread, so that music costs neither memory nor a frame.
struct Stream {
    /// Adds its next samples to `mix`; false once it has ended.
    bool addTo(std::span<float> mix) {
        std::array<float, kBufferFrames * kChannels> samples;
        bool justRewound = false;
        while (!paused && !mix.empty()) {
            const int wanted = static_cast<int>(std::min(mix.size(), samples.size()));
            const int count = op_read_float_stereo(file.get(), samples.data(), wanted) * kChannels;
            if (count <= 0 && (!loop || justRewound || op_raw_seek(file.get(), 0) != 0)) return false;
            justRewound = count <= 0;
            if (justRewound) continue;
            for (int i = 0; i < count; ++i) mix[i] += samples[i] * volume;
            mix = mix.subspan(count);
        }
        return true;
    }

    /// What `file` reads.
    std::vector<std::uint8_t> bytes;
    std::unique_ptr<OggOpusFile, decltype(&op_free)> file{nullptr, op_free};
    float volume;
    bool loop;
    bool paused = false;
    /// Whether anything of it has been mixed.
    bool heard = false;
};

class Speaker : public AudioDevice {
public:
    Speaker() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
        const SDL_AudioSpec format{.freq = kOpusRate,
                                   .format = AUDIO_F32SYS,
                                   .channels = kChannels,
                                   .samples = kBufferFrames,
                                   .callback = &Speaker::fill,
                                   .userdata = this};
        m_device = SDL_OpenAudioDevice(nullptr, SDL_FALSE, &format, nullptr, 0);
        if (m_device) SDL_PauseAudioDevice(m_device, SDL_FALSE);
    }

    ~Speaker() override {
        if (m_device) SDL_CloseAudioDevice(m_device);
        if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool isOpen() const { return m_device != 0; }

    Voice start(std::vector<std::uint8_t> oggOpus, float volume, bool loop) override {
        Stream stream{.bytes = std::move(oggOpus), .volume = volume, .loop = loop};
        // The bytes stay where they are as the stream moves.
        stream.file.reset(op_open_memory(stream.bytes.data(), stream.bytes.size(), nullptr));
        if (!stream.file) {
            Log::error("a sound cannot be decoded");
            return 0;
        }
        const std::lock_guard lock(m_mutex);
        m_streams.emplace(++m_lastVoice, std::move(stream));
        return m_lastVoice;
    }

    void adjust(Voice voice, float volume, bool loop, bool paused) override {
        const std::lock_guard lock(m_mutex);
        const auto found = m_streams.find(voice);
        if (found == m_streams.end()) return;
        found->second.volume = volume;
        found->second.loop = loop;
        found->second.paused = paused;
    }

    void stop(Voice voice, bool playOut) override {
        const std::lock_guard lock(m_mutex);
        if (!playOut) m_streams.erase(voice);
    }

    void stopAll() override {
        const std::lock_guard lock(m_mutex);
        m_streams.clear();
    }

private:
    static void fill(void* speaker, Uint8* bytes, int size) {
        auto& self = *static_cast<Speaker*>(speaker);
        const std::span mix(reinterpret_cast<float*>(bytes), size / sizeof(float));
        ranges::fill(mix, 0.f);
        const std::lock_guard lock(self.m_mutex);
        const auto now = std::chrono::steady_clock::now();
        if (now - std::exchange(self.m_lastFill, now) > kDeviceSilence) self.dropHeldBack();
        int sounds = 0;
        for (auto stream = self.m_streams.begin(); stream != self.m_streams.end();) {
            Stream& playing = stream->second;
            sounds += !playing.loop && !playing.paused;
            playing.heard = playing.heard || !playing.paused;
            stream = playing.addTo(mix) ? std::next(stream) : self.m_streams.erase(stream);
        }
        showMixed(sounds);
        for (float& sample : mix) sample = std::clamp(sample, -1.f, 1.f);
    }

    /// A browser holds all sound back until the first touch, and while its page is hidden; what the app began
    /// meanwhile would come in all at once. The loops and the newest of the other sounds are heard, from their
    /// beginnings, and the rest are dropped.
    void dropHeldBack() {
        const auto waiting = [](const Stream& stream) { return !stream.heard && !stream.loop && !stream.paused; };
        const auto newest = std::find_if(m_streams.rbegin(), m_streams.rend(),
                                         [&](const auto& entry) { return waiting(entry.second); });
        const Voice kept = newest == m_streams.rend() ? 0 : newest->first;
        std::erase_if(m_streams, [&](const auto& entry) { return waiting(entry.second) && entry.first != kept; });
    }

    SDL_AudioDeviceID m_device = 0;
    std::mutex m_mutex;
    std::map<Voice, Stream> m_streams;
    Voice m_lastVoice = 0;
    std::chrono::steady_clock::time_point m_lastFill = std::chrono::steady_clock::now();
};

}  // namespace

std::unique_ptr<AudioDevice> openSpeaker() {
    auto speaker = std::make_unique<Speaker>();
    if (speaker->isOpen()) return speaker;
    Log::warning(std::string("no audio device, so the app is silent: ") + SDL_GetError());
    return std::make_unique<AudioDevice>();
}

}  // namespace lumo
