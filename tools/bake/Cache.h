#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>

namespace lumo::bake {

std::string hashOf(std::string_view bytes);

// Keeps slow results on disk under the hash of all that they were made from. Files appear by renaming, so any number
// of bakes may share one cache, and it may be deleted at any time between them.
class Cache {
public:
    explicit Cache(std::filesystem::path root) : root(std::move(root)) {}

    // Whoever changes how a result is made changes the version at the start of its `recipe`.
    std::string get(const std::string& recipe, const std::function<std::string()>& make);
    std::filesystem::path file(const std::string& recipe, const std::function<std::string()>& make);
    const std::filesystem::path& directory() const { return root; }
    int misses() const { return made; }

private:
    std::filesystem::path root;
    std::atomic<int> made = 0;
};

// A new directory that is removed with all that it holds.
class TempDirectory {
public:
    TempDirectory();
    ~TempDirectory();
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    std::string operator/(const std::string& name) const { return path + "/" + name; }

private:
    std::string path;
};

}  // namespace lumo::bake
