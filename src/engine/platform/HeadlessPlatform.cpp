/*
 * Replaces the outside world with objects that a caller drives and inspects: time moves when told
 * to, input waits in a queue, and calls to the host or browser are recorded.
 */
#include "engine/platform/HeadlessPlatform.h"

#include <cmath>
#include <utility>

#include "engine/platform/GlWindow.h"

namespace lumo {

std::int64_t VirtualClock::utcMilliseconds() const {
    // Rounds the sum, not each step, so that advancing by sixtieths of a second does not drift.
    return m_start + std::llround(m_elapsed * 1000);
}

std::int64_t VirtualClock::localSeconds() const {
    constexpr int kZoneOffset = 8 * 3600;
    return utcMilliseconds() / 1000 + kZoneOffset;
}

void VirtualClock::setUtcMilliseconds(std::int64_t milliseconds) {
    m_start = milliseconds;
    m_elapsed = 0;
}

std::vector<InputEvent> HeadlessDisplay::takeEvents() {
    // Leaves the queue empty, so that each event is delivered once.
    return std::exchange(m_events, {});
}

void RecordingHost::call(const std::string& method, const std::vector<std::string>& args) {
    calls.push_back({method, args});
    if (answers) Host::call(method, args);
}

bool RecordingSystem::launchBrowser(const std::string& url) {
    openedUrls.push_back(url);
    // Reports success although nothing was opened.
    return true;
}

HeadlessPlatform::HeadlessPlatform(const HeadlessOptions& options)
    : m_seed(options.seed), m_storage(options.dataDirectory), m_http(makeNetworkTransport(options.caFile)) {
    m_display.size = options.size;
}

HeadlessPlatform::~HeadlessPlatform() = default;

Gpu& HeadlessPlatform::gpu() {
    if (!m_gpu) m_gpu = std::make_unique<GlWindow>(GlWindow::Mode::OffScreen);
    return *m_gpu;
}

}  // namespace lumo
