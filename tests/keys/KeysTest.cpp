/*
 * Checks the two halves of the key check: `keyLiterals`, which picks asset keys out of source
 * text, and `check`, which holds a pack against the keys that were asked for and the literals
 * found. The second test writes a small pack to a temporary folder and reads it back, so
 * references are followed through real records. Both compare whole lists, so one finding too many
 * fails as surely as one too few.
 */
#include <gtest/gtest.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "keys/Keys.h"
#include "support/TempDir.h"

namespace lumo::keys {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(KeyLiterals, FindsWholeKeysAndStartsOfKeysOutsideComments) {
    const std::string source = R"src(// "Prefab/commented"
        load("Prefab/page/a");   /* "audio/commented"
        */ play("audio/game/AF/G1I/" + name);
        const char* kDir = "anim/game/EB/";
        say("event:/Sound/x" +
            tail, "plain/text", 'a', R"(image/raw)", "say \"image/quoted\"");
    )src";
    const std::vector<Literal> found = keyLiterals(source, "a.cpp");
    std::vector<std::string> rows;
    for (const Literal& literal : found)
        rows.push_back(literal.where + " " + literal.text + (literal.prefix ? "+" : ""));
    // A plus marks the start of a key: a literal followed by `+`, or one that ends in a slash, as
    // `anim/game/EB/` does. The raw string, the quoted path inside a sentence and `plain/text`
    // give no row.
    EXPECT_THAT(rows, ElementsAre("a.cpp:2 Prefab/page/a", "a.cpp:3 audio/game/AF/G1I/+", "a.cpp:4 anim/game/EB/+",
                                  "a.cpp:5 event:/Sound/x+"));
}

TEST(KeyCheck, FollowsWhatIsAskedThroughRecordsAndReportsTheRest) {
    const TempDir dir;
    const std::vector<std::uint8_t> voice(10, 1), other(10, 2), part(10, 3);
    PackWriter writer;
    writer.add(AssetKind::Layout, "Prefab/page", {{"nodes", {{{"name", "pic"}, {"picture", "image/used"}}}}});
    writer.add(AssetKind::Layout, "Prefab/unused", {{"nodes", {{{"picture", "image/onlyByUnused"}}}}});
    writer.add(AssetKind::Picture, "image/used", {});
    writer.add(AssetKind::Picture, "image/onlyByUnused", {});
    writer.add(AssetKind::Picture, "pic", {});  // a node's name is no reference
    writer.add(AssetKind::Picture, "picture/1234", {});
    writer.add(AssetKind::AudioEvent, "event:/Sound/a", {{"variants", {{{"sound", "audio/anim/af.line"}}}}});
    writer.add(AssetKind::Sound, "audio/anim/af.line", {}, voice);
    // It holds the same bytes as `audio/anim/af.line`. The event reaches only that one, yet this
    // twin is not reported as unused in the second check, where no literal covers it.
    writer.add(AssetKind::Sound, "audio/game/AF/line", {}, voice);
    writer.add(AssetKind::Sound, "audio/game/AF/other", {{"parts", {"audio/anim/af.part"}}}, other);
    writer.add(AssetKind::Sound, "audio/anim/af.part", {}, part);
    writer.write(dir / "a.pack");
    const Pack pack(dir / "a.pack");

    // Each row is a number, a tab and a key. The last key is not in the pack, and `missing` still
    // lists only literals.
    const Asked asked = readAsked("2\tPrefab/page\n5\tevent:/Sound/a\n0\tnot baked\n");
    const std::vector<Literal> literals = {{"audio/game/AF/other", false, "a.cpp:1"},
                                           {"audio/game/AF/", true, "a.cpp:2"},
                                           {"audio/game/BSG/", true, "a.cpp:3"},
                                           {"Prefab/missing", false, "a.cpp:4"}};
    const Findings findings = check(pack, asked, literals);
    // `image/onlyByUnused` is named by a layout, but nobody asks for that layout, so both are
    // listed.
    EXPECT_THAT(findings.unused, ElementsAre("layout Prefab/unused", "picture image/onlyByUnused", "picture pic"));
    EXPECT_THAT(findings.missing, ElementsAre("a.cpp:3: no baked key starts with \"audio/game/BSG/\"",
                                              "a.cpp:4: no baked key \"Prefab/missing\""));

    const Findings everything = check(pack, readAsked("2\tPrefab/page\n2\tPrefab/unused\n0\tpic\n5\tevent:/Sound/a\n"),
                                      {{"audio/anim/af.line", false, "b.cpp:1"}, {"audio/game/AF/other", false, ""}});
    EXPECT_THAT(everything.unused, IsEmpty());
    EXPECT_THAT(everything.missing, IsEmpty());
}

}  // namespace
}  // namespace lumo::keys
