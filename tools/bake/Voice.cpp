#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>
#include <set>
#include <vector>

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
constexpr std::string_view digits = "0123456789";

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

size_t characterLength(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    return lead < 0x80 ? 1 : lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : 2;
}

std::string characterAt(const std::string& text, size_t at) {
    return at < text.size() ? text.substr(at, characterLength(text, at)) : "";
}

std::string characterBefore(const std::string& text, size_t at) {
    size_t start = at;
    while (start > 0 && (text[--start] & 0xc0) == 0x80) {
    }
    return text.substr(start, at - start);
}

const std::string kOne = "一";
const std::string kNot = "不";

bool isNumeral(const std::string& character) {
    static const std::vector<std::string> numerals = {"零", "一", "二", "三", "四", "五", "六",
                                                      "七", "八", "九", "十", "百", "千", "万"};
    return !character.empty() && (isDigit(character[0]) || std::ranges::count(numerals, character));
}

int toneAt(const std::string& sentence, size_t at, const ToneOf& toneOf);

// 一 keeps its own tone in counting and ordinals, at the end of a phrase, between a doubled verb (看一看) and after
// the few characters that make a word with it (唯一, 统一, 独一无二); before a fourth or light tone it takes the
// second, before any other the fourth.
int toneOfOne(const std::string& sentence, size_t at, const ToneOf& toneOf) {
    static const std::vector<std::string> keepsTone = {"第", "唯", "统", "独", "万"};
    const std::string before = characterBefore(sentence, at);
    const std::string after = characterAt(sentence, at + kOne.size());
    if (isNumeral(before) || isNumeral(after) || after == before || std::ranges::count(keepsTone, before)) return 1;
    const int next = toneAt(sentence, at + kOne.size(), toneOf);
    if (next == 0) return 1;
    return next >= 4 ? 2 : 4;
}

// The tone of the syllable that starts at `at`: its reading's, that of 一 as it changes, or the synthesiser's.
int toneAt(const std::string& sentence, size_t at, const ToneOf& toneOf) {
    if (at >= sentence.size()) return 0;
    const size_t length = characterLength(sentence, at);
    if (const size_t reading = readingAt(sentence, at + length)) return sentence[at + length + reading - 2] - '0';
    const std::string character = sentence.substr(at, length);
    if (character == kOne) return toneOfOne(sentence, at, toneOf);
    return length == 3 ? toneOf(character) : 0;
}

// What the synthesiser is to say for a 一 or 不 at `at` whose tone changes, or nothing.
std::string changedTone(const std::string& sentence, size_t at, const ToneOf& toneOf) {
    const bool isOne = sentence.compare(at, kOne.size(), kOne) == 0;
    const bool isNot = sentence.compare(at, kNot.size(), kNot) == 0;
    if ((!isOne && !isNot) || readingAt(sentence, at + kOne.size())) return "";
    if (isOne) {
        const int tone = toneOfOne(sentence, at, toneOf);
        return tone == 1 ? "" : "yi" + std::to_string(tone);
    }
    return toneAt(sentence, at + kNot.size(), toneOf) == 4 ? "bu2" : "";
}

void dropLastCharacter(std::string& text) {
    while (!text.empty() && (text.back() & 0xc0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// The parts of a text for the synthesiser that it says as one syllable each: Chinese characters, and each word of
// Latin letters or digits (a reading or a spelt letter; a number may take more than one).
Words syllablesWritten(const std::string& text) {
    static constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    Words parts;
    for (size_t at = 0; at < text.size();) {
        const size_t length = characterLength(text, at);
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]) & 0x3f; };
        const unsigned point = length == 3 ? (byte(0) & 0x0f) << 12 | byte(1) << 6 | byte(2) : 0;
        if (point >= 0x4e00 && point < 0xa000) {
            parts.push_back(text.substr(at, length));
        } else if (letters.find(text[at]) != std::string_view::npos) {
            const size_t end = std::min(text.size(), text.find_first_not_of(letters, at));
            parts.push_back(text.substr(at, end - at));
            at = end;
            continue;
        }
        at += length;
    }
    return parts;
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

int synthesiserTone(const std::string& character) {
    static std::mutex mutex;
    static std::map<std::string, int> known;
    const std::lock_guard lock(mutex);
    if (const auto found = known.find(character); found != known.end()) return found->second;
    // The phonemes end in the pitch contour: 55, 35, 214 or 51, and 11 for a light syllable.
    const std::string phonemes = run({"espeak-ng", "-v", "cmn-latn-pinyin", "-q", "-x", character});
    const size_t start = phonemes.find_first_of("0123456789");
    const std::string contour = start == std::string::npos
                                    ? ""
                                    : phonemes.substr(start, phonemes.find_first_not_of("0123456789", start) - start);
    static const std::map<std::string, int> tones = {{"55", 1}, {"35", 2}, {"214", 3}, {"21", 3}, {"51", 4}};
    const auto tone = tones.find(contour);
    return known[character] = contour.empty() ? 0 : tone == tones.end() ? 5 : tone->second;
}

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

std::string forSynthesiser(const std::string& sentence, const ToneOf& toneOf) {
    std::string text;
    for (size_t at = 0; at < sentence.size(); ++at) {
        const char c = sentence[at];
        if (const size_t reading = readingAt(sentence, at)) {
            dropLastCharacter(text);
            text += " " + replaceAll(sentence.substr(at + 1, reading - 2), "ü", "v") + " ";
            at += reading - 1;
        } else if (const std::string changed = changedTone(sentence, at, toneOf); !changed.empty()) {
            text += " " + changed + " ";
            at += kOne.size() - 1;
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

std::string wordSaidTwice(const std::string& sentence) {
    const std::string text = forSynthesiser(sentence);
    const TempDirectory temp;
    writeFile(temp / "line", text);
    // Each syllable said ends in "_|" and holds its pitch contour in digits; one with two contours is two syllables,
    // and the character after it is said again.
    const Words said =
        split(replaceAll(run({"espeak-ng", "-v", "cmn-latn-pinyin", "-q", "-x", "-f", temp / "line"}), "_|", " "));
    const auto isTwo = [](const std::string& syllable) {
        const size_t between = syllable.find_first_not_of(digits, syllable.find_first_of(digits));
        return between != std::string::npos && syllable.find_first_of(digits, between) != std::string::npos;
    };
    const auto two = std::ranges::find_if(said, isTwo);
    if (two == said.end()) return "";
    const Words written = syllablesWritten(text);
    const auto at = static_cast<size_t>(two - said.begin());
    return written.size() == said.size() && at + 1 < written.size() ? inQuotes(written[at] + written[at + 1])
                                                                    : "the syllable " + *two;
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
