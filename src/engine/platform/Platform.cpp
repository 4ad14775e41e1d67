/*
 * Answers clock queries from the system's time, queues what the host has to say until a take call
 * collects it, and lets only web addresses through to the platform's own `launchBrowser`.
 */
#include "engine/platform/Platform.h"

#include <strings.h>

#include <chrono>
#include <ctime>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {

std::int64_t WallClock::utcMilliseconds() const {
    using namespace std::chrono;
    return round<milliseconds>(system_clock::now().time_since_epoch()).count();
}

std::int64_t WallClock::localSeconds() const {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    // The offset is in seconds east of UTC with summer time included: at UTC+8, 28800 is added.
    return now + local.tm_gmtoff;
}

void Host::call(const std::string& method, const std::vector<std::string>& args) {
    if (method == "toast" && !args.empty()) {
        m_toasts.push_back(args.front());
    } else if (method == "wxLogin") {
        m_toasts.push_back("这台设备无法使用微信登录");
        post("loginRepError");
    }
}

void Host::post(std::string message) {
    m_messages.push_back(std::move(message));
}
std::vector<std::string> Host::takeMessages() {
    // Leaves the queue empty, so each message is handed out once.
    return std::exchange(m_messages, {});
}
std::vector<std::string> Host::takeToasts() {
    return std::exchange(m_toasts, {});
}

bool isWebUrl(std::string_view url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return url.size() > scheme.size() && ::strncasecmp(url.data(), scheme.data(), scheme.size()) == 0;
    };
    // Unsigned, so that UTF-8 bytes from 0x80 up do not count as negative and pass.
    const bool plain = ranges::none_of(url, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return plain && (hasScheme("http://") || hasScheme("https://"));
}

bool System::openUrl(const std::string& url) {
    if (isWebUrl(url)) return launchBrowser(url);
    Log::warning("refused to open an address that is not http or https: " + url);
    return false;
}

std::filesystem::path programDirectory() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace lumo
