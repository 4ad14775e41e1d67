#include "engine/platform/BrowserPlatform.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <emscripten/threading.h>

#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <random>

#include "engine/base/Log.h"
#include "engine/platform/GlWindow.h"
#include "engine/platform/Speaker.h"
#include "engine/platform/WindowDisplay.h"

namespace lumo {
namespace {

constexpr const char* kCanvas = "#canvas";

// The page's side of the bridge (web/index.html) lives in `Module.lumo`.
EM_JS(int, pageHidden, (), { return document.hidden ? 1 : 0; });
EM_JS(void, startPageText, (double left, double top, double width, double height),
      { Module.lumo.startText(left, top, width, height); });
EM_JS(void, stopPageText, (), { Module.lumo.stopText(); });
EM_JS(void, leavePage, (), { Module.lumo.leave(); });
EM_JS(void, countFrame, (), { ++Module.lumo.framesDrawn; });
EM_JS(void, openPageUrl, (const char* url), { window.open(UTF8ToString(url), "_blank", "noopener"); });
EM_JS(char*, userAgent, (), {
    const text = navigator.userAgent;
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, startStoring, (void* waiter), { Module.lumo.store(waiter); });
EM_JS(void, placeFirstPart, (std::uint8_t * memory), { Module.lumo.placeFirstPart(memory); });
EM_JS(void, fetchParts, (std::uint8_t * memory), { Module.lumo.fetchParts(memory); });
EM_JS(void, hurryParts, (const int* parts, int count),
      { Module.lumo.hurry(Array.from(HEAP32.subarray(parts >> 2, (parts >> 2) + count))); });

/// The parts of the pack that the page fetches, which it reports as they come.
std::shared_ptr<PackParts>& arriving() {
    static std::shared_ptr<PackParts> parts;
    return parts;
}

/// What the input field has typed since the last frame.
std::vector<InputEvent>& typed() {
    static std::vector<InputEvent> events;
    return events;
}

/// The window's display, with the page's input field for text, and the canvas kept at the device's pixels.
class BrowserDisplay : public WindowDisplay {
public:
    using WindowDisplay::WindowDisplay;

    glm::ivec2 pixelSize() const override {
        glm::ivec2 size{1, 1};
        emscripten_get_canvas_element_size(kCanvas, &size.x, &size.y);
        return size;
    }

    bool minimised() const override { return pageHidden(); }

    std::vector<InputEvent> takeEvents() override {
        fitCanvas();
        std::vector<InputEvent> events = WindowDisplay::takeEvents();
        for (InputEvent& event : typed()) events.push_back(std::move(event));
        typed().clear();
        return events;
    }

    /// `field` is in pixels from the bottom left; the page places its field in CSS pixels from the top left.
    void startTextInput(const Rect& field) override {
        const float perPoint = cssPixelsPerPixel();
        startPageText(field.min.x * perPoint, (pixelSize().y - field.max.y) * perPoint, field.size().x * perPoint,
                      field.size().y * perPoint);
    }

    void stopTextInput() override { stopPageText(); }

private:
    float cssPixelsPerPixel() const {
        double width = 1, height = 1;
        emscripten_get_element_css_size(kCanvas, &width, &height);
        return static_cast<float>(width / std::max(1, pixelSize().x));
    }

    /// The page sizes the canvas in CSS pixels; its pixels are the device's, so that it is drawn sharp.
    void fitCanvas() {
        double width = 0, height = 0;
        emscripten_get_element_css_size(kCanvas, &width, &height);
        const double ratio = emscripten_get_device_pixel_ratio();
        const glm::ivec2 wanted{std::max(1L, std::lround(width * ratio)), std::max(1L, std::lround(height * ratio))};
        if (wanted != pixelSize()) emscripten_set_canvas_element_size(kCanvas, wanted.x, wanted.y);
    }
};

class BrowserSystem : public System {
public:
    std::string deviceModel() const override { return "Browser"; }
    std::string osName() const override {
        const std::unique_ptr<char, decltype(&std::free)> agent(userAgent(), std::free);
        return agent.get();
    }

private:
    bool launchBrowser(const std::string& url) override {
        openPageUrl(url.c_str());
        return true;
    }
};

}  // namespace

/// A write's wait for IndexedDB, which the page ends.
struct StoreWaiter {
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool stored = false;
};

Pack arrivingPack(const std::filesystem::path& partsFile) {
    std::ifstream in(partsFile, std::ios::binary);
    const std::string list{std::istreambuf_iterator<char>(in), {}};
    if (!in) throw PackError("cannot read the list of the pack's parts");
    auto parts = std::make_shared<PackParts>(PackParts::read(list));
    if (parts->all().empty()) throw PackError("the pack has no parts");
    const std::size_t size = parts->all().back().end;
    // As long as the page: the browser ends a page without unwinding it.
    auto* memory = new std::uint8_t[size];
    placeFirstPart(memory);
    parts->onHurry([](const std::vector<int>& wanted) { hurryParts(wanted.data(), static_cast<int>(wanted.size())); });
    arriving() = parts;
    Pack pack({memory, size}, parts);
    fetchParts(memory);
    return pack;
}

extern "C" {

/// Called by the page as a part of the pack comes in: so many of its bytes so far.
EMSCRIPTEN_KEEPALIVE void lumo_part_receiving(int part, double bytes) {
    if (arriving()) arriving()->receiving(part, static_cast<std::size_t>(bytes));
}

/// Called by the page once a part is checked and in place.
EMSCRIPTEN_KEEPALIVE void lumo_part_arrived(int part) {
    if (arriving()) arriving()->arrived(part);
}

/// Called by the page with what its input field was given: 0 typed text, 1 the input method's unfinished text, 2 a
/// key pressed and 3 released (`text` is "Backspace" or "Enter").
EMSCRIPTEN_KEEPALIVE void lumo_type(int kind, const char* text) {
    using Type = InputEvent::Type;
    switch (kind) {
        case 0: typed().push_back({.type = Type::Text, .text = text}); break;
        case 1: typed().push_back({.type = Type::Composition, .text = text}); break;
        case 2:
        case 3: {
            const std::string_view name = text;
            const InputEvent::Key key = name == "Backspace" ? InputEvent::Key::Backspace
                                        : name == "Enter"   ? InputEvent::Key::Return
                                                            : InputEvent::Key::None;
            if (key != InputEvent::Key::None)
                typed().push_back({.type = kind == 2 ? Type::KeyDown : Type::KeyUp, .key = key});
            break;
        }
        default: break;
    }
}

/// Called by the page once a store that a write waits for has ended.
EMSCRIPTEN_KEEPALIVE void lumo_stored(StoreWaiter* waiter, int stored) {
    const std::lock_guard lock(waiter->mutex);
    waiter->done = true;
    waiter->stored = stored != 0;
    waiter->answered.notify_all();
}
}

bool storeInBrowser() {
    if (emscripten_is_main_runtime_thread()) {
        startStoring(nullptr);
        return true;
    }
    StoreWaiter waiter;
    MAIN_THREAD_ASYNC_EM_ASM({ Module.lumo.store($0); }, &waiter);
    std::unique_lock lock(waiter.mutex);
    waiter.answered.wait(lock, [&] { return waiter.done; });
    // As on a full disk: the browser refused the space, or keeps nothing for this page.
    if (!waiter.stored) errno = ENOSPC;
    return waiter.stored;
}

struct BrowserPlatform::Devices {
    GlWindow window{GlWindow::Mode::OnScreen};
    BrowserSystem system;
    BrowserDisplay display{window.handle(), system};
    WallClock clock;
    Storage storage{kDataDirectory, Storage::Writes::InBackground};
    Host host;
    std::unique_ptr<HttpTransport> http = makeNetworkTransport();
    std::unique_ptr<AudioDevice> audio = openSpeaker();
    std::uint64_t seed = std::random_device()();
};

BrowserPlatform::BrowserPlatform() {
    // Keys reach SDL only from the canvas: those typed into the page's field are the field's.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, kCanvas);
    m_devices = std::make_unique<Devices>();
}

BrowserPlatform::~BrowserPlatform() = default;

void BrowserPlatform::present() {
    countFrame();
}

void BrowserPlatform::leave() {
    leavePage();
}

std::uint64_t BrowserPlatform::seed() const {
    return m_devices->seed;
}
Clock& BrowserPlatform::clock() {
    return m_devices->clock;
}
Storage& BrowserPlatform::storage() {
    return m_devices->storage;
}
HttpTransport& BrowserPlatform::http() {
    return *m_devices->http;
}
AudioDevice& BrowserPlatform::audio() {
    return *m_devices->audio;
}
Display& BrowserPlatform::display() {
    return m_devices->display;
}
Gpu& BrowserPlatform::gpu() {
    return m_devices->window;
}
Host& BrowserPlatform::host() {
    return m_devices->host;
}
System& BrowserPlatform::system() {
    return m_devices->system;
}

}  // namespace lumo
