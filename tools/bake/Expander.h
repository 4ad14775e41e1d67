#pragma once

#include "Expression.h"
#include "Names.h"

namespace lumo::bake {

// Turns `use`, `for`, `if` and `$` into plain YAML.
class Expander {
public:
    explicit Expander(const Names<Yaml>& templates) : templates(templates) {}

    Yaml expand(const Yaml& value, const Parameters& parameters = {}) const;
    // A mistake costs only the entry that it stands in.
    Yaml expandSection(const Yaml& section, Errors& errors) const;

private:
    struct Scope {
        Parameters parameters;
        Where user;  // the outermost `use`
        int depth = 0;
    };
    using Visit = std::function<void(const Scope&, Yaml)>;

    Yaml expand(const Yaml& value, const Scope& scope) const;
    Yaml expandMap(const Yaml& map, const Scope& scope, Errors* errors = nullptr) const;
    void repeat(const Yaml& value, const Scope& scope, const Visit& visit) const;
    Yaml useTemplates(const Yaml& map, const Scope& scope) const;
    Yaml instantiate(const Yaml& name, const Yaml& arguments, const Scope& caller) const;

    const Names<Yaml>& templates;
};

}  // namespace lumo::bake
