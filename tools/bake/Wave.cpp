/*
 * Loads, edits, mixes and encodes sound held as interleaved float samples, leaving decoding,
 * effects and Opus encoding to the sox and opusenc programs by way of temporary files. Times in
 * seconds become sample indexes through one helper that lands on frame boundaries, which keeps the
 * channels in step. Trimming and levelling measure against the current peak, so the order of edits
 * affects the result.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <numeric>

#include "Cache.h"
#include "Process.h"

namespace lumo::bake {
namespace {

constexpr double peakCeiling = -1.5;  // dB
constexpr double silence = -50;       // dB below the peak

// Turns decibels into a factor for samples: -20 gives 0.1, and the ceiling of -1.5 gives about
// 0.84.
double amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace

Wave Wave::fromSox(const std::string& input, const Words& effects, int channels) {
    const TempDirectory temp;
    Words command = {"sox", "-R", "-V1", input, "-t", "f32", "-r", std::to_string(rate), temp / "out"};
    command.insert(command.end(), effects.begin(), effects.end());
    // A recipe that never ends must not fill the disk.
    command.insert(command.end(), {"channels", std::to_string(channels), "trim", "0", "600"});
    run(command);
    const std::string bytes = readFile(temp / "out");
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    if (!bytes.empty()) std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    if (wave.peak() == 0) throw std::runtime_error("this sound is silent");
    return wave;
}

// Rounds to a whole frame before multiplying by the channels, so the index is that of a frame's
// first sample: .02 s in stereo is frame 960, index 1920.
size_t Wave::sampleAt(double time) const {
    return static_cast<size_t>(std::llround(time * rate)) * channels;
}

float Wave::peak() const {
    float highest = 0;
    for (const float sample : samples) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Wave::level(double decibels) {
    constexpr double window = .05;
    constexpr double gate = -20;  // dB below the loudest window
    if (peak() == 0) throw std::runtime_error("this sound is silent");
    // Rounds up, so a last, partly filled window has a place too. An empty wave would underflow
    // here, but its peak of 0 has already thrown.
    std::vector<double> powers((samples.size() - 1) / sampleAt(window) + 1);
    for (size_t i = 0; i < samples.size(); ++i) powers[i / sampleAt(window)] += samples[i] * samples[i];
    // Powers go with the square of amplitude, so -20 dB keeps windows with at least a hundredth of
    // the loudest one's power. Pauses therefore don't pull the average down.
    const double faintest = std::ranges::max(powers) * std::pow(amplitude(gate), 2);
    std::erase_if(powers, [&](double power) { return power < faintest; });
    const double sum = std::accumulate(powers.begin(), powers.end(), 0.0);
    const double rms = std::sqrt(sum / double(powers.size() * sampleAt(window)));
    // The smaller gain wins: for a target of -20 dB, an RMS of .05 asks for 2, but a peak of .5
    // allows only about 1.68.
    const double gain = std::min(amplitude(decibels) / rms, amplitude(peakCeiling) / peak());
    for (float& sample : samples) sample = static_cast<float>(sample * gain);
}

void Wave::trimStart() {
    constexpr double lead = .02;
    const double faintest = peak() * amplitude(silence);
    const size_t first =
        std::ranges::find_if(samples, [&](float s) { return std::abs(s) > faintest; }) - samples.begin();
    // Goes back to the start of the frame, then keeps up to 20 ms before it. In mono, a first loud
    // sample at 5000 cuts 4040; one at 500 cuts nothing, as the minimum stops the subtraction from
    // going below 0.
    const size_t cut = first / channels * channels - std::min(first / channels * channels, sampleAt(lead));
    samples.erase(samples.begin(), samples.begin() + static_cast<std::ptrdiff_t>(cut));
}

void Wave::trimEnd() {
    constexpr double fade = .005;
    const double faintest = peak() * amplitude(silence);
    while (!samples.empty() && std::abs(samples.back()) <= faintest) samples.pop_back();
    // Samples were dropped one by one, which can split a frame; this fills it up again with zeros,
    // so 7 stereo samples become 8.
    samples.resize((samples.size() + channels - 1) / channels * channels);
    const size_t count = std::min(samples.size() / 2, sampleAt(fade));
    for (size_t i = 0; i < count; ++i) samples[samples.size() - 1 - i] *= float(i) / float(count);
}

void Wave::add(const Wave& other, double at) {
    const size_t start = sampleAt(at);
    const size_t frames = other.samples.size() / other.channels;
    samples.resize(std::max(samples.size(), start + frames * channels));
    for (size_t i = 0; i < frames * channels; ++i) {
        // The last remainder maps channels: a mono sound goes equally into both sides of a stereo
        // one.
        samples[start + i] += other.samples[i / channels * other.channels + i % channels % other.channels];
    }
}

void Wave::crossFade() {
    constexpr double longestFade = .5;
    const size_t count = sampleAt(std::min(longestFade, seconds() / 4));
    const size_t end = samples.size() - count;
    for (size_t i = 0; i < count; ++i) {
        const double angle = std::numbers::pi / 2 * double(i) / double(count);
        // Sine and cosine squared add up to 1, which keeps the power steady. The first sample is
        // wholly the one that followed the new end, so the loop joins without a jump.
        samples[i] = static_cast<float>(samples[i] * std::sin(angle) + samples[end + i] * std::cos(angle));
    }
    samples.resize(end);
}

void Wave::foldAt(double time) {
    const size_t end = sampleAt(time);
    if (end == 0) return;
    // The remainder lets a tail longer than the loop wrap round more than once: with an end of 10,
    // sample 23 is added to sample 3. A wave shorter than the loop is padded with silence below.
    for (size_t i = end; i < samples.size(); ++i) samples[i % end] += samples[i];
    samples.resize(end);
}

std::string Wave::opus(int kilobitsPerSecond) const {
    std::vector<int16_t> pcm;
    for (const float sample : samples) pcm.push_back(static_cast<int16_t>(std::lround(sample * INT16_MAX)));
    const TempDirectory temp;
    writeFile(temp / "in", {reinterpret_cast<const char*>(pcm.data()), pcm.size() * sizeof(int16_t)});
    // The fixed serial number replaces the random one that opusenc would choose, which would make
    // equal sounds differ in their bytes.
    run({"opusenc", "--quiet", "--serial", "1", "--padding", "0", "--bitrate", std::to_string(kilobitsPerSecond),
         "--raw", "--raw-rate", std::to_string(rate), "--raw-chan", std::to_string(channels), temp / "in",
         temp / "out"});
    return readFile(temp / "out");
}

}  // namespace lumo::bake
