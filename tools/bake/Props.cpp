/*
 * Finds drawings by name in a store file that is built from one large JSON file. Both lookups call
 * open() first, which reads the store's first line into an index of byte spans; svg() then reads
 * just the bytes of its own drawing.
 */
#include "Props.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace lumo::bake {
namespace {

// One line of "name offset size ...", then all the drawings.
std::string buildStore(const std::filesystem::path& iconsFile) {
    const auto set = nlohmann::json::parse(readFile(iconsFile));
    std::map<std::string, std::string> spans;
    std::string bodies;
    for (const auto& [name, icon] : set.at("icons").items()) {
        const std::string body = icon.at("body");
        spans[name] = std::to_string(bodies.size()) + " " + std::to_string(body.size());
        bodies += body;
    }
    const auto aliases = set.value("aliases", nlohmann::json::object());
    for (const auto& [name, alias] : aliases.items()) {
        // An alias takes its parent's span, so the drawing is stored once. An alias whose parent
        // has no span is left out.
        if (const auto parent = spans.find(alias.at("parent")); parent != spans.end()) spans[name] = parent->second;
    }
    std::string head;
    for (const auto& [name, span] : spans) head += name + " " + span + " ";
    return head + "\n" + bodies;
}

}  // namespace

void Props::open() {
    std::lock_guard lock(mutex);
    // A filled index marks the store as open. If opening throws, the index stays empty and the
    // next call tries again.
    if (!index.empty()) return;
    // A checkout that has not installed the props takes those that the cache saw last.
    const auto iconsFile = directory / "icons.json";
    const auto latest = cache.directory() / "props";
    if (std::filesystem::exists(iconsFile)) {
        // The package's own description is part of the recipe, so a changed package leads to a new
        // store.
        store = cache.file("props 1 " + readFile(directory / "package.json"), [&] { return buildStore(iconsFile); });
        std::error_code ignored;
        // If `latest` does not exist yet, this is false and the link is made. A hard link keeps
        // the data even when the cache entry's own name is removed.
        if (!std::filesystem::equivalent(store, latest, ignored)) {
            std::filesystem::remove(latest, ignored);
            std::filesystem::create_hard_link(store, latest, ignored);
        }
    } else if (std::filesystem::exists(latest)) {
        store = latest;
    } else {
        throw std::runtime_error("the props are not installed in " + directory.string() + " (run npm ci)");
    }
    std::ifstream in(store);
    std::string head;
    std::getline(in, head);
    std::istringstream fields(head);
    std::string name;
    // Spans in the head count from the first drawing, so the head and its line break are added:
    // with a head of 100 characters, offset 20 becomes 121.
    for (Span span{}; fields >> name >> span.offset >> span.size;)
        index[name] = {head.size() + 1 + span.offset, span.size};
}

std::optional<std::string> Props::svg(const std::string& name) {
    open();
    const auto found = index.find(name);
    if (found == index.end()) return std::nullopt;
    std::string body(found->second.size, ' ');
    // Each call has its own stream, so threads do not move each other's reading position.
    std::ifstream in(store, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(found->second.offset));
    in.read(body.data(), static_cast<std::streamsize>(body.size()));
    return R"(<svg xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 128 128">)" + body + "</svg>";
}

Words Props::search(const std::string& word) {
    open();
    Words names;
    for (const auto& [name, span] : index) {
        // Each figure comes in five skin tones, which would drown the rest.
        const bool isVariant = contains(name, "-tone") && !contains(word, "tone") && !contains(word, "skin");
        // The index holds bare names, which svg() expects; the prefix is added for the results
        // only.
        if (contains(name, word) && !isVariant) names.push_back(std::string(prefix) + name);
    }
    return names;
}

}  // namespace lumo::bake
