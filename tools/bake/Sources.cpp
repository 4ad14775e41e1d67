/*
 * Reads the YAML files below a root folder and gathers their declarations in a fixed order. Files
 * are parsed in parallel, then templates and motions are collected one by one, then the other
 * sections are expanded in parallel and declared in file order. Mistakes are kept only for the
 * focus folder and `common`.
 */
#include "Sources.h"

#include <algorithm>

#include "Parallel.h"

namespace lumo::bake {
namespace {

namespace fs = std::filesystem;

const std::set<std::string> keyedSections = {"pictures", "layouts", "skeletons", "events", "files"};
const std::set<std::string> soundSections = {"voice", "effects", "music"};

bool isWithin(const std::string& folder, const std::string& outer) {
    // The added slashes keep "pond2" out of "pond", while "pond" and "pond/a" are within it.
    return outer.empty() || (folder + "/").starts_with(outer + "/");
}

}  // namespace

Sources::Sources(const fs::path& root, const Words& lent, const std::string& focus, Errors& errors) {
    if (!fs::is_directory(root / focus)) throw std::runtime_error("there is no folder " + (root / focus).string());
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path& path = entry.path();
        if (path.extension() == ".yaml") files.push_back({path, path.lexically_relative(root).parent_path()});
    }
    // Directory order is unspecified; sorting settles which of two duplicates counts as the first.
    std::ranges::sort(files, {}, &SourceFile::path);
    // Lent files must stay last, as the expansion below leaves out the final lent.size() files.
    // From here on `files` must not grow, because parsing hands out pointers to its elements.
    for (const std::string& path : lent) files.push_back({path, lentFolder});

    Errors elsewhere;
    const auto errorsOf = [&](size_t i) -> Errors& {
        return isWithin(files[i].folder, focus) || isWithin(files[i].folder, "common") ? errors : elsewhere;
    };
    // Runs a step on each section of a file; a mistake costs only that section.
    std::vector<Yaml> documents(files.size());
    const auto forSections = [&](size_t i, const std::function<void(Yaml::Entry&)>& step) {
        for (auto& section : documents[i].entries) errorsOf(i).attempt(section.key.where, [&] { step(section); });
    };

    inParallel(files.size(), [&](size_t i) {
        errorsOf(i).attempt({&files[i], 1}, [&] {
            documents[i] = Yaml::parse(files[i], readFile(files[i].path));
            documents[i].map();
        });
    });
    // Finished for all files before any section is expanded, since a section may use a template
    // from a later file.
    for (size_t i = 0; i < files.size(); ++i) {
        forSections(i, [&](Yaml::Entry& section) {
            if (section.name() != "templates" && section.name() != "motions") return;
            Names<Yaml>& names = section.name() == "motions" ? motions : templates;
            for (const auto& [name, body] : section.value.map()) {
                errorsOf(i).attempt(name.where, [&] { names.add(files[i].folder, name, body); });
            }
        });
    }
    std::vector<std::vector<Declaration>> declared(files.size());
    // Lent files contribute only templates and motions. Each step writes to its own declared[i],
    // so the threads share no list.
    inParallel(files.size() - lent.size(), [&](size_t i) {
        forSections(i, [&](Yaml::Entry& section) {
            const std::string& name = section.name();
            if (name == "templates" || name == "motions") return;
            if (!keyedSections.contains(name) && !soundSections.contains(name)) {
                section.key.fail("unknown section " + inQuotes(name));
            }
            Yaml expanded = expander.expandSection(section.value, errorsOf(i));
            for (auto& [key, value] : expanded.entries) {
                const std::string& folder = files[i].folder;
                declared[i].push_back({name, folder, std::move(key), std::move(value), isWithin(folder, focus)});
            }
        });
    });
    for (size_t i = 0; i < files.size(); ++i) {
        for (Declaration& declaration : declared[i]) errorsOf(i).attempt({}, [&] { declare(std::move(declaration)); });
    }
}

void Sources::declare(Declaration declaration) {
    // Copies both strings, as the declaration is moved from below. The section is part of the
    // name, so a picture and a layout may share a key.
    const std::pair name(declaration.section, declaration.key.scalar);
    if (const auto first = byKey.find(name); first != byKey.end()) {
        declaration.key.fail("duplicate key " + inQuotes(name.second) + ", first at " +
                             first->second->key.where.text());
    }
    declarations.push_back(std::move(declaration));
    // Sounds are not entered here, so `find` returns null for them. byKey points into
    // `declarations`, whose elements must therefore stay in place as it grows.
    if (keyedSections.contains(name.first)) byKey[name] = &declarations.back();
}

const Yaml* Sources::find(const std::string& section, const std::string& key) const {
    const auto found = byKey.find({section, key});
    return found == byKey.end() ? nullptr : &found->second->value;
}

}  // namespace lumo::bake
