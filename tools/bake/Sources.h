#pragma once

#include <deque>

#include "Expander.h"

namespace lumo::bake {

// All that the YAML files below one directory declare, with templates expanded.
class Sources {
public:
    struct Declaration {
        std::string section;
        std::string folder;
        Yaml key;
        Yaml value;
        bool wanted = true;
    };

    // `lent` are files from elsewhere, whose templates and motions may be used. With a `focus`, only that folder's
    // declarations are wanted, and only its and common/'s mistakes count.
    Sources(const std::filesystem::path& root, const Words& lent, const std::string& focus, Errors& errors);

    // A declaration in one of the sections whose keys are the pack's; null if there is none.
    const Yaml* find(const std::string& section, const std::string& key) const;

    std::deque<Declaration> declarations;
    Names<Yaml> templates{"template"};
    Names<Yaml> motions{"motion"};
    const Expander expander{templates};

private:
    void declare(Declaration declaration);

    std::deque<SourceFile> files;
    std::map<std::pair<std::string, std::string>, const Declaration*> byKey;
};

}  // namespace lumo::bake
