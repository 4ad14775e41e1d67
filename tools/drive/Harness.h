#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/Probe.h"
#include "drive/Targets.h"
#include "engine/pack/Pack.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/Pixels.h"

namespace lumo {

class Engine;

struct HarnessOptions {
    HeadlessOptions platform;
    std::filesystem::path pack = programDirectory() / "lumo.pack";
    /// Runs once the engine is up, at each launch.
    std::function<void()> start = startApp;
    /// Whether the whole log goes to standard error, or only its errors.
    bool verbose = false;
    /// Whether the pack is held in memory and arrives in parts, as in a browser: only the first is there at the start,
    /// and the others come when `arrive` says, or by themselves at `partsBytesPerSecond` of the app's time, one after
    /// another in their order, those that the app hurries first. Its list of parts lies beside it.
    bool inParts = false;
    double partsBytesPerSecond = 0;
};

/// Plays the whole app without display or sound card, on a virtual clock, as a child would: by pointer events.
/// Positions are window pixels from the top left. What cannot be done throws `std::runtime_error`.
class Harness {
public:
    static constexpr int kFramesPerSecond = 60;
    /// Seconds for which the waits below go on.
    static constexpr float kPatience = 90;

    explicit Harness(HarnessOptions options);
    ~Harness();

    /// Ends the app and launches it again on the same data directory; the clock goes on.
    void restart();
    /// Short cuts to a page of the main book, and of a picture book.
    void page(int number);
    void book(int level, int page);

    void frame();
    void wait(float seconds);
    /// Whether the condition came to hold in time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    void waitForInput(float seconds = kPatience);
    /// Waits until input is on and the target is offered.
    Target waitForTarget(std::string_view pathPart, float seconds = kPatience);
    /// Gives a real server real time to answer all requests.
    void waitForReplies();

    void down(Vec2 at);
    void move(Vec2 to);
    void up();
    void tap(Vec2 at);
    void drag(Vec2 from, Vec2 to, float seconds = 0.5f);
    /// These wait for their target first.
    void tap(std::string_view pathPart);
    void drag(std::string_view pathPart, Vec2 to, float seconds = 0.5f);
    void type(std::string text);
    void key(InputEvent::Key key);
    void host(std::string message);

    Pixels draw();
    void shot(const std::filesystem::path& file);

    /// Seconds since the first launch.
    double time() const { return static_cast<double>(m_frames) / kFramesPerSecond; }
    bool inGameScene() const;
    bool inputOn() const;
    Probe::State app() const { return Probe::state(); }
    /// Where the guide hand points.
    std::optional<Vec2> hand() const;
    /// Where a point of the world is in the window.
    Vec2 toWindow(Vec2 world) const;
    std::vector<Target> targets() const { return findTargets(); }
    /// The target whose path ends with `pathPart`, or else the first whose path holds it.
    std::optional<Target> target(std::string_view pathPart) const;
    /// Whether a sound or audio event whose name holds `part` is among `sounds`.
    bool heard(std::string_view part) const;

    /// Where the pack arrives in parts: puts a part in place; -1 puts all that are still missing.
    void arrive(int part);
    /// Null unless the pack arrives in parts.
    const PackParts* parts() const { return m_pack.parts(); }
    const Pack& pack() const { return m_pack; }

    HeadlessPlatform& platform() { return *m_platform; }
    Engine& engine() { return *m_engine; }

    /// These grow until they are cleared: sounds and audio events started, error lines, and all lines of the log.
    std::vector<std::string> sounds;
    std::vector<std::string> errors;
    std::vector<std::string> log;

private:
    Pack packInParts();
    /// Lets a frame's bytes of the parts come in.
    void receiveParts();
    void launch();
    void inject(InputEvent event);
    void pointer(InputEvent::Type type, Vec2 at);
    Probe::RunUntil runUntil();

    /// Gathers the log for as long as the engine lives.
    struct LogTap {
        explicit LogTap(Harness& harness);
        ~LogTap();
    };

    HarnessOptions m_options;
    LogTap m_logTap{*this};
    /// The file's bytes, where the pack arrives in parts.
    std::vector<std::uint8_t> m_file;
    std::vector<std::uint8_t> m_memory;
    std::shared_ptr<PackParts> m_parts;
    /// The parts yet to come by themselves, in their order, and how far the first has come.
    std::deque<int> m_coming;
    double m_received = 0;
    Pack m_pack;
    std::unique_ptr<HeadlessPlatform> m_platform;
    std::unique_ptr<Engine> m_engine;
    std::int64_t m_frames = 0;
    Vec2 m_pointer{0, 0};
    bool m_pressed = false;
};

}  // namespace lumo
