/*
 * Turns declared sounds into levelled Opus data, and audio events into JSON records. For a sound,
 * make first writes a recipe, a text of what the sound is made from, and asks the cache for it;
 * only on a miss does render speak the line, play the tune, or run sox and mix. Mixes refer to
 * other sounds, so recipe and render both call themselves for the ingredients. The recipe comes
 * first because it also checks the keys and stops endless mixes, which render does not.
 */
#include "Sounds.h"

#include <nlohmann/json.hpp>

#include "Tune.h"
#include "Voice.h"

namespace lumo::bake {
namespace {

using Kind = Sound::Kind;

// Loudness in dB RMS.
constexpr double voiceLevel = -17;
constexpr double effectLevel = -23;
constexpr double backgroundLevel = -31;

constexpr double fastestPace = 1.3;
// The sound asked for is at depth 0, so ingredients may nest eight deep; a mix that contains
// itself fails at depth 9.
constexpr int deepestMix = 8;

std::string textOr(const Yaml& map, const char* key, const std::string& otherwise) {
    return map.find(key) ? map.at(key).text() : otherwise;
}

double numberOr(const Yaml& map, const char* key, double otherwise) {
    return map.find(key) ? map.at(key).number() : otherwise;
}

// A declared `loop` wins, even `loop: false` on music; without one, music loops and the rest does
// not.
bool loops(const Sound& sound) {
    return sound.source.find("loop") ? sound.source.at("loop").boolean() : sound.kind == Kind::Music;
}

void checkKeys(const Sound& sound) {
    const Yaml& source = sound.source;
    if (sound.kind == Kind::Voice) {
        source.allowOnly({"text", "key", "limit", "speaker", "level"});
        const Yaml& text = source.at("text");
        if (const std::string filler = fillerIn(text.text(), sound.id); !filler.empty())
            text.fail("line " + inQuotes(sound.id) + " is no real sentence: " + filler);
        return;
    }
    source.allowOnly({"sox", "notes", "abc", "mix", "instrument", "tempo", "key", "level", "loop"});
    int recipes = 0;
    // Counts the recipes present, so that none and two fail alike.
    for (const char* key : {"sox", "notes", "abc", "mix"}) recipes += source.find(key) != nullptr;
    if (recipes != 1) source.fail("a sound needs one of sox, notes, abc and mix");
}

int bitrateOf(const Sound& sound) {
    return sound.kind == Kind::Voice ? 32 : sound.kind == Kind::Effect ? 56 : 80;
}

}  // namespace

std::vector<Yaml> Sound::declaredKeys() const {
    std::vector<Yaml> keys;
    if (!source.find("key")) return keys;
    for (const Yaml* declared : source.at("key").each()) {
        Yaml& key = keys.emplace_back(*declared);
        // A key that ends in a slash is completed with the sentence, less its readings and closing
        // stop: "a/" with the text "Hello." gives "a/Hello". The change is made to a copy; the
        // source keeps the short form.
        if (!key.text().ends_with('/')) continue;
        key.scalar += trim(withoutReadings(source.at("text").text()));
        for (const std::string_view stop : {"。", "！", "？", ".", "!", "?"}) {
            if (key.scalar.ends_with(stop)) key.scalar.resize(key.scalar.size() - stop.size());
        }
    }
    return keys;
}

Sounds::Sounds(const Sources& sources, std::filesystem::path root, Cache& cache, Errors& errors)
    : root(std::move(root)), cache(cache) {
    static const std::map<std::string, Kind> kinds = {
        {"voice", Kind::Voice}, {"effects", Kind::Effect}, {"music", Kind::Music}};
    for (const auto& [section, folder, id, value, wanted] : sources.declarations) {
        if (!kinds.contains(section)) continue;
        Sound sound{kinds.at(section), folder, id.scalar, value, wanted};
        if (sound.kind == Kind::Voice && !value.isMap()) {
            // A line may be given as its bare text; it is wrapped as a map with `text`, so that
            // the other methods can count on a map.
            sound.source = {Yaml::Kind::Map, value.where, "", {}, {{Yaml::of("text", value.where), value}}};
        }
        // Sounds that are not wanted are still added, since a mix may name them, but their
        // mistakes go to a list that is dropped here.
        Errors elsewhere;
        (wanted ? errors : elsewhere).attempt(id.where, [&] { sounds.add(folder, id, std::move(sound)); });
    }
}

const Sounds::Made& Sounds::make(const Sound& sound) {
    return made.get(sound.key(), [&]() -> Made {
        try {
            // The cached bytes are the length, a newline and the Opus data, as in "2.5\n...". Only
            // the first newline divides them, as the data may hold that byte too.
            const std::string bytes = cache.get(recipe(sound), [&] {
                const Wave wave = render(sound);
                return formatNumber(wave.seconds()) + "\n" + wave.opus(bitrateOf(sound));
            });
            const size_t lineEnd = bytes.find('\n');
            return {parseNumber(bytes.substr(0, lineEnd)).value(), bytes.substr(lineEnd + 1)};
        } catch (const Error&) {
            // An Error passes unchanged; other exceptions are given the place of the sound's
            // source.
            throw;
        } catch (const std::exception& error) {
            sound.source.fail(error.what());
        }
    });
}

// Where this file exists, it is played in place of the synthesiser, and its bytes are part of the
// recipe.
std::filesystem::path Sounds::recording(const Sound& line) const {
    return root / line.folder / "voice" / (line.id + ".opus");
}

// All that the sound is made from.
std::string Sounds::recipe(const Sound& sound, int depth) const {
    if (depth > deepestMix) sound.source.fail("this mix contains itself");
    checkKeys(sound);
    // The constants above and the steps of render are no part of this text, so a change to them
    // alone leaves the recipe as it was. The kind goes in as a number, so reordering the enum
    // changes recipes.
    std::string text = "sound 1 " + std::to_string(static_cast<int>(sound.kind));
    // Lines said before 一 and 不 changed their tones are said again.
    if (sound.kind == Kind::Voice) text += "\nvoice 2";
    for (const auto& [key, value] : sound.source.entries) {
        // `key` does not alter the sound. `mix` goes in below as the time and the hashed recipe of
        // each ingredient, so a change deep inside a mix reaches its own recipe.
        if (key.scalar != "key" && key.scalar != "mix") text += "\n" + key.scalar + "=" + value.text();
    }
    if (const Yaml* abc = sound.source.find("abc")) text += readFile(findFile(root, *abc));
    if (sound.kind == Kind::Voice && std::filesystem::exists(recording(sound))) text += readFile(recording(sound));
    for (const auto& [part, at] : ingredients(sound))
        text += "\n@" + formatNumber(at) + hashOf(recipe(part, depth + 1));
    return text;
}

std::vector<Sounds::Ingredient> Sounds::ingredients(const Sound& sound) const {
    std::vector<Ingredient> all;
    if (!sound.source.find("mix")) return all;
    for (const Yaml* item : sound.source.at("mix").each()) {
        const size_t sign = item->text().find('@');
        // Without @ the ingredient starts at 0; "rain@2" looks up "rain" and starts it at 2
        // seconds.
        const auto at = sign == std::string::npos ? 0 : parseNumber(join(split(item->scalar.substr(sign + 1), " s")));
        if (!at || *at < 0) item->fail("expected seconds after @");
        all.push_back({find(Yaml::of(trim(item->scalar.substr(0, sign)), item->where)), *at});
    }
    return all;
}

Words Sounds::parts(const Sound& sound) const {
    Words keys;
    for (const auto& [part, at] : ingredients(sound)) keys.push_back(part.key());
    return keys;
}

Wave Sounds::render(const Sound& sound) const {
    const Yaml& source = sound.source;
    const int channels = sound.kind == Kind::Music ? 2 : 1;
    Wave wave{channels, {}};
    if (sound.kind == Kind::Voice) {
        wave = renderLine(sound);
    } else if (source.find("abc") || source.find("notes")) {
        wave = renderTune(sound);
    } else {
        if (const Yaml* sox = source.find("sox")) wave = Wave::fromSox("-n", split(sox->text()), channels);
        // Each ingredient is rendered in full, its own level included, which sets the balance; the
        // sum is then levelled as a whole.
        for (const auto& [part, at] : ingredients(sound)) wave.add(render(part), at);
        if (loops(sound)) {
            wave.crossFade();
        } else {
            wave.trimEnd();
        }
    }
    const bool isBackground = sound.kind == Kind::Music || loops(sound);
    // A looping effect counts as background. The declared level is added to the base: a voice with
    // level 3 ends at -14 dB.
    const double level = sound.kind == Kind::Voice ? voiceLevel : isBackground ? backgroundLevel : effectLevel;
    wave.level(level + numberOr(source, "level", 0));
    return wave;
}

Wave Sounds::renderLine(const Sound& line) const {
    const Yaml& source = line.source;
    const std::string& sentence = source.at("text").text();
    const auto sayAt = [&](double pace) {
        if (std::filesystem::exists(recording(line))) return playRecording(recording(line), pace);
        return speak(sentence, textOr(source, "speaker", "narrator"), pace);
    };
    // The check concerns the synthesiser alone, so recorded lines skip it.
    if (!std::filesystem::exists(recording(line))) {
        if (const std::string word = wordSaidTwice(sentence); !word.empty()) {
            source.at("text").fail("the synthesiser says " + word +
                                   " with a syllable too many; give its last character a reading");
        }
    }
    Wave wave = sayAt(1);
    const Yaml* limit = source.find("limit");
    // Hurries the line only as far as it must. With a limit of 2 s, a line of 2.2 s is said again
    // at 1.111; one of 3 s would need 1.515, so it gets 1.3 and fails if still too long. Each
    // round raises the pace by over 1 percent, so the loop ends.
    for (double pace = 1; limit && wave.seconds() > limit->positive(); wave = sayAt(pace)) {
        // Exact comparison works here, because std::min hands back fastestPace itself.
        if (pace == fastestPace) {
            limit->fail("line " + inQuotes(line.id) + " takes " + formatNumber(wave.seconds(), 2) +
                        " s even when hurried, over its limit of " + limit->scalar + " s");
        }
        constexpr double spare = 1.01;
        pace = std::min(fastestPace, pace * spare * wave.seconds() / limit->number());
    }
    return wave;
}

Wave Sounds::renderTune(const Sound& sound) const {
    const Yaml& source = sound.source;
    const int channels = sound.kind == Kind::Music ? 2 : 1;
    Tune tune;
    if (const Yaml* abc = source.find("abc")) {
        const SourceFile file{findFile(root, *abc), sound.folder};
        tune = playTune(readFile(file.path), &file, channels);
    } else {
        // Bare notes get the header of an ABC tune. The unit is an eighth, so at the default tempo
        // of 120 quarters a minute a plain note lasts 0.25 s.
        const Words lines = {"X:1",
                             "M:none",
                             "L:1/8",
                             "Q:1/4=" + formatNumber(numberOr(source, "tempo", 120), 0),
                             "K:C",
                             "%%MIDI program " + formatNumber(numberOr(source, "instrument", 0), 0),
                             source.at("notes").text()};
        tune = playTune(join(lines, "\n"), nullptr, channels);
    }
    if (loops(sound)) {
        tune.wave.foldAt(tune.seconds);
    } else {
        tune.wave.trimEnd();
    }
    // A member of a local variable is not moved by itself on return, hence the std::move.
    return std::move(tune.wave);
}

nlohmann::json Sounds::event(const Yaml& source) const {
    nlohmann::json record = {{"variants", nlohmann::json::array()}};
    Yaml choice = source;
    for (const std::string flag : {"loop", "optional"}) {
        record[flag] = source.find(flag) && source.at(flag).boolean();
        // The flags leave the copy, because addVariants accepts just one entry.
        std::erase_if(choice.entries, [&](const Yaml::Entry& entry) { return entry.name() == flag; });
    }
    addVariants(choice, nlohmann::json::object(), record["variants"]);
    return record;
}

// The first variant that fits is played, so `else` comes last.
void Sounds::addVariants(const Yaml& choice, const nlohmann::json& when, nlohmann::json& variants) const {
    // Walks down nested parameters, with `when` holding the values chosen so far. {speed: {1: a,
    // else: b}} gives a under {speed: 1}, then b under {}. A list stands for the values 0, 1 and
    // so on.
    if (!choice.isMap()) {
        // "none" becomes an empty sound key, not a missing variant.
        variants.push_back({{"when", when}, {"sound", choice.text() == "none" ? "" : find(choice).key()}});
        return;
    }
    if (choice.entries.size() != 1) choice.fail("an event takes either 'sound' or one parameter");
    const auto& [parameter, cases] = choice.entries.front();
    if (parameter.scalar == "sound") return addVariants(cases, when, variants);
    if (cases.isScalar()) parameter.fail("unknown key " + inQuotes(parameter.scalar));
    const auto addCase = [&](double value, const Yaml& inner) {
        nlohmann::json narrower = when;
        narrower[parameter.scalar] = value;
        addVariants(inner, narrower, variants);
    };
    for (size_t i = 0; i < cases.items.size(); ++i) addCase(double(i), cases.items[i]);
    for (const auto& [value, inner] : cases.entries) {
        if (value.scalar != "else") addCase(value.number(), inner);
    }
    if (const Yaml* otherwise = cases.find("else")) addVariants(*otherwise, when, variants);
}

}  // namespace lumo::bake
