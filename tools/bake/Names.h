#pragma once

#include <map>

#include "Text.h"
#include "Yaml.h"

namespace lumo::bake {

// The folder of what is lent to the assets from outside; it is searched last.
inline const std::string lentFolder = "(lent)";

std::string inFolder(const std::string& folder, const std::string& name);
// The full names that a short name written at `where` may stand for, the nearest first.
Words candidates(const std::string& name, const Where& where);
// The file below `root` that a short name stands for.
std::filesystem::path findFile(const std::filesystem::path& root, const Yaml& name);

// Things of one kind that are declared in folders and asked for by short names.
template <class T>
class Names {
public:
    explicit Names(std::string kind) : kind(std::move(kind)) {}

    void add(const std::string& folder, const Yaml& name, T value) {
        const std::string full = inFolder(folder, name.text());
        const auto [place, added] = places.emplace(full, name.where);
        if (!added) name.fail("duplicate " + kind + " " + inQuotes(name.scalar) + ", first at " + place->second.text());
        values.emplace(full, std::move(value));
    }

    const T& get(const Yaml& name) const {
        for (const std::string& full : candidates(name.text(), name.where)) {
            if (const auto found = values.find(full); found != values.end()) return found->second;
        }
        name.fail("unknown " + kind + " " + inQuotes(name.scalar));
    }

    const std::map<std::string, T>& all() const { return values; }

private:
    std::string kind;
    std::map<std::string, T> values;
    std::map<std::string, Where> places;
};

}  // namespace lumo::bake
