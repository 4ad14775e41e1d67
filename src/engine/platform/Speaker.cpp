#include "engine/platform/Speaker.h"

#include <SDL.h>
#include <opusfile.h>

#include <algorithm>
#include <array>
#include <map>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr int kOpusRate = 48'000;
constexpr int kChannels = 2;
#ifdef __EMSCRIPTEN__
// A browser mixes on the page's own thread, between frames, so that a slow frame must not empty the buffer.
constexpr int kBufferFrames = 4096;
#else
constexpr int kBufferFrames = 1024;
#endif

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
        for (auto stream = self.m_streams.begin(); stream != self.m_streams.end();) {
            stream = stream->second.addTo(mix) ? std::next(stream) : self.m_streams.erase(stream);
        }
        for (float& sample : mix) sample = std::clamp(sample, -1.f, 1.f);
    }

    SDL_AudioDeviceID m_device = 0;
    std::mutex m_mutex;
    std::map<Voice, Stream> m_streams;
    Voice m_lastVoice = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> openSpeaker() {
    auto speaker = std::make_unique<Speaker>();
    if (speaker->isOpen()) return speaker;
    Log::warning(std::string("no audio device, so the app is silent: ") + SDL_GetError());
    return std::make_unique<AudioDevice>();
}

}  // namespace lumo
