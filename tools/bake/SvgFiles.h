#pragma once

#include <memory>

#include "Geometry.h"
#include "Parallel.h"
#include "Props.h"
#include "Yaml.h"

namespace lumo::bake {

struct SvgElement {
    std::string tag;  // empty for text
    std::string text;
    std::map<std::string, std::string> attributes;
    std::vector<SvgElement> children;
    Where where;
    bool isPart = false;

    // Empty where it is not given.
    const std::string& get(const std::string& name) const;
    double number(const std::string& name, double otherwise = 0) const;
    std::vector<double> numbers(const std::string& name, size_t count) const;
    Matrix transform() const;
    bool hasParts() const;
    [[noreturn]] void fail(const std::string& reason) const { throw Error(where, reason); }
};

struct SvgFile {
    SourceFile source;
    SvgElement root;
    std::string css;
    // For each id, the way down from the root to its element.
    std::map<std::string, std::vector<const SvgElement*>> ids;
    bool isProp = false;

    Box viewBox() const;
};

// Finds drawings and props by name, and reads each once.
class SvgFiles {
public:
    SvgFiles(std::filesystem::path root, Props& props) : root(std::move(root)), props(props) {}

    // `name` is a short name, a prop, or a path from the file at `where`; ".svg" may be left off.
    const SvgFile& find(std::string name, const Where& where);

private:
    std::filesystem::path root;
    Props& props;
    Memo<std::unique_ptr<SvgFile>> files;
};

}  // namespace lumo::bake
