/*
 * Turns one line of text into a call on the harness, and the outcome into one line of JSON. The
 * first word picks a handler from a table, and the handler takes its values from the rest of the
 * same stream, so the order of its reads is the order of the words. Failures travel as exceptions
 * to a single catch that makes them an error answer. A request for the state bypasses the table,
 * since it answers with data, and it empties what the harness has gathered.
 */
#include "drive/Commands.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

#include "core/app/GameApp.h"
#include "core/window/WaitWnd.h"
#include "drive/Monkey.h"
#include "engine/Engine.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

using Json = nlohmann::ordered_json;

/// The words after a command's name.
class Arguments {
public:
    explicit Arguments(std::istream& words) : m_words(words) {}

    template <class T>
    T number() {
        T value{};
        if (!(m_words >> value)) throw std::runtime_error("expected a number");
        return value;
    }

    // Braces evaluate from left to right, so x is read before y; as arguments of a plain call the
    // two reads could swap.
    Vec2 point() { return {number<float>(), number<float>()}; }

    float seconds() {
        const auto value = number<float>();
        if (value < 0) throw std::runtime_error("a time cannot be negative");
        return value;
    }

    std::vector<std::string> words() {
        std::vector<std::string> all;
        for (std::string word; m_words >> word;) all.push_back(word);
        return all;
    }

    // Takes the line's remainder with its inner spaces, so a path or text may hold several words.
    // Spaces at the end stay too.
    std::string rest() {
        std::string text;
        if (!std::getline(m_words >> std::ws, text)) throw std::runtime_error("expected a text");
        return text;
    }

private:
    std::istream& m_words;
};

Json toJson(Vec2 point) {
    return {std::lround(point.x), std::lround(point.y)};
}

// Reading the state consumes it: sounds and errors are moved out and the log is cleared, so the
// next answer holds just what came since this one.
Json state(Harness& harness) {
    Json targets = Json::array();
    for (const Target& target : harness.targets()) {
        targets.push_back({{"path", target.path},
                           {"at", toJson(target.at)},
                           {"size", toJson(target.box.size())},
                           {"drag", target.drag}});
    }
    const Probe::State app = harness.app();
    const auto hand = harness.hand();
    harness.log.clear();
    // Time is rounded to milliseconds: 100 frames are 1.6666... seconds and give 1.667.
    return {{"time", std::round(harness.time() * 1000) / 1000},
            {"scene", harness.inGameScene() ? "game" : "main"},
            {"page", app.page},
            {"level", app.level},
            {"input", harness.inputOn()},
            {"windows", app.windows},
            {"hand", hand ? toJson(*hand) : Json()},
            {"targets", targets},
            {"sounds", std::exchange(harness.sounds, {})},
            {"errors", std::exchange(harness.errors, {})},
            {"quit", harness.platform().system().quitRequested()}};
}

InputEvent::Key keyNamed(const std::string& name) {
    if (name == "space") return InputEvent::Key::Space;
    if (name == "backspace") return InputEvent::Key::Backspace;
    if (name == "return") return InputEvent::Key::Return;
    throw std::runtime_error("unknown key: " + name);
}

void drag(Harness& harness, Arguments& arguments) {
    // The points go into locals because the order in which a call's arguments are evaluated is not
    // fixed; the call below is left with a single read.
    const Vec2 from = arguments.point();
    const Vec2 to = arguments.point();
    harness.drag(from, to, arguments.seconds());
}

void book(Harness& harness, Arguments& arguments) {
    const int level = arguments.number<int>();
    harness.book(level, arguments.number<int>());
}

void monkey(Harness& harness, Arguments& arguments) {
    // The fraction is dropped after the sum: a seed of 7 at 12.9 seconds gives 19.
    const auto seed = static_cast<unsigned>(harness.platform().seed() + harness.time());
    // Must be read before the options are filled, as `words()` there takes everything left on the
    // line.
    const float seconds = arguments.seconds();
    MonkeyOptions options{
        .seed = seed, .avoid = arguments.words(), .typing = 0.02f, .restarts = 0.001f, .followHand = 0.3f};
    const std::string problem = Monkey(harness, std::move(options)).run(seconds);
    if (!problem.empty()) throw std::runtime_error(problem);
}

/// The wait picture, as for a page whose files come in evenly over that many seconds of app time.
void waitWindow(Harness& harness, Arguments& arguments) {
    const double seconds = arguments.seconds();
    const double start = Time::now();
    // Captures by value, since the closures outlive this function.
    const auto progress = [start, seconds] {
        // Four seconds asked and one gone by gives 0.25. Zero seconds counts as complete at once,
        // without a division by zero.
        return seconds > 0 ? static_cast<float>(std::min(1.0, (Time::now() - start) / seconds)) : 1.f;
    };
    openWaitWnd(
        GameApp::getInstance(), progress, [progress] { return progress() >= 1; }, [] {});
    harness.frame();
}

/// Where the pack arrives in parts: a part by its name or number, or all that are missing.
void arrive(Harness& harness, Arguments& arguments) {
    const std::string what = arguments.rest();
    if (!harness.parts()) throw std::runtime_error("the pack is not held back in parts (--parts held)");
    const auto& all = harness.parts()->all();
    const auto named = ranges::find(all, what, &PackParts::Part::name);
    // "all" comes first, then names, then numbers, so a part whose name is a number is found by
    // that name and not by its index.
    if (what == "all") {
        harness.arrive(-1);
    } else if (named != all.end()) {
        harness.arrive(static_cast<int>(named - all.begin()));
    } else {
        std::size_t used = 0;
        const int number = std::stoi(what, &used);
        // `used` catches trailing characters: "2x" converts to 2 but uses one of two characters.
        // Negative numbers are refused because `Harness::arrive` takes them to mean every part.
        // Text without a number already throws in `std::stoi`.
        if (used != what.size() || number < 0 || number >= std::ssize(all)) throw std::runtime_error("no part " + what);
        harness.arrive(number);
    }
}

// The lambdas capture nothing, so they convert to plain function pointers. `press` passes a string
// and so reaches the `tap` that waits for a target, while `tap` passes a point.
const std::map<std::string, void (*)(Harness&, Arguments&)> kCommands{
    {"wait", [](Harness& h, Arguments& a) { h.wait(a.seconds()); }},
    {"down", [](Harness& h, Arguments& a) { h.down(a.point()); }},
    {"move", [](Harness& h, Arguments& a) { h.move(a.point()); }},
    {"up", [](Harness& h, Arguments&) { h.up(); }},
    {"tap", [](Harness& h, Arguments& a) { h.tap(a.point()); }},
    {"press", [](Harness& h, Arguments& a) { h.tap(a.rest()); }},
    {"ready", [](Harness& h, Arguments&) { h.waitForInput(); }},
    {"drag", drag},
    {"type", [](Harness& h, Arguments& a) { h.type(a.rest()); }},
    {"key", [](Harness& h, Arguments& a) { h.key(keyNamed(a.rest())); }},
    {"host", [](Harness& h, Arguments& a) { h.host(a.rest()); }},
    {"page", [](Harness& h, Arguments& a) { h.page(a.number<int>()); }},
    {"book", book},
    {"shot", [](Harness& h, Arguments& a) { h.shot(a.rest()); }},
    {"restart", [](Harness& h, Arguments&) { h.restart(); }},
    {"monkey", monkey},
    {"wait-window", waitWindow},
    {"arrive", arrive},
};

Json answer(Harness& harness, const std::string& line) {
    std::istringstream words(line);
    std::string name;
    words >> name;
    try {
        if (name == "state") return state(harness);
        const auto command = kCommands.find(name);
        // An empty line ends here too, with an empty name.
        if (command == kCommands.end()) throw std::runtime_error("unknown command: " + name);
        Arguments arguments(words);
        command->second(harness, arguments);
        return {{"ok", true}};
    } catch (const std::exception& failure) {
        return {{"ok", false}, {"error", failure.what()}};
    }
}

}  // namespace

std::string runCommand(Harness& harness, const std::string& line) {
    // An indent of -1 keeps the answer on one line, and line breaks inside an error text are
    // escaped. Bytes that are not UTF-8 are replaced, since `dump` would otherwise throw, here
    // outside the catch in `answer`.
    return answer(harness, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace lumo
