#pragma once

#include "Curves.h"
#include "Sources.h"

namespace lumo::bake {

struct Span {
    double start = 0;
    double end = 0;

    double length() const { return end - start; }
};

// A time within a beat: a fraction of it, or seconds from its start.
struct Moment {
    double value = 0;
    bool inSeconds = false;

    double within(const Span& beat) const;
    double seconds() const { return inSeconds ? value : 0; }
};

// One thing that happens in a beat, such as "scale 1.3 @0-.3 back".
struct Action {
    Words words;  // without the modifiers below
    Moment start;
    std::optional<Moment> end;
    bool now = false;
    int times = 0;  // 0 where it is not given
    double stagger = 0;
    std::string easing;
    Where where;

    // Those between the semicolons of a text, or of a list of texts.
    static std::vector<Action> parseAll(const Yaml& source);

    const std::string& verb() const { return words.front(); }
    bool isChange() const;
    // The words from the `first` on.
    std::vector<double> numbers(size_t least, size_t most, size_t first = 1) const;
    [[noreturn]] void fail(const std::string& reason) const { throw Error(where, reason); }
};

// A named motion with its arguments filled in.
struct Motion {
    double period = 0;
    double time = 0;
    // By property, from time 0 to 1.
    std::vector<std::pair<std::string, Keys>> curves;
    std::vector<Action> changes;

    static Motion of(const Action& action, const Sources& sources);
};

}  // namespace lumo::bake
