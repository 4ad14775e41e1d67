#pragma once

#include <optional>

#include "SvgFiles.h"

namespace lumo::bake {

// What a picture source stands for, with nothing left to look up: props and all that `<use>` names are copied in,
// and gradients, clips and the like are named after their content, so that equal paint gives equal text.
struct Drawing {
    SvgElement root;
    // Absent for one element of a file, which is as large as what it draws.
    std::optional<Box> viewBox;
    Point origin;
    Point viewport;  // what percentages refer to
    std::string css;
    std::map<std::string, std::string> definitions;

    static Drawing load(const Yaml& source, SvgFiles& files);

    std::string openTag(const SvgElement& element) const;
    std::string write(const SvgElement& element) const;
    // Adds the styles and definitions that `body` needs to stand alone.
    std::string complete(const std::string& body) const;
};

}  // namespace lumo::bake
