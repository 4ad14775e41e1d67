#include "Voice.h"

#include <cmath>
#include <map>

#include "Cache.h"
#include "Process.h"

namespace lumo::bake {
namespace {

struct Speaker {
    std::string variant;
    int pitch;
    int wordsPerMinute;
};

const std::map<std::string, Speaker> speakers = {
    {"narrator", {"f2", 52, 150}}, {"mascot", {"f4", 68, 155}}, {"child", {"f3", 78, 155}}, {"deep", {"m3", 32, 145}}};

// Less rumble and buzz, more body, and an even loudness.
const Words warmth = split(
    "gain -8 rate 48000 highpass 90 equalizer 280 1q 2.5 equalizer 3400 1.2q -2.5 lowpass 7500 "
    "compand .005,.08 6:-70,-70,-30,-26,-10,-14,0,-10 0 -90 .005");

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c));
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The length of a reading such as "(zhang3)" that starts at `at`, or 0.
size_t readingAt(const std::string& text, size_t at) {
    if (text[at] != '(') return 0;
    const size_t tone = text.find_first_not_of("abcdefghijklmnopqrstuvwxyzü", at + 1);
    const bool fits = tone > at + 1 && tone < text.size() - 1 && isDigit(text[tone]) && text[tone + 1] == ')';
    return fits ? tone + 2 - at : 0;
}

void dropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

Wave trimmed(Wave wave) {
    wave.trimStart();
    wave.trimEnd();
    return wave;
}

}  // namespace

std::string withoutReadings(const std::string& sentence) {
    std::string text;
    for (size_t at = 0; at < sentence.size();) {
        const size_t reading = readingAt(sentence, at);
        if (reading == 0) text += sentence[at];
        at += std::max<size_t>(reading, 1);
    }
    return text;
}

std::string forSynthesiser(const std::string& sentence) {
    std::string text;
    for (size_t at = 0; at < sentence.size(); ++at) {
        const char c = sentence[at];
        if (const size_t reading = readingAt(sentence, at)) {
            dropLastCharacter(text);
            text += " " + replaceAll(sentence.substr(at + 1, reading - 2), "ü", "v") + " ";
            at += reading - 1;
        } else if (isLetter(c)) {
            text += {' ', static_cast<char>(std::toupper(c)), ' '};
        } else if (c == '.' && at > 0 && isDigit(sentence[at - 1]) && isDigit(sentence[at + 1])) {
            text += "点";
        } else {
            text += c;
        }
    }
    return text;
}

Wave speak(const std::string& sentence, const std::string& speaker, double pace) {
    const auto found = speakers.find(speaker);
    if (found == speakers.end()) throw std::runtime_error("unknown speaker " + inQuotes(speaker));
    const auto& [variant, pitch, wordsPerMinute] = found->second;
    const TempDirectory temp;
    writeFile(temp / "line", forSynthesiser(sentence));
    run({"espeak-ng", "-v", "cmn-latn-pinyin+" + variant, "-b", "1", "-a", "70", "-p", std::to_string(pitch), "-s",
         std::to_string(std::lround(wordsPerMinute * pace)), "-f", temp / "line", "-w", temp / "line.wav"});
    return trimmed(Wave::fromSox(temp / "line.wav", warmth));
}

Wave playRecording(const std::string& file, double pace) {
    const TempDirectory temp;
    run({"opusdec", "--quiet", "--no-dither", "--rate", std::to_string(Wave::rate), file, temp / "line.wav"});
    return trimmed(Wave::fromSox(temp / "line.wav", pace == 1 ? Words{} : Words{"tempo", "-s", formatNumber(pace)}));
}

}  // namespace lumo::bake
