#pragma once

#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

namespace lumo::bake {

struct SourceFile {
    std::string path;
    std::string folder;  // below the root of the assets
};

// A place in a source. What came out of a template also remembers where the template was used.
struct Where {
    const SourceFile* file = nullptr;
    int line = 0;
    const SourceFile* userFile = nullptr;
    int userLine = 0;

    std::string text() const;
};

// A mistake in a source.
struct Error : std::runtime_error {
    Error(const Where& where, const std::string& reason);

    std::string path;
    int line;
};

// Collects the mistakes of a run from all threads, so that one mistake does not hide the next.
class Errors {
public:
    void add(const Error& error);
    // Runs `step` and records its failure. A failure without a place of its own is put at `where`.
    bool attempt(const Where& where, const std::function<void()>& step);
    // Each as "file:line: reason", in the order of the sources.
    std::vector<std::string> messages() const;
    bool empty() const;

private:
    mutable std::mutex mutex;
    std::set<std::tuple<std::string, int, std::string>> errors;
};

}  // namespace lumo::bake
