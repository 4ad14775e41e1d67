#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/base/Thread.h"

namespace lumo {

/// The files in the app's data directory, by name.
class Storage {
public:
    /// `InBackground` writes on a thread of its own, so that the frame never waits for the disk.
    enum class Writes { AtOnce, InBackground };

    explicit Storage(std::filesystem::path directory, Writes writes = Writes::AtOnce);
    /// Waits for the writes that are still to be done.
    ~Storage();
    Storage(const Storage&) = delete;
    Storage& operator=(const Storage&) = delete;

    const std::filesystem::path& directory() const { return m_directory; }
    bool exists(const std::string& name) const;
    /// Nothing if the file is missing or unreadable.
    std::optional<std::string> read(const std::string& name) const;
    /// Leaves the old or the new content, whenever the process dies or the power fails, readable by the owner only. A
    /// failure is logged, but not those that follow it until a write succeeds again, as on a full disk.
    /// In the background the content is only handed over, and true; of several writes to a file that wait, the last
    /// is the one written, and a failure is logged by the next call from the app's thread.
    bool write(const std::string& name, std::string_view content);
    /// Keeps a damaged file as "<name>.damaged", or "<name>.damaged2" and so on if that is taken, for the owner only.
    /// True once the name is free: also when there was no such file.
    bool moveAside(const std::string& name);
    /// Returns once every write handed over has reached the disk, or failed. False if one failed since the last call.
    bool flush();

    /// Sees every content as it is handed over, for tests that must see each save and not only the last.
    std::function<void(const std::string& name, std::string_view content)> watcher;

private:
    void writeInBackground(StopToken stop);
    /// Until the file has no write waiting for it, so that it reads as the app last wrote it.
    void settle(const std::string& name) const;
    /// With the lock held: a failure is kept for the log only if the write before it succeeded.
    void noteOutcome(const std::optional<std::string>& failure);
    /// With the lock held.
    bool reportFailures();

    std::filesystem::path m_directory;
    mutable std::mutex m_mutex;
    mutable std::condition_variable_any m_changed;
    /// The newest content of each file that is still to be written.
    std::map<std::string, std::string> m_waiting;
    /// The file that is being written now, if any.
    std::optional<std::string> m_writing;
    std::vector<std::string> m_failures;
    /// The last write failed.
    bool m_failing = false;
    bool m_failedSinceReport = false;
    StoppableThread m_writer;
};

}  // namespace lumo
