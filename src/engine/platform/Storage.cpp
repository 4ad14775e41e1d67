#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace lumo {
namespace {

bool writeAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(fd, content.data(), content.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) content.remove_prefix(written);
    }
    return true;
}

bool writeNewFile(const std::filesystem::path& file, std::string_view content) {
    // One left by a killed process goes first, so that the file is always made with our permissions.
    ::unlink(file.c_str());
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) return false;
    const bool flushed = writeAll(fd, content) && ::fsync(fd) == 0;
    return ::close(fd) == 0 && flushed;
}

}  // namespace

Storage::Storage(std::filesystem::path directory) : m_directory(std::move(directory)) {
    std::error_code reportedByWrite;
    std::filesystem::create_directories(m_directory, reportedByWrite);
}

bool Storage::exists(const std::string& name) const {
    return ::access((m_directory / name).c_str(), F_OK) == 0;
}

std::optional<std::string> Storage::read(const std::string& name) const {
    std::ifstream in(m_directory / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool Storage::write(const std::string& name, std::string_view content) {
    const auto file = m_directory / name;
    const auto temporary = m_directory / (name + ".tmp");
    if (writeNewFile(temporary, content) && ::rename(temporary.c_str(), file.c_str()) == 0) return true;
    const std::string reason = std::strerror(errno);
    ::unlink(temporary.c_str());
    Log::error("cannot save " + file.string() + ": " + reason);
    return false;
}

bool Storage::moveAside(const std::string& name) {
    std::string aside = name + ".damaged";
    for (int n = 2; exists(aside); ++n) aside = name + ".damaged" + std::to_string(n);
    return ::rename((m_directory / name).c_str(), (m_directory / aside).c_str()) == 0;
}

}  // namespace lumo
