#include "Voice.h"

#include <cmath>
#include <map>
#include <set>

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

// The sentence one UTF-8 character to an element.
Words charactersOf(const std::string& text) {
    Words characters;
    for (size_t at = 0; at < text.size();) {
        size_t end = at + 1;
        while (end < text.size() && (text[end] & 0xc0) == 0x80) ++end;
        characters.push_back(text.substr(at, end - at));
        at = end;
    }
    return characters;
}

bool isHan(const std::string& character) {
    // U+3400 to U+9FFF take three bytes, from E3 90 80 to E9 BF BF.
    const auto lead = static_cast<unsigned char>(character[0]);
    return character.size() == 3 && lead >= 0xe3 && lead <= 0xe9 &&
           (lead > 0xe3 || static_cast<unsigned char>(character[1]) >= 0x90);
}

bool isStop(const std::string& character) {
    static const std::set<std::string> stops = {"，", "。", "！", "？", "、", "；", "：", "…", "—", "～", "·",  "“",
                                                "”",  ",",  ".",  "!",  "?",  ";",  ":",  "~", "-", " ",  "\"", "'"};
    return stops.contains(character);
}

std::string lowered(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string fillerIn(const std::string& sentence, const std::string& id) {
    const Words characters = charactersOf(withoutReadings(sentence));
    std::string words;
    size_t han = 0;
    for (const std::string& character : characters) {
        if (!isStop(character)) words += character;
        han += isHan(character);
    }
    if (words.empty()) return "it is empty";
    if (han == 0) return lowered(words) == lowered(id) ? "it says its own id" : "it has no Chinese in it";
    for (const char* word : {"todo", "fixme", "tbd", "xxx", "lorem", "ipsum", "placeholder"}) {
        if (contains(lowered(words), word)) return "it holds '" + std::string(word) + "'";
    }
    // Words that mark a stand-in when they are most of a short line, and phrases that do so anywhere.
    for (const char* word : {"测试", "占位", "待定", "待补", "文案", "示例", "样例", "此处", "某某"}) {
        if (han <= 4 && contains(words, word)) return "it is a stand-in ('" + std::string(word) + "')";
    }
    for (const char* phrase : {"这是一段", "此处输入", "请输入", "天地玄黄", "宇宙洪荒", "永和九年"}) {
        if (contains(words, phrase)) return "it is a stand-in ('" + std::string(phrase) + "')";
    }
    for (size_t i = 0; i + 1 < characters.size(); ++i) {
        const std::string& c = characters[i];
        if (isStop(c) && c != " " && c != "…" && c != "—" && c == characters[i + 1]) return "it repeats '" + c + "'";
    }
    // Filler text repeats itself: a character four times running, or a few characters three times.
    const Words letters = charactersOf(words);
    for (size_t length = 1; length <= 4; ++length) {
        const size_t times = length == 1 ? 4 : 3;
        for (size_t at = 0; at + length * times <= letters.size(); ++at) {
            bool repeats = true;
            for (size_t k = length; k < length * times && repeats; ++k)
                repeats = letters[at + k] == letters[at + k % length];
            if (repeats) return "it repeats '" + join({letters.begin() + at, letters.begin() + at + length}, "") + "'";
        }
    }
    return "";
}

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
