/*
 * Runs the app frame by frame on a virtual clock and feeds it input. Each input event is injected
 * and followed by one frame, and waits are counted in frames, so app time moves only through
 * `frame()`. Log lines, errors and started sounds pile up in public lists until a caller clears
 * them. A pack in parts is kept twice, as the whole file and as a buffer that fills up as parts
 * arrive, either by request or a little with each frame. The engine is built on the platform and
 * the pack, so it has to end before them.
 */
#include "drive/Harness.h"

#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "engine/Engine.h"
#include "engine/Services.h"
#include "engine/base/Log.h"
#include "engine/base/Ranges.h"
#include "engine/draw/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"

namespace lumo {
namespace {

using Type = InputEvent::Type;

constexpr int kGameScene = 1;
constexpr float kTapSeconds = 0.05f;

// Rounds to the nearest frame: 0.05 seconds are 3 frames, and 0.005 seconds are none.
std::int64_t framesIn(float seconds) {
    return std::llround(seconds * Harness::kFramesPerSecond);
}

// Where the test run asks for it (LUMO_ASKED_KEYS names a folder), adds every key that the app looked up in the
// pack to a file of this process, from which `lumo-keys` learns which baked keys are used.
void recordAskedKeys(const Pack& pack, const std::filesystem::path& packFile) noexcept try {
    const char* folder = std::getenv("LUMO_ASKED_KEYS");
    if (!folder || !*folder) return;
    std::filesystem::create_directories(folder);
    // The process number keeps processes that run side by side out of each other's files;
    // appending lets several harnesses of one process share a file.
    const std::string name = packFile.stem().string() + "-" + std::to_string(::getpid()) + ".txt";
    std::ofstream out(std::filesystem::path(folder) / name, std::ios::app);
    for (const auto& [kind, key] : pack.asked()) out << static_cast<int>(kind) << '\t' << key << '\n';
} catch (const std::exception& error) {
    std::fprintf(stderr, "cannot record the keys asked for: %s\n", error.what());
}

}  // namespace

Harness::LogTap::LogTap(Harness& harness) {
    // The sink refers to the harness, so it must not outlive it. The tap is declared before the
    // pack, platform and engine, and is therefore set before they are built and removed after they
    // are gone.
    Log::setSink([&harness](LogLevel level, std::string_view line) {
        const bool isError = level == LogLevel::Error;
        const std::string& text = harness.log.emplace_back(line);
        if (isError) harness.errors.push_back(text);
        // Errors are printed even when `verbose` is off.
        if (isError || harness.m_options.verbose) {
            std::fprintf(stderr, "%8.2f %s%s\n", harness.time(), isError ? "[error] " : "", text.c_str());
        }
    });
}

Harness::LogTap::~LogTap() {
    Log::setSink({});
}

Harness::Harness(HarnessOptions options)
    : m_options(std::move(options)),
      m_pack(m_options.inParts ? packInParts() : Pack(m_options.pack, true)),
      m_platform(std::make_unique<HeadlessPlatform>(m_options.platform)) {
    launch();
}

// Runs while `m_pack` is being initialized, so it may use only members declared before that one;
// the platform and the engine do not exist yet.
Pack Harness::packInParts() {
    std::ifstream in(m_options.pack, std::ios::binary);
    m_file.assign(std::istreambuf_iterator<char>(in), {});
    // Beside the pack itself, where the build that runs lends it.
    std::ifstream list(std::filesystem::canonical(m_options.pack).replace_extension(".parts.json"));
    const std::string text{std::istreambuf_iterator<char>(list), {}};
    m_parts = std::make_shared<PackParts>(PackParts::read(text));
    // What has not come reads as nothing, as memory that the browser has not filled yet.
    m_memory.assign(m_file.size(), 0);
    const PackParts::Part& first = m_parts->all().at(0);
    std::copy(m_file.begin(), m_file.begin() + static_cast<std::ptrdiff_t>(first.end), m_memory.begin());
    // Part 0 has just been copied, so the queue starts at 1.
    for (int part = 1; part < std::ssize(m_parts->all()); ++part) m_coming.push_back(part);
    m_parts->onHurry([this](const std::vector<int>& wanted) {
        // As the page does: the one on its way goes on, and those wanted come next.
        for (auto at = wanted.rbegin(); at != wanted.rend(); ++at) {
            // Each wanted part moves to second place, and going backwards leaves them in the order
            // asked: with 3, 4, 5, 6 queued and 6, 5 wanted, 5 moves first and then 6, which gives
            // 3, 6, 5, 4.
            const auto queued = ranges::find(m_coming, *at);
            // Parts no longer queued are skipped, and so is the front one, whose bytes are being
            // counted. As the front stays, there is always a second place to insert at.
            if (queued == m_coming.end() || queued == m_coming.begin()) continue;
            m_coming.erase(queued);
            m_coming.insert(std::next(m_coming.begin()), *at);
        }
    });
    // `arrive` later writes into this same buffer, which keeps its size.
    return Pack(m_memory, m_parts, true);
}

void Harness::receiveParts() {
    if (!m_parts || m_options.partsBytesPerSecond <= 0) return;
    // At 600000 bytes a second a frame brings 10000. A part of 14000 takes all of the first frame
    // and 4000 of the second, and the other 6000 go to the next part.
    double budget = m_options.partsBytesPerSecond / kFramesPerSecond;
    while (budget > 0 && !m_coming.empty()) {
        const int part = m_coming.front();
        const PackParts::Part& coming = m_parts->all()[part];
        const double size = static_cast<double>(coming.end - coming.begin);
        const double taken = std::min(budget, size - m_received);
        // Kept as a double, so that fractions of a byte carry over between frames at low rates.
        m_received += taken;
        budget -= taken;
        m_parts->receiving(part, static_cast<std::size_t>(m_received));
        if (m_received < size) break;
        // Also takes the part off the queue, so the loop goes on with the next one.
        arrive(part);
        m_received = 0;
    }
}

void Harness::arrive(int part) {
    if (!m_parts) return;
    // `m_received` belongs to the front of the queue, so it is reset only when that part leaves:
    // with 2 and 3 queued, putting 3 in place keeps the progress of 2. This has to be checked
    // before the queue changes.
    if (part < 0 || (!m_coming.empty() && m_coming.front() == part)) m_received = 0;
    std::erase_if(m_coming, [&](int coming) { return part < 0 || coming == part; });
    for (int i = 0; i < std::ssize(m_parts->all()); ++i) {
        // A part that is already here is neither copied nor announced again.
        if ((part >= 0 && i != part) || m_parts->here(i)) continue;
        const PackParts::Part& coming = m_parts->all()[i];
        std::copy(m_file.begin() + static_cast<std::ptrdiff_t>(coming.begin),
                  m_file.begin() + static_cast<std::ptrdiff_t>(coming.end),
                  m_memory.begin() + static_cast<std::ptrdiff_t>(coming.begin));
        // Announced only after the copy, when the bytes can be read.
        m_parts->arrived(i);
    }
}

Harness::~Harness() {
    // Ends the engine first, so that keys looked up during its shutdown are still recorded.
    m_engine.reset();
    recordAskedKeys(m_pack, m_options.pack);
}

void Harness::launch() {
    m_engine = std::make_unique<Engine>(*m_platform, m_pack);
    // The hook sits on the new engine's services, so each launch sets it again, and before `start`
    // runs, so that the first sounds are caught.
    m_engine->services().audio.onStarted = [this](const std::string& name) { sounds.push_back(name); };
    m_options.start();
}

void Harness::restart() {
    // Taken from the old platform before it goes. `m_frames` is left alone, so `time()` runs on
    // across the restart as well.
    const std::int64_t now = m_platform->clock().utcMilliseconds();
    m_engine.reset();
    m_platform.reset();
    m_platform = std::make_unique<HeadlessPlatform>(m_options.platform);
    m_platform->clock().setUtcMilliseconds(now);
    // The relaunched app starts with no finger down, even if the last one ended in the middle of a
    // press.
    m_pressed = false;
    launch();
}

Probe::RunUntil Harness::runUntil() {
    return [this](const std::function<bool()>& condition) {
        if (!waitUntil(condition)) throw std::runtime_error("the page did not open");
    };
}

void Harness::page(int number) {
    Probe::openPage(number, runUntil());
}
void Harness::book(int level, int page) {
    Probe::openBook(level, page, runUntil());
}

void Harness::frame() {
    // Parts come in before the step, so the engine can use them in this same frame.
    receiveParts();
    ++m_frames;
    m_platform->clock().advance(1.0 / kFramesPerSecond);
    m_engine->step(1.f / kFramesPerSecond);
}

void Harness::wait(float seconds) {
    for (auto frames = framesIn(seconds); frames > 0; --frames) frame();
}

bool Harness::waitUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame and again after the last: 0.05 seconds allow
    // 3 frames and 4 tests, and zero seconds still allow one test.
    for (auto frames = framesIn(seconds); !condition(); --frames) {
        if (frames <= 0) return false;
        frame();
    }
    return true;
}

void Harness::waitForInput(float seconds) {
    if (!waitUntil([this] { return inputOn(); }, seconds)) throw std::runtime_error("input did not come back");
}

Target Harness::waitForTarget(std::string_view pathPart, float seconds) {
    // Finding targets costs far more than a frame does.
    constexpr float kLookEvery = 0.1f;
    for (const double end = time() + seconds; time() <= end; wait(kLookEvery)) {
        // While input is off the costly search is skipped altogether.
        if (const auto found = inputOn() ? target(pathPart) : std::nullopt) return *found;
    }
    std::string problem =
        "cannot touch \"" + std::string(pathPart) + "\"; input is " + (inputOn() ? "on" : "off") + "; on offer:";
    for (const Target& offered : targets()) problem += "\n  " + offered.path;
    throw std::runtime_error(problem);
}

void Harness::waitForReplies() {
    using namespace std::chrono_literals;
    // Real time, as the server knows nothing of the virtual clock. No frames run in the loop, so
    // app time stands still and `update` has to be called by hand.
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    Http& http = m_engine->services().http;
    for (; http.pending() > 0; http.update()) {
        if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("a request got no reply");
        std::this_thread::sleep_for(1ms);
    }
    // Gives the app one step after the last reply.
    frame();
}

void Harness::inject(InputEvent event) {
    m_platform->display().inject(std::move(event));
    frame();
}

void Harness::pointer(Type type, Vec2 at) {
    m_pointer = at;
    // A move keeps the pressed state, so it counts one touch during a drag and none otherwise.
    if (type != Type::PointerMove) m_pressed = type == Type::PointerDown;
    // Callers measure from the top left, whereas the app's y runs the other way.
    inject({.type = type, .position = flipVertically(at), .touchCount = m_pressed ? 1 : 0});
}

void Harness::down(Vec2 at) {
    pointer(Type::PointerDown, at);
}
void Harness::move(Vec2 to) {
    pointer(Type::PointerMove, to);
}
void Harness::up() {
    pointer(Type::PointerUp, m_pointer);
}

// Takes 5 frames: one for the press, three held and one for the release.
void Harness::tap(Vec2 at) {
    down(at);
    wait(kTapSeconds);
    up();
}

void Harness::drag(Vec2 from, Vec2 to, float seconds) {
    down(from);
    // At least one step, so that a drag of zero seconds does not divide by zero and still reaches
    // its end.
    const auto steps = std::max<std::int64_t>(framesIn(seconds), 1);
    // Half a second makes 30 steps of one frame each; step 15 is halfway, and the last lands on
    // `to`.
    for (int step = 1; step <= steps; ++step) move(from + (to - from) * (static_cast<float>(step) / steps));
    up();
}

void Harness::tap(std::string_view pathPart) {
    tap(waitForTarget(pathPart).at);
}
void Harness::drag(std::string_view pathPart, Vec2 to, float seconds) {
    drag(waitForTarget(pathPart).at, to, seconds);
}
void Harness::type(std::string text) {
    inject({.type = Type::Text, .text = std::move(text)});
}

void Harness::key(InputEvent::Key key) {
    inject({.type = Type::KeyDown, .key = key});
    inject({.type = Type::KeyUp, .key = key});
}

void Harness::host(std::string message) {
    m_platform->host().post(std::move(message));
    frame();
}

Pixels Harness::draw() {
    // `frame()` only steps the engine, so a picture is drawn on demand here, and no app time
    // passes.
    m_engine->draw();
    return m_engine->services().renderer.readPixels();
}

void Harness::shot(const std::filesystem::path& file) {
    if (!writePng(draw(), file)) throw std::runtime_error("cannot write " + file.string());
}

bool Harness::inGameScene() const {
    return Scene::get().index() == kGameScene;
}
bool Harness::inputOn() const {
    return Input::enabled();
}
Vec2 Harness::toWindow(Vec2 world) const {
    return flipVertically(Camera::main().worldToScreen(world));
}

std::optional<Vec2> Harness::hand() const {
    const auto onScreen = app().hand;
    return onScreen ? std::optional(flipVertically(*onScreen)) : std::nullopt;
}

std::optional<Target> Harness::target(std::string_view pathPart) const {
    std::optional<Target> holding;
    for (const Target& candidate : targets()) {
        // A path that ends with the text wins over an earlier one that merely holds it: "play"
        // picks "menu/play" even when "menu/play/icon" comes first.
        if (candidate.path.ends_with(pathPart)) return candidate;
        if (!holding && candidate.path.find(pathPart) != std::string::npos) holding = candidate;
    }
    return holding;
}

bool Harness::heard(std::string_view part) const {
    // Searches everything since `sounds` was last emptied, which the `state` command also does.
    return std::ranges::any_of(sounds, [&](const std::string& name) { return name.find(part) != std::string::npos; });
}

}  // namespace lumo
