/*
 * Expands YAML sources that use templates, loops and arithmetic, and compares the results as text.
 * The templates are declared once, and each case is parsed, expanded and flattened by show into
 * one line.
 */
#include <gtest/gtest.h>

#include "bake/Expander.h"

namespace lumo::bake {
namespace {

// Keeps the order of entries and adds no quotes, so a scalar appears just as the expander left it.
std::string show(const Yaml& value) {
    Words pieces;
    for (const Yaml& item : value.items) pieces.push_back(show(item));
    for (const auto& entry : value.entries) pieces.push_back(entry.name() + ": " + show(entry.value));
    if (value.isList()) return "[" + join(pieces, ", ") + "]";
    return value.isMap() ? "{" + join(pieces, ", ") + "}" : value.scalar;
}

TEST(ExpanderTest, ExpandsTemplatesLoopsAndArithmetic) {
    const SourceFile file{"a.yaml", "a"};
    const Yaml declared = Yaml::parse(file, R"(
card:
  params: {face: ~, label: "", lift: 0, top: $(lift * 2)}
  /face: {image: $face, at: [0, $(-40 - top)]}
  /label: {if: $label, text: $label}
round: {shape: round}
twice: {params: {x: ~}, value: [$x, $x]}
)");
    Names<Yaml> templates("template");
    for (const auto& [name, body] : declared.entries) templates.add("common", name, body);

    // In the card cases, lift 5 gives top 10 and so a height of -50, the caller's own image
    // replaces the template's, and an empty label drops the /label part. Two names in one loop
    // advance together, giving a_1 and b_2, not four pairs. A loop inside a list adds its items to
    // the outer list: with 2 skipped, i = 3 yields 31, 32, 33.
    const std::pair<std::string, std::string> cases[] = {
        {"{y: on, no: off, event:/a b/鱼: 1}", "{y: on, no: off, event:/a b/鱼: 1}"},
        {"[$(1 + 2 * 3), $(7 % 4 - -1), $(sin(30)), $(1 < 2 ? 'a' : 'b'), $(max(1, 2) / 4)s]", "[7, 4, 0.5, a, 0.5s]"},
        {"{use: card, with: {face: {from: f}}}", "{/face: {image: {from: f}, at: [0, -40]}}"},
        {"{use: [card, round], with: {face: f, label: 鱼, lift: 5}, /face: {image: g, rot: 1}}",
         "{/face: {image: g, at: [0, -50], rot: 1}, /label: {text: 鱼}, shape: round}"},
        {"{use: twice, with: {x: 1}}", "[1, 1]"},
        {"{$(n)_$i: {for: {i: 1..2, n: [a, b]}, x: $i}}", "{a_1: {x: 1}, b_2: {x: 2}}"},
        {"[{for: [{p: [1, 2]}, {p: [3, 4]}], value: move $p}]", "[move 1 2, move 3 4]"},
        {"[{for: {i: 1..3}, if: $(i != 2), value: {for: {j: 1..$i}, value: $i$j}}]", "[11, 31, 32, 33]"},
    };
    for (const auto& [source, expected] : cases) {
        EXPECT_EQ(show(Expander(templates).expand(Yaml::parse(file, source))), expected);
    }
}

}  // namespace
}  // namespace lumo::bake
