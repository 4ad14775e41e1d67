#include "engine/platform/Storage.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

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

/// A rename is only lasting once the folder that holds the name has reached the disk.
bool syncFolder(const std::filesystem::path& directory) {
    const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    // Some file systems cannot sync a folder and say so; there is nothing more to be done there.
    const bool synced = ::fsync(fd) == 0 || errno == EINVAL;
    return ::close(fd) == 0 && synced;
}

/// With the folders above it that were missing, each lasting once made.
void makeFolder(const std::filesystem::path& directory) {
    std::error_code reportedByWrite;
    std::vector<std::filesystem::path> missing;
    for (auto at = std::filesystem::absolute(directory, reportedByWrite).lexically_normal();
         at.has_relative_path() && !std::filesystem::exists(at, reportedByWrite); at = at.parent_path()) {
        if (!at.filename().empty()) missing.push_back(at);
    }
    std::filesystem::create_directories(directory, reportedByWrite);
    for (const auto& made : missing) syncFolder(made.parent_path());
}

/// Through a temporary file that is flushed and renamed. What went wrong, if anything.
std::optional<std::string> replaceFile(const std::filesystem::path& directory, const std::string& name,
                                       std::string_view content) {
    const auto file = directory / name;
    const auto temporary = directory / (name + ".tmp");
    if (writeNewFile(temporary, content) && ::rename(temporary.c_str(), file.c_str()) == 0) {
        if (syncFolder(directory)) return std::nullopt;
        return "cannot save " + file.string() + ": " + std::strerror(errno);
    }
    const std::string reason = std::strerror(errno);
    ::unlink(temporary.c_str());
    return "cannot save " + file.string() + ": " + reason;
}

}  // namespace

Storage::Storage(std::filesystem::path directory, Writes writes) : m_directory(std::move(directory)) {
    // A limit on the size of files must fail a write as a full disk does, not end the process.
    std::signal(SIGXFSZ, SIG_IGN);
    makeFolder(m_directory);
    if (writes == Writes::InBackground) {
        m_writer = std::jthread([this](std::stop_token stop) { writeInBackground(stop); });
    }
}

Storage::~Storage() {
    flush();
}

bool Storage::exists(const std::string& name) const {
    settle(name);
    return ::access((m_directory / name).c_str(), F_OK) == 0;
}

std::optional<std::string> Storage::read(const std::string& name) const {
    settle(name);
    std::ifstream in(m_directory / name, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

bool Storage::write(const std::string& name, std::string_view content) {
    if (watcher) watcher(name, content);
    if (!m_writer.joinable()) {
        const std::optional<std::string> failure = replaceFile(m_directory, name, content);
        const std::lock_guard lock(m_mutex);
        noteOutcome(failure);
        reportFailures();
        return !failure;
    }
    const std::lock_guard lock(m_mutex);
    reportFailures();
    m_waiting[name] = content;
    m_changed.notify_all();
    return true;
}

bool Storage::moveAside(const std::string& name) {
    settle(name);
    std::string aside = name + ".damaged";
    for (int n = 2; exists(aside); ++n) aside = name + ".damaged" + std::to_string(n);
    const auto kept = m_directory / aside;
    if (::rename((m_directory / name).c_str(), kept.c_str()) != 0) return errno == ENOENT;
    // The damaged file may have been readable by others, and it may hold the login's token. Once moved, the name is
    // free whatever follows; a folder that cannot be synced fails the next write too.
    if (::chmod(kept.c_str(), S_IRUSR | S_IWUSR) != 0 || !syncFolder(m_directory)) {
        Log::error("cannot keep " + kept.string() + " for its owner only: " + std::strerror(errno));
    }
    return true;
}

bool Storage::flush() {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
    return reportFailures();
}

void Storage::settle(const std::string& name) const {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return !m_waiting.contains(name) && m_writing != name; });
}

void Storage::noteOutcome(const std::optional<std::string>& failure) {
    if (failure && !m_failing) m_failures.push_back(*failure);
    m_failing = failure.has_value();
    m_failedSinceReport |= m_failing;
}

bool Storage::reportFailures() {
    for (const std::string& failure : std::exchange(m_failures, {})) Log::error(failure);
    return !std::exchange(m_failedSinceReport, false);
}

void Storage::writeInBackground(std::stop_token stop) {
    std::unique_lock lock(m_mutex);
    while (m_changed.wait(lock, stop, [this] { return !m_waiting.empty(); })) {
        auto next = m_waiting.extract(m_waiting.begin());
        m_writing = next.key();
        lock.unlock();
        const std::optional<std::string> failure = replaceFile(m_directory, next.key(), next.mapped());
        lock.lock();
        m_writing.reset();
        noteOutcome(failure);
        m_changed.notify_all();
    }
}

}  // namespace lumo
