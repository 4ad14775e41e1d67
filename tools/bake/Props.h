#pragma once

#include <map>
#include <mutex>
#include <optional>

#include "Cache.h"
#include "Text.h"

namespace lumo::bake {

// The ready-made drawings of the Noto set. Its one large JSON file is indexed once, into the cache.
class Props {
public:
    static constexpr std::string_view prefix = "noto/";

    Props(std::filesystem::path directory, Cache& cache) : directory(std::move(directory)), cache(cache) {}

    // The prop as an SVG file's text.
    std::optional<std::string> svg(const std::string& name);
    Words search(const std::string& word);

private:
    struct Span {
        size_t offset;
        size_t size;
    };

    void open();

    std::filesystem::path directory;
    Cache& cache;
    std::mutex mutex;
    std::filesystem::path store;
    std::map<std::string, Span> index;
};

}  // namespace lumo::bake
