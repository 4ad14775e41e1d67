/*
 * Bakes faulty sources and checks the text, file and line of every message. The first test tries
 * one mistake at a time and makes sure that no pack is written, the second bakes labels that must
 * pass, and the third puts several mistakes into two files and expects all of them from one run.
 */
#include "BakeTest.h"

namespace lumo::bake {
namespace {

using MistakesTest = BakeTest;

// The faulty drawings and the tune lie in the folder during every case, yet each case expects
// exactly one message: a file is reported only once a source uses it.
TEST_F(MistakesTest, EachIsReportedAtItsLine) {
    draw("a/fish.svg", "<circle id='eye' r='9'/>");
    draw("a/torn.svg", "\n<g>\n</h>");
    draw("a/loose.svg", "\n<circle r='9' fill='url(#sky)'/>");
    draw("a/endless.svg", "<g id='g'>\n<use href='#g'/></g>");
    // Seven characters at size 40 take about 280 units, more than the 200 of the shape under them.
    draw("a/label.svg",
         "<rect x='-100' y='-30' width='200' height='60' rx='30' fill='#fffaf0'/>\n"
         "<text y='14' font-size='40' text-anchor='middle'>胎生宝宝的食物</text>");
    write("a/tune.abc", "X:1\nM:4/4\nK:C\nC D & ) # E\n");
    const std::string clips = "skeletons:\n  s:\n    art: fish\n    clips:\n      ";
    const std::string object = "layouts:\n  l:\n    ";
    // A mistake inside a template is reported where the template is written, with the place of use
    // after it; a parameter that the caller left out is reported at the use.
    const std::pair<std::string, std::string> cases[] = {
        {"pictures:\n  p: [a,\n  q: }", "a/a.yaml:3: broken YAML"},
        {"\nlayout: {}", "a/a.yaml:2: unknown section 'layout'"},
        {"pictures:\n  p: fish\n  p: fish", "a/a.yaml:3: duplicate key 'p'"},
        {"pictures:\n  p: torn", "a/torn.svg:3: broken SVG"},
        {"pictures:\n  p: loose", "a/loose.svg:2: unknown id 'sky'"},
        {"pictures:\n  p: endless", "a/endless.svg:2: this refers to itself"},
        {"pictures:\n  p: label", "a/label.svg:2: these words run off the shape under them"},
        {"pictures:\n  p: whale", "a/a.yaml:2: unknown drawing 'whale'"},
        {"pictures:\n  p: {from: fish, without: [fin]}", "a/a.yaml:2: unknown id 'fin'"},
        {object + "colour: red", "a/a.yaml:3: unknown key 'colour'"},
        {object + "at: [1]", "a/a.yaml:3: expected 2 numbers"},
        {object + "Pager: {}", "a/a.yaml:3: unknown component 'Pager'"},
        {object + "Page: {pace: 1}", "a/a.yaml:3: unknown field 'pace' of Page"},
        {object + "Page: {back: bg}", "a/a.yaml:3: unknown object 'bg'"},
        {object + "skeleton: s", "a/a.yaml:3: unknown skeleton 's'"},
        {object + "use: card", "a/a.yaml:3: unknown template 'card'"},
        {object + "rot: $angle", "a/a.yaml:3: unknown parameter 'angle'"},
        {object + "use: t\ntemplates:\n  t: {rot: x}", "a/a.yaml:5: expected a number, not 'x' (used at a/a.yaml:3)"},
        {object + "use: t\ntemplates: {t: {params: {p: ~}}}", "a/a.yaml:3: template 't' needs parameter 'p'"},
        {object + "animator: {a: {next: b}}", "a/a.yaml:3: unknown clip 'b'"},
        {object + "animator: {a: {when: {go: b}}}", "a/a.yaml:3: unknown clip 'b'"},
        {object + "animator: {a: {when: {n >= 2: a}}}", "a/a.yaml:3: broken condition"},
        {clips + "c: {fin: bob}", "a/a.yaml:5: unknown part 'fin'"},
        {clips + "c: {eye: wink}", "a/a.yaml:5: unknown motion 'wink'"},
        {clips + "c: {eye: move 1}", "a/a.yaml:5: too few numbers"},
        {clips + "c: {say: hello}", "a/a.yaml:5: unknown sound 'hello'"},
        {clips + "c: {from: d}", "a/a.yaml:5: unknown clip 'd'"},
        {clips + "c: {from: c}", "a/a.yaml:5: clip 'c' depends on itself"},
        {clips + "c: {say: hi, length: .1}\nvoice: {hi: 你好}", "a/a.yaml:5: the clip's lines need"},
        {"voice:\n  hi: {text: 小朋友们大家好,\n    limit: .5}", "a/a.yaml:3: line 'hi' takes"},
        {"voice:\n  a: {text: 一, key: k}\n  b: {text: 二, key: k}", "a/a.yaml:3: duplicate key 'k'"},
        {"voice:\n  a: 你好\n  b: TODO", "a/a.yaml:3: line 'b' is no real sentence: it has no Chinese in it"},
        {"effects:\n  e: {sox: synth 1 sine 400 wobble}", "a/a.yaml:2: sox failed"},
        {"music:\n  m: {abc: tune.abc}", "a/tune.abc:4: broken ABC"},
    };
    for (const auto& [source, message] : cases) {
        write("a/a.yaml", source);
        // Only the start is compared, because some messages go on with details such as measured
        // seconds or another tool's words.
        EXPECT_THAT(tryBake(), testing::ElementsAre(testing::StartsWith(message))) << source;
    }
    // tryBake asks for a pack in every case, so its absence shows that a run with mistakes writes
    // none.
    EXPECT_FALSE(std::filesystem::exists(temp / "pack"));
}

// Two characters take about 80 of the 200 units and fit. The other two labels are as long as the
// one reported above, but one has no shape under it and the other lies across two rectangles of
// different colours, so there is no single shape to run off.
TEST_F(MistakesTest, WordsMayStandOnAShapeWithRoomToSpareOrOnNoOneColour) {
    draw("a/labels.svg",
         "<g id='fits'><rect x='-100' y='-30' width='200' height='60' rx='30' fill='#fffaf0'/>"
         "<text y='14' font-size='40' text-anchor='middle'>食物</text></g>"
         "<g id='free'><text y='14' font-size='40' text-anchor='middle'>胎生宝宝的食物</text></g>"
         "<g id='striped'><rect x='-150' y='-30' width='60' height='60'/><rect x='-90' y='-30' width='60' height='60' "
         "fill='#0a0'/><text y='14' font-size='40' text-anchor='middle' fill='#fff'>胎生宝宝的食物</text></g>");
    write("a/a.yaml", "pictures:\n  fits: labels#fits\n  free: labels#free\n  striped: labels#striped");
    EXPECT_THAT(tryBake(), testing::IsEmpty());
}

// A bad value must not stop the rest of its file, nor one file the next. Messages come in order of
// file and line, and a name used twice across files also gives the place where it came first.
TEST_F(MistakesTest, OneRunReportsThemAll) {
    write("a/a.yaml", "layouts:\n  l:\n    rot: x\n    animator:\n      a: {fin: bob}\n      b: {self: wink}");
    write("b/b.yaml", "layouts:\n  m: {use: card}\n  l: {}");
    EXPECT_THAT(tryBake(),
                testing::ElementsAre("a/a.yaml:3: expected a number, not 'x'", "a/a.yaml:5: unknown part 'fin'",
                                     "a/a.yaml:6: unknown motion 'wink'", "b/b.yaml:2: unknown template 'card'",
                                     "b/b.yaml:3: duplicate key 'l', first at a/a.yaml:2"));
}

}  // namespace
}  // namespace lumo::bake
