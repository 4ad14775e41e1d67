#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lumo {

/// The files in the app's data directory, by name.
class Storage {
public:
    explicit Storage(std::filesystem::path directory);

    const std::filesystem::path& directory() const { return m_directory; }
    bool exists(const std::string& name) const;
    /// Nothing if the file is missing or unreadable.
    std::optional<std::string> read(const std::string& name) const;
    /// Leaves the old or the new content, whenever the process dies, readable by the owner only. A failure is logged.
    bool write(const std::string& name, std::string_view content);
    /// Keeps a damaged file as "<name>.damaged", or "<name>.damaged2" and so on if that is taken.
    bool moveAside(const std::string& name);

private:
    std::filesystem::path m_directory;
};

}  // namespace lumo
