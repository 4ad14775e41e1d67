/*
 * Turns short names into the full names they may stand for, and into files by taking the first
 * candidate that exists.
 */
#include "Names.h"

namespace lumo::bake {

std::string inFolder(const std::string& folder, const std::string& name) {
    return folder.empty() ? name : folder + "/" + name;
}

Words candidates(const std::string& name, const Where& where) {
    Words names;
    for (const SourceFile* file : {where.file, where.userFile}) {
        if (!file) continue;
        // Climbs from the file's folder: "x" written in a/b tries a/b/x, then a/x. The bare name,
        // common and the lent folder follow after both files.
        for (std::filesystem::path folder = file->folder; !folder.empty(); folder = folder.parent_path()) {
            names.push_back(inFolder(folder.string(), name));
        }
    }
    names.insert(names.end(), {name, inFolder("common", name), inFolder(lentFolder, name)});
    return names;
}

std::filesystem::path findFile(const std::filesystem::path& root, const Yaml& name) {
    for (const std::string& candidate : candidates(name.text(), name.where)) {
        if (std::filesystem::is_regular_file(root / candidate)) return root / candidate;
    }
    name.fail("unknown file " + inQuotes(name.scalar));
}

}  // namespace lumo::bake
