#pragma once

#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/pack/Pack.h"

namespace lumo::keys {

/// A string literal of the code that names a key, or the start of one that is completed at run time.
struct Literal {
    std::string text;
    bool prefix = false;  // followed by `+`, or ending in '/', '.' or '_'
    std::string where;    // file:line
};

/// The literals of a C++ source that start as keys do ("Prefab/", "audio/", "event:/", ...); comments are skipped.
std::vector<Literal> keyLiterals(std::string_view source, std::string_view file);

using Asked = std::set<std::pair<AssetKind, std::string>>;

/// Reads what the app recorded of its look-ups: lines of a kind's number, a tab and a key.
Asked readAsked(std::string_view text);

/// The faults, a line each.
struct Findings {
    std::vector<std::string> unused;   // baked keys that nothing reaches
    std::vector<std::string> missing;  // keys, or starts of keys, that the code names and the pack lacks
};

/// A baked key is used when the app asked for it, or the code names it, or a used entry's record holds it as a
/// string. A sound's keys are one sound: reaching one reaches all. Pictures and animators that the bake named
/// after their content ("picture/...", "animator/...") are parts of their layouts and not reported.
Findings check(const Pack& pack, const Asked& asked, const std::vector<Literal>& literals);

}  // namespace lumo::keys
