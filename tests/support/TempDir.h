#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace lumo {

/// A fresh folder that is removed with this object.
class TempDir {
public:
    TempDir() {
        std::string pattern = std::filesystem::temp_directory_path() / "lumo-test-XXXXXX";
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make " + pattern);
        m_path = pattern;
    }
    /// Never throws: a server that used the folder may still be taking its own files away, so a failed pass is
    /// tried once more and then left to the system's temporary folder.
    ~TempDir() {
        std::error_code error;
        if (std::filesystem::remove_all(m_path, error) == static_cast<std::uintmax_t>(-1)) {
            std::filesystem::remove_all(m_path, error);
        }
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

}  // namespace lumo
