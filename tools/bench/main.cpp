// Measures launch, frame times, memory and headless speed over every page of the app, on the real GL backend of the
// desktop, in an X server of its own (Xvfb) with Mesa's software GL. Prints one line for each figure with its target,
// and fails if one misses, unless it is asked only to report.

#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iomanip>
#include <iostream>
#include <random>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/Probe.h"
#include "bench/BenchPlatform.h"
#include "book/BookMgr.h"
#include "core/app/GameMgr.h"
#include "core/window/AlertWndMgr.h"
#include "drive/Harness.h"
#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/pack/Pack.h"
#include "engine/scene/Scene.h"
#include "picturebook/GameBookManager.h"

extern char** environ;

namespace lumo::bench {
namespace {

namespace fs = std::filesystem;

/// The window opens at nine tenths of the largest 3:4 that fits the screen, which on this screen is 768 x 1024.
constexpr const char* kScreen = "855x1140x24";
constexpr float kShortestFrame = 1.f / 64;
constexpr float kLongestFrame = 0.25f;
constexpr float kPatience = 20;

struct Options {
    bool reportOnly = false;
    int cores = 8;
    float wander = 1.5f;
    int launches = 5;
    unsigned seed = 1;
    /// Empty for all; else "launch", "frames" or "headless" alone.
    std::string only;
    /// Where each frame's times are written, if anywhere.
    std::string framesFile;

    bool measures(std::string_view what) const { return only.empty() || only == what; }
};

/// Which page the journey is on, for the log.
std::string g_where = "launch";

void logErrors() {
    Log::setSink([](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) std::cerr << "[error] (" << g_where << ") " << line << '\n';
    });
}

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

/// The resident memory by kind, from the kernel's own accounting.
std::string residentKinds() {
    std::ifstream status("/proc/self/status");
    std::string note;
    for (std::string line; std::getline(status, line);) {
        if (!line.starts_with("RssAnon:") && !line.starts_with("RssFile:")) continue;
        const long kilobytes = std::atol(line.c_str() + line.find_first_of("0123456789"));
        note += (note.empty() ? "" : ", ") + line.substr(3, 4) + " " + std::to_string(kilobytes / 1024) + " MB";
    }
    return note;
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

/// Keeps the run, and the GL driver's threads, on the first `cores` processors that it may use.
void useCores(int cores) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    ::sched_getaffinity(0, sizeof allowed, &allowed);
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < cores; ++cpu) {
        if (CPU_ISSET(cpu, &allowed)) CPU_SET(cpu, &chosen), ++taken;
    }
    ::sched_setaffinity(0, sizeof chosen, &chosen);
    ::setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
}

pid_t spawn(const std::vector<std::string>& arguments, posix_spawn_file_actions_t* actions = nullptr) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (::posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
    return pid;
}

/// An X server for the run alone, so that the window has the size asked for and nothing else draws.
class OwnDisplay {
public:
    OwnDisplay() {
        int pipe[2];
        if (::pipe(pipe) != 0) throw std::runtime_error("no pipe");
        posix_spawn_file_actions_t actions;
        ::posix_spawn_file_actions_init(&actions);
        ::posix_spawn_file_actions_adddup2(&actions, pipe[1], 3);
        ::posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        m_pid = spawn({"Xvfb", "-displayfd", "3", "-screen", "0", kScreen, "-nolisten", "tcp"}, &actions);
        ::posix_spawn_file_actions_destroy(&actions);
        ::close(pipe[1]);
        if (m_pid < 0) throw std::runtime_error("cannot start Xvfb");
        char number[16] = {};
        const auto got = ::read(pipe[0], number, sizeof number - 1);
        ::close(pipe[0]);
        if (got <= 0) throw std::runtime_error("Xvfb did not start");
        number[std::strcspn(number, "\n")] = 0;
        ::setenv("DISPLAY", (std::string(":") + number).c_str(), 1);
        ::unsetenv("WAYLAND_DISPLAY");
        ::setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~OwnDisplay() {
        ::kill(m_pid, SIGTERM);
        ::waitpid(m_pid, nullptr, 0);
    }

private:
    pid_t m_pid = -1;
};

double monotonicNow() {
    return std::chrono::duration<double>(Wall::now().time_since_epoch()).count();
}

/// In a process of its own: the moment at which an empty window, or the app's first picture, has been shown.
int childLaunch(bool empty) {
    logErrors();
    const Pack pack(programDirectory() / "lumo.pack");
    BenchPlatform platform;
    if (empty) {
        platform.gpu().drawFrame(platform.display().pixelSize(), Color(0, 0, 0, 1), {}, {});
        platform.present();
        std::printf("%.6f\n", monotonicNow());
        return 0;
    }
    Engine engine(platform, pack);
    startApp();
    auto previous = Wall::now();
    for (int frame = 0; frame < 600; ++frame) {
        const auto now = Wall::now();
        engine.step(std::min<float>(static_cast<float>(secondsBetween(previous, now)), kLongestFrame));
        previous = now;
        engine.draw();
        platform.present();
        if (platform.timedGpu().lastVertexCount > 0) {
            std::printf("%.6f\n", monotonicNow());
            return 0;
        }
    }
    return 1;
}

/// Seconds from starting a copy of this program to what it reports.
std::optional<double> timeChild(const char* mode) {
    int pipe[2];
    if (::pipe(pipe) != 0) return std::nullopt;
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_adddup2(&actions, pipe[1], 1);
    const double start = monotonicNow();
    const pid_t pid = spawn({(programDirectory() / "lumo-bench").string(), mode}, &actions);
    ::posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string out;
    char buffer[64];
    for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) out.append(buffer, got);
    ::close(pipe[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (pid < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || out.empty()) return std::nullopt;
    return std::stod(out) - start;
}

struct FrameRecord {
    double app;
    double whole;
    bool turning;
    bool saving;
    double gl;
    std::string where;
    double startedAt;  // on the monotonic clock, to line a frame up with a profile
    double resident;   // MB, after the frame
};

/// The highest median of resident memory over a stay on one page: what a journey holds once a page's reading ahead and
/// decoding have come and gone. A single frame's memory rises and falls by up to what the decoding workers may hold
/// while pictures are being decoded, so the highest single frame says more of when it was sampled than of what stays.
double settledPeak(std::span<const FrameRecord> frames) {
    double highest = 0;
    for (auto stay = frames.begin(); stay != frames.end();) {
        const auto end =
            std::find_if(stay, frames.end(), [&](const FrameRecord& frame) { return frame.where != stay->where; });
        std::vector<double> resident;
        for (auto frame = stay; frame != end; ++frame) resident.push_back(frame->resident);
        highest = std::max(highest, percentile(std::move(resident), 0.5));
        stay = end;
    }
    return highest;
}

/// Whatever drives the app: the desktop in real time, or the headless harness.
struct Driver {
    std::function<void()> frame;
    std::function<void(InputEvent::Type, Vec2)> pointer;
    std::function<double()> now;
};

/// Taps and drags on what the page offers, for a while.
void wander(Driver& driver, std::mt19937& random, float seconds) {
    const double end = driver.now() + seconds;
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    while (driver.now() < end) {
        const std::vector<Target> targets = Input::enabled() ? findTargets() : std::vector<Target>{};
        if (targets.empty()) {
            driver.frame();
            continue;
        }
        const Target& target = targets[random() % targets.size()];
        driver.pointer(InputEvent::Type::PointerDown, target.at);
        if (target.drag || between(0, 1) < 0.15f) {
            const Vec2 to = targets[random() % targets.size()].at;
            for (int step = 1; step <= 12; ++step) {
                driver.pointer(InputEvent::Type::PointerMove, target.at + (to - target.at) * (step / 12.f));
            }
            driver.pointer(InputEvent::Type::PointerUp, to);
        } else {
            driver.frame();
            driver.frame();
            driver.pointer(InputEvent::Type::PointerUp, target.at);
        }
        for (const double pause = driver.now() + between(0, 0.6f); driver.now() < pause;) driver.frame();
    }
}

/// Every page of the main book that can be turned to, and every page of every picture book, with a wander on each.
/// The levels page (`onLevelMenu`) is reported on when it has settled.
void journey(Driver& driver, std::mt19937& random, float wanderSeconds, const Probe::RunUntil& runUntil,
             const std::function<void(int)>& arrived) {
    const auto tryTo = [&](const std::string& where, const std::function<void()>& go) {
        g_where = where;
        try {
            go();
        } catch (const std::exception& failure) {
            std::cerr << "lumo-bench: " << where << ": " << failure.what() << '\n';
        }
    };
    // As a child would, waits for a page to take taps again (a voice line, a clip, the guide of a first visit) before
    // turning it. A window that the taps opened (the parents' gate, and what stands behind it when the taps answered
    // it) covers the page and takes the taps while it is open, so the page cannot be turned beneath it; the short cut,
    // which closes it, goes on instead.
    const auto readyToTurn = [&](const std::function<bool()>& still) {
        constexpr float kWait = 15;
        for (const double end = driver.now() + kWait; driver.now() < end; driver.frame()) {
            if (!still() || AlertWndMgr::getInstance().isShowingWnd()) return false;
            if (Input::enabled()) return true;
        }
        return false;
    };
    for (int page = PageNo::kCover; page <= PageNo::kLastBook; ++page) {
        // The door into the picture books is taken below.
        if (!BookBindinger::getInstance().getPageType(page) || page == PageNo::kGameSelect + 1 ||
            page == PageNo::kGameSelect + 2) {
            continue;
        }
        tryTo("page " + std::to_string(page), [&] {
            BookMgr& book = BookMgr::getInstance();
            // The next page is turned to, as a child would turn it; any other is opened by the short cut.
            const bool turns = readyToTurn([&] {
                return page == book.getCurPageNo() + 1 && Scene::get().index() == SCENE_TYPE_MAIN && !book.isMoving();
            });
            if (turns) {
                book.toPageAnim(page);
                runUntil([&] { return !book.isMoving(); });
            }
            if (book.getCurPageNo() != page || Scene::get().index() != SCENE_TYPE_MAIN) Probe::openPage(page, runUntil);
            arrived(page);
            wander(driver, random, wanderSeconds);
        });
    }
    // The short cut reaches the first six pages. The last page of a book, whose spread has no right page, it does not.
    constexpr int kPagesReached = 6;
    for (int level = LifeTT; level <= LifeBHVF; ++level) {
        int pages = 1;
        for (int page = 0; page < pages; ++page) {
            tryTo("book " + std::to_string(level) + " " + std::to_string(page), [&] {
                // The next page is turned to within the book; any other is opened by the short cut.
                const Ref<GameBookManager> inBook = GameBookManager::ins;
                if (readyToTurn([&] {
                        return inBook && GameBookManager::ins == inBook && GameGloble::Ins().levelindex == level &&
                               inBook->page_nowNum == page - 1 && !inBook->isMoving();
                    })) {
                    inBook->NextPage(1);
                    runUntil([] { return !GameBookManager::ins || !GameBookManager::ins->isMoving(); });
                }
                if (!GameBookManager::ins || GameGloble::Ins().levelindex != level ||
                    GameBookManager::ins->page_nowNum != page) {
                    Probe::openBook(level, page, runUntil);
                }
                if (page == 0) {
                    pages = std::min<int>(kPagesReached, std::ssize(GameBookManager::ins->pageArr_UI) - 1);
                }
                wander(driver, random, wanderSeconds);
            });
        }
    }
}

/// A data directory for one run, removed when the bench ends.
fs::path freshDataHome() {
    static std::vector<fs::path> made;
    static const struct Remover {
        ~Remover() {
            std::error_code ignored;
            for (const fs::path& directory : made) fs::remove_all(directory, ignored);
        }
    } remover;
    char name[] = "/tmp/lumo-bench-XXXXXX";
    if (!::mkdtemp(name)) throw std::runtime_error("cannot make a data directory");
    return made.emplace_back(name);
}

struct Figure {
    std::string name;
    double value;
    double target;
    std::string unit;
    bool most = true;
    std::string note;
    bool measured = true;

    bool holds() const { return !measured || (most ? value <= target : value >= target); }
};

struct DesktopFigures {
    std::vector<FrameRecord> frames;
    double levelMenu = 0;
    std::string levelMenuKinds;
    double peakFirst = 0;
    std::string peakFirstWhere;
    double peakSecond = 0;
    double settledFirst = 0;
    double settledSecond = 0;
    double endFirst = 0;
    double endSecond = 0;
    long minimisedFrames = 0;
    long minimisedTextures = 0;
    double minimisedCpuShare = 0;
    int size[2] = {0, 0};
};

double cpuSeconds() {
    timespec now{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

DesktopFigures runDesktop(const Options& options) {
    DesktopFigures figures;
    const Pack pack(programDirectory() / "lumo.pack");
    auto platform = std::make_unique<BenchPlatform>();
    auto engine = std::make_unique<Engine>(*platform, pack);
    startApp();
    figures.size[0] = platform->display().pixelSize().x;
    figures.size[1] = platform->display().pixelSize().y;

    const fs::path userData = platform->storage().directory() / "UserData.json";
    std::error_code ignored;
    auto savedAt = fs::last_write_time(userData, ignored);
    double peak = 0;
    std::string peakWhere;
    // The bench's own record of the frames grows with each, by a few megabytes over a journey; it is not the app's.
    const auto appResident = [&] {
        return residentMegabytes() -
               static_cast<double>(figures.frames.size() * sizeof(FrameRecord)) / static_cast<double>(1 << 20);
    };
    auto previous = Wall::now();
    const auto frame = [&] {
        const auto start = Wall::now();
        const auto turning = [] {
            return BookMgr::getInstance().isMoving() || (GameBookManager::ins && GameBookManager::ins->isMoving());
        };
        const bool turningBefore = turning();
        engine->step(std::min<float>(static_cast<float>(secondsBetween(previous, start)), kLongestFrame));
        previous = start;
        const auto stepped = Wall::now();
        TimedGpu& gpu = platform->timedGpu();
        const double glBefore = gpu.secondsInGl;
        auto drawn = stepped;
        if (!platform->display().minimised()) {
            engine->draw();
            drawn = Wall::now();
            platform->present();
        }
        const auto end = Wall::now();
        const auto written = fs::last_write_time(userData, ignored);
        const bool saving = written != savedAt;
        savedAt = written;
        figures.frames.push_back({secondsBetween(start, drawn) - (gpu.secondsInGl - glBefore),
                                  secondsBetween(start, end), turningBefore || turning(), saving,
                                  gpu.secondsInGl - glBefore, g_where,
                                  std::chrono::duration<double>(start.time_since_epoch()).count(), appResident()});
        if (const double resident = figures.frames.back().resident; resident > peak) {
            peak = resident, peakWhere = g_where;
        }
        std::this_thread::sleep_for(std::chrono::duration<float>(kShortestFrame) - (Wall::now() - start));
    };
    const auto restartIfQuit = [&] {
        if (!platform->system().quitRequested()) return;
        engine.reset();
        platform = std::make_unique<BenchPlatform>();
        engine = std::make_unique<Engine>(*platform, pack);
        startApp();
        previous = Wall::now();
    };
    Driver driver{.frame =
                      [&] {
                          frame();
                          restartIfQuit();
                      },
                  .pointer =
                      [&](InputEvent::Type type, Vec2 at) {
                          platform->drivenDisplay().inject({.type = type,
                                                            .position = flipVertically(at),
                                                            .touchCount = type == InputEvent::Type::PointerUp ? 0 : 1});
                          driver.frame();
                      },
                  .now = [] { return monotonicNow(); }};
    const Probe::RunUntil runUntil = [&](const std::function<bool()>& condition) {
        for (const double end = monotonicNow() + kPatience; !condition(); driver.frame()) {
            if (monotonicNow() > end) throw std::runtime_error("the page did not open");
        }
    };
    const auto settle = [&](float seconds) {
        for (const double end = monotonicNow() + seconds; monotonicNow() < end;) driver.frame();
    };

    std::mt19937 random(options.seed);
    const auto arrived = [&](int page) {
        if (page != PageNo::kGameSelect || figures.levelMenu > 0) return;
        settle(2);
        figures.levelMenu = appResident();
        figures.levelMenuKinds = residentKinds();
    };
    journey(driver, random, options.wander, runUntil, arrived);
    figures.peakFirst = peak;
    figures.peakFirstWhere = peakWhere;
    figures.settledFirst = settledPeak(figures.frames);
    const auto backOnLevelMenu = [&] {
        g_where = "the level menu after the journey";
        Probe::openPage(PageNo::kGameSelect, runUntil);
        settle(2);
        return appResident();
    };
    figures.endFirst = backOnLevelMenu();

    peak = 0;
    const std::size_t secondStart = figures.frames.size();
    journey(driver, random, options.wander, runUntil, [](int) {});
    figures.peakSecond = peak;
    figures.settledSecond = settledPeak(std::span(figures.frames).subspan(secondStart));
    figures.endSecond = backOnLevelMenu();

    // No window manager runs here, so the window is minimised as the display reports it.
    const auto frameCount = figures.frames.size();
    const long drawnBefore = platform->timedGpu().framesDrawn;
    const long texturesBefore = platform->timedGpu().texturesMade;
    platform->drivenDisplay().minimisedByBench = true;
    const double cpuBefore = cpuSeconds();
    const double wallBefore = monotonicNow();
    settle(3);
    figures.minimisedCpuShare = (cpuSeconds() - cpuBefore) / (monotonicNow() - wallBefore);
    figures.minimisedFrames = platform->timedGpu().framesDrawn - drawnBefore;
    figures.minimisedTextures = platform->timedGpu().texturesMade - texturesBefore;
    figures.frames.resize(frameCount);
    engine.reset();
    return figures;
}

/// The same journey on the headless platform, which draws nothing: virtual seconds played for each real one.
double runHeadless(const Options& options) {
    HarnessOptions harnessOptions{.platform = {.dataDirectory = freshDataHome(), .seed = options.seed}};
    harnessOptions.verbose = false;
    Harness harness(harnessOptions);
    logErrors();
    double busy = 0;
    const auto timed = [&](const std::function<void()>& work) {
        const auto start = Wall::now();
        work();
        busy += secondsBetween(start, Wall::now());
    };
    Driver driver{.frame = [&] { timed([&] { harness.frame(); }); },
                  .pointer =
                      [&](InputEvent::Type type, Vec2 at) {
                          timed([&] {
                              if (type == InputEvent::Type::PointerDown) harness.down(at);
                              if (type == InputEvent::Type::PointerMove) harness.move(at);
                              if (type == InputEvent::Type::PointerUp) harness.up();
                          });
                      },
                  .now = [&] { return harness.time(); }};
    const Probe::RunUntil runUntil = [&](const std::function<bool()>& condition) {
        timed([&] {
            if (!harness.waitUntil(condition)) throw std::runtime_error("the page did not open");
        });
    };
    std::mt19937 random(options.seed);
    const double start = harness.time();
    journey(driver, random, options.wander, runUntil, [](int) {});
    return (harness.time() - start) / busy;
}

void print(const Figure& figure) {
    if (!figure.measured) {
        std::printf("%-44s %10s  target %s %8.1f %-3s  not measured  %s\n", figure.name.c_str(), "-",
                    figure.most ? "<=" : ">=", figure.target, figure.unit.c_str(), figure.note.c_str());
        return;
    }
    std::printf("%-44s %10.2f  target %s %8.1f %-3s  %-4s  %s\n", figure.name.c_str(), figure.value,
                figure.most ? "<=" : ">=", figure.target, figure.unit.c_str(), figure.holds() ? "ok" : "MISS",
                figure.note.c_str());
}

std::optional<Options> parse(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view name = argv[i];
        const bool hasValue = i + 1 < argc;
        if (name == "--report-only") {
            options.reportOnly = true;
        } else if (name == "--cores" && hasValue) {
            options.cores = std::atoi(argv[++i]);
        } else if (name == "--wander" && hasValue) {
            options.wander = std::strtof(argv[++i], nullptr);
        } else if (name == "--launches" && hasValue) {
            options.launches = std::atoi(argv[++i]);
        } else if (name == "--frames" && hasValue) {
            options.framesFile = argv[++i];
        } else if (name == "--only" && hasValue) {
            options.only = argv[++i];
        } else if (name == "--seed" && hasValue) {
            options.seed = static_cast<unsigned>(std::atoi(argv[++i]));
        } else {
            return std::nullopt;
        }
    }
    if (options.cores < 1 || options.launches < 1 || options.wander < 0) return std::nullopt;
    return options;
}

int run(const Options& options) {
    useCores(options.cores);
    ::setenv("XDG_DATA_HOME", freshDataHome().c_str(), 1);
    logErrors();
    const OwnDisplay display;
    std::vector<Figure> figures;

    std::vector<double> launches, windows;
    for (int i = 0; options.measures("launch") && i < options.launches; ++i) {
        if (const auto window = timeChild("--empty-window")) windows.push_back(*window);
        if (const auto launch = timeChild("--first-picture")) launches.push_back(*launch);
    }
    const std::string launchNote = "median of " + std::to_string(launches.size()) + ", slowest " +
                                   std::to_string(percentile(launches, 1)).substr(0, 5) +
                                   " s; an empty GL window: " + std::to_string(percentile(windows, 0.5)).substr(0, 5) +
                                   " s";
    figures.push_back(
        {"launch to first picture", percentile(launches, 0.5), 0.5, "s", true, launchNote, !launches.empty()});

    const DesktopFigures desktop = options.measures("frames") ? runDesktop(options) : DesktopFigures{};
    std::vector<double> app, whole;
    double longestTurn = 0, longestSave = 0, longest = 0;
    int turns = 0, saves = 0;
    for (const FrameRecord& frame : desktop.frames) {
        app.push_back(frame.app * 1000);
        whole.push_back(frame.whole * 1000);
        longest = std::max(longest, frame.whole * 1000);
        if (frame.turning) longestTurn = std::max(longestTurn, frame.whole * 1000), ++turns;
        if (frame.saving) longestSave = std::max(longestSave, frame.whole * 1000), ++saves;
    }
    if (!options.framesFile.empty()) {
        std::ofstream out(options.framesFile);
        out << "app_ms\twhole_ms\tgl_ms\tturning\tsaving\twhere\tstarted_s\tresident_mb\n";
        for (const FrameRecord& frame : desktop.frames) {
            out << frame.app * 1000 << '\t' << frame.whole * 1000 << '\t' << frame.gl * 1000 << '\t' << frame.turning
                << '\t' << frame.saving << '\t' << frame.where << '\t' << std::fixed << std::setprecision(6)
                << frame.startedAt << std::defaultfloat << '\t' << frame.resident << '\n';
        }
    }
    const std::string frameNote = std::to_string(desktop.frames.size()) + " frames at " +
                                  std::to_string(desktop.size[0]) + "x" + std::to_string(desktop.size[1]);
    const bool framed = !desktop.frames.empty();
    figures.push_back({"app's own work in a frame, 99th percentile", percentile(app, 0.99), 2, "ms", true,
                       "update and draw submission, GL excluded", framed});
    figures.push_back({"whole frame, 99th percentile", percentile(whole, 0.99), 16.7, "ms", true,
                       frameNote + ", slowest " + std::to_string(longest).substr(0, 5) + " ms", framed});
    figures.push_back({"longest frame in a page turn", longestTurn, 33, "ms", true,
                       std::to_string(turns) + " frames turning", turns > 0});
    figures.push_back({"longest frame in a save", longestSave, 33, "ms", true,
                       std::to_string(saves) + " frames that wrote the user data", saves > 0});
    figures.push_back({"resident memory on the level menu", desktop.levelMenu, 200, "MB", true, desktop.levelMenuKinds,
                       desktop.levelMenu > 0});
    figures.push_back({"resident memory at the peak of the journey", desktop.peakFirst, 280, "MB", true,
                       "on " + desktop.peakFirstWhere, desktop.peakFirst > 0});
    // What the allocator keeps or gives back varies by a few megabytes from run to run.
    constexpr double kGrowthNoise = 5;
    const auto megabytes = [](double value) { return std::to_string(value).substr(0, 5); };
    figures.push_back({"growth of the settled peak on a second journey", desktop.settledSecond - desktop.settledFirst,
                       kGrowthNoise, "MB", true,
                       "settled " + megabytes(desktop.settledFirst) + " and " + megabytes(desktop.settledSecond) +
                           " MB; single frames " + megabytes(desktop.peakFirst) + " and " +
                           megabytes(desktop.peakSecond) + " MB; on the level menu after each " +
                           megabytes(desktop.endFirst) + " and " + megabytes(desktop.endSecond) + " MB",
                       desktop.settledSecond > 0});
    figures.push_back({"frames drawn while minimised (3 s)", static_cast<double>(desktop.minimisedFrames), 0, "", true,
                       "minimised as the display reports it (no window manager here); " +
                           std::to_string(desktop.minimisedTextures) + " textures made, CPU " +
                           std::to_string(desktop.minimisedCpuShare * 100).substr(0, 4) + "% of one core",
                       !desktop.frames.empty()});
    const bool headless = options.measures("headless");
    figures.push_back({"headless speed without drawing", headless ? runHeadless(options) : 0, 200, "x", false,
                       "virtual seconds per real one", headless});
    figures.push_back(
        {"pack size", static_cast<double>(fs::file_size(programDirectory() / "lumo.pack")) / (1024 * 1024), 100, "MB"});

    std::printf("lumo-bench on %d cores, %dx%d, software GL in Xvfb\n", options.cores, desktop.size[0],
                desktop.size[1]);
    bool allHold = true;
    for (const Figure& figure : figures) {
        print(figure);
        allHold = allHold && figure.holds();
    }
    return allHold || options.reportOnly ? 0 : 1;
}

}  // namespace
}  // namespace lumo::bench

int main(int argc, char** argv) {
    using namespace lumo::bench;
    const bool child =
        argc == 2 && std::string_view(argv[1]).starts_with("--") &&
        (std::string_view(argv[1]) == "--empty-window" || std::string_view(argv[1]) == "--first-picture");
    const auto options = child ? Options{} : parse(argc, argv);
    if (!options) {
        std::cerr << "usage: lumo-bench [--report-only] [--cores 8] [--wander 1.5] [--launches 5] [--seed 1]\n"
                     "                  [--only launch|frames|headless] [--frames FILE]\n";
        return 2;
    }
    try {
        if (child) return childLaunch(std::string_view(argv[1]) == "--empty-window");
        return run(*options);
    } catch (const std::exception& failure) {
        std::cerr << "lumo-bench cannot run: " << failure.what() << '\n';
        return 1;
    }
}
