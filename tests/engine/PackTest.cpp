#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/pack/Pack.h"
#include "engine/platform/Storage.h"
#include "support/TempDir.h"

namespace lumo {
namespace {

TEST(Pack, ReadsBackWhatWasWrittenAndStoresEqualBlobsOnce) {
    const TempDir dir;
    const std::vector<std::uint8_t> blob = [] {
        std::vector<std::uint8_t> bytes(10'000);
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
        return bytes;
    }();
    PackWriter writer;
    EXPECT_TRUE(writer.add(AssetKind::Sound, "音效 a", {{"seconds", 1.5}}, blob));
    EXPECT_TRUE(writer.add(AssetKind::Sound, "音效 A", {{"seconds", 2}}, blob));
    EXPECT_TRUE(writer.add(AssetKind::Layout, "音效 a", {{"name", "root"}}));
    EXPECT_FALSE(writer.add(AssetKind::Sound, "音效 a", {}));
    writer.write(dir / "a.pack");

    const Pack pack(dir / "a.pack", true);
    EXPECT_EQ(pack.meta(AssetKind::Sound, "音效 a")["seconds"], 1.5);
    EXPECT_EQ(pack.meta(AssetKind::Layout, "音效 a")["name"], "root");
    EXPECT_TRUE(std::ranges::equal(pack.blob(AssetKind::Sound, "音效 A"), blob));
    EXPECT_EQ(pack.keys(AssetKind::Sound), (std::vector<std::string>{"音效 A", "音效 a"}));
    EXPECT_FALSE(pack.has(AssetKind::Picture, "音效 a"));
    EXPECT_EQ(pack.asked(), (std::set<std::pair<AssetKind, std::string>>{{AssetKind::Picture, "音效 a"},
                                                                         {AssetKind::Sound, "音效 A"},
                                                                         {AssetKind::Sound, "音效 a"},
                                                                         {AssetKind::Layout, "音效 a"}}));
    const Pack unrecorded(dir / "a.pack");
    EXPECT_TRUE(unrecorded.has(AssetKind::Sound, "音效 a"));
    EXPECT_TRUE(unrecorded.asked().empty());
    EXPECT_LT(std::filesystem::file_size(dir / "a.pack"), 2 * blob.size());

    // A copy read from the file holds the same bytes, whole or in part.
    const Bytes mapped = pack.blob(AssetKind::Sound, "音效 A");
    EXPECT_TRUE(std::ranges::equal(pack.copy(mapped), blob));
    EXPECT_TRUE(std::ranges::equal(pack.copy(mapped.subspan(3, 5)), std::span(blob).subspan(3, 5)));
    EXPECT_TRUE(pack.copy(mapped.first(0)).empty());
}

TEST(Pack, AnyDamageIsOneClearError) {
    const TempDir dir;
    PackWriter writer;
    writer.add(AssetKind::File, "key", {{"a", 1}}, std::vector<std::uint8_t>(20, 7));
    writer.write(dir / "good.pack");
    Storage storage(dir.path());
    const std::string good = *storage.read("good.pack");

    EXPECT_THROW(Pack(dir / "missing.pack"), PackError);
    for (std::size_t at = 0; at < good.size(); ++at) {
        std::string flipped = good;
        flipped[at] ^= 1;
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            std::ofstream(dir / "bad.pack") << damaged;
            EXPECT_THROW(Pack(dir / "bad.pack"), PackError) << "byte " << at;
        }
    }
}

}  // namespace
}  // namespace lumo
