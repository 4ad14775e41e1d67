#include "engine/platform/Platform.h"

#include <utility>

#include "engine/base/Log.h"

namespace lumo {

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
    return std::exchange(m_messages, {});
}
std::vector<std::string> Host::takeToasts() {
    return std::exchange(m_toasts, {});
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
