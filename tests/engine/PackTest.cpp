/*
 * Writes packs into a temporary directory and reads them back, whole, damaged or in parts.
 * `PackWriter` gathers entries by kind and key and writes them to a file, which `Pack` opens by
 * path. For a pack in parts, the byte runs that `write` returns become a `PackParts` list, and a
 * `Pack` over a memory buffer shares that list to know which runs it may read. The buffer must
 * therefore be filled before a part is reported as arrived.
 */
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
        // Neighbouring bytes differ and the pattern repeats only after 251, so a blob read a few
        // bytes off its place would not compare equal.
        for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 % 251);
        return bytes;
    }();
    PackWriter writer;
    EXPECT_TRUE(writer.add(AssetKind::Sound, "音效 a", {{"seconds", 1.5}}, blob));
    // Keys that differ only in case are two entries, and the same key under another kind is a
    // third. Only the same kind and key together are refused, and the first entry then keeps its
    // values.
    EXPECT_TRUE(writer.add(AssetKind::Sound, "音效 A", {{"seconds", 2}}, blob));
    EXPECT_TRUE(writer.add(AssetKind::Layout, "音效 a", {{"name", "root"}}));
    EXPECT_FALSE(writer.add(AssetKind::Sound, "音效 a", {}));
    writer.write(dir / "a.pack");

    const Pack pack(dir / "a.pack", true);
    EXPECT_EQ(pack.meta(AssetKind::Sound, "音效 a")["seconds"], 1.5);
    EXPECT_EQ(pack.meta(AssetKind::Layout, "音效 a")["name"], "root");
    EXPECT_TRUE(std::ranges::equal(pack.blob(AssetKind::Sound, "音效 A"), blob));
    // Keys come back in byte order, not in the order they were added: `A` sorts before `a`.
    EXPECT_EQ(pack.keys(AssetKind::Sound), (std::vector<std::string>{"音效 A", "音效 a"}));
    EXPECT_FALSE(pack.has(AssetKind::Picture, "音效 a"));
    // With recording on, a question is noted even if the answer was no, as for the picture here,
    // and once however often it is asked.
    EXPECT_EQ(pack.asked(), (std::set<std::pair<AssetKind, std::string>>{{AssetKind::Picture, "音效 a"},
                                                                         {AssetKind::Sound, "音效 A"},
                                                                         {AssetKind::Sound, "音效 a"},
                                                                         {AssetKind::Layout, "音效 a"}}));
    const Pack unrecorded(dir / "a.pack");
    EXPECT_TRUE(unrecorded.has(AssetKind::Sound, "音效 a"));
    EXPECT_TRUE(unrecorded.asked().empty());
    // Two sounds of 10,000 bytes each would take at least 20,000; a smaller file shows that the
    // equal blob is stored once.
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
        // For each position one file has the lowest bit of that byte flipped and another ends just
        // before it, so every shorter length is tried, the empty file included.
        for (const std::string& damaged : {flipped, good.substr(0, at)}) {
            // The stream is a temporary that closes at the end of this statement, so the bytes are
            // in the file before the pack is opened.
            std::ofstream(dir / "bad.pack") << damaged;
            EXPECT_THROW(Pack(dir / "bad.pack"), PackError) << "byte " << at;
        }
    }
}

TEST(Pack, PartsLieTogetherAndWhatHasNotArrivedReadsAsAbsent) {
    const TempDir dir;
    const std::vector<std::uint8_t> shared(5'000, 9);
    PackWriter writer;
    writer.add(AssetKind::Layout, "cover", {{"shows", "picture a"}});
    writer.add(AssetKind::Picture, "picture a", {{"rect", {0, 0, 1, 1}}}, std::vector<std::uint8_t>(3'000, 1));
    writer.add(AssetKind::Sound, "fish", {{"seconds", 1}}, shared);
    writer.add(AssetKind::Sound, "bird", {{"seconds", 1}}, shared);
    // The part each key goes to. `fish` and `bird` have equal blobs but lie in different parts, so
    // the blob is written twice, and either part can be read without the other.
    const std::map<std::string, std::size_t> placed{{"cover", 0}, {"picture a", 0}, {"fish", 1}, {"bird", 2}};
    const auto runs = writer.write(dir / "a.pack", [&](AssetKind, const std::string& key) { return placed.at(key); });

    // The runs follow each other from the start of the file to its end, and a blob that two parts share is in each.
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0u);
    EXPECT_EQ(runs[1].first, runs[0].second);
    EXPECT_EQ(runs[2].first, runs[1].second);
    EXPECT_EQ(runs[2].second, std::filesystem::file_size(dir / "a.pack"));
    EXPECT_GT(runs[1].second - runs[1].first, shared.size());
    EXPECT_GT(runs[2].second - runs[2].first, shared.size());
    // The format is the one the desktop reads.
    EXPECT_TRUE(std::ranges::equal(Pack(dir / "a.pack").blob(AssetKind::Sound, "bird"), shared));

    std::vector<PackParts::Part> list;
    for (std::size_t i = 0; i < runs.size(); ++i)
        list.push_back({"part" + std::to_string(i), runs[i].first, runs[i].second, {}});
    list[2].needs = {1};
    // Writing the list out and reading it back tests both ways. The pack shares this object, so
    // what the test reports to `parts` below changes what the pack will read.
    const auto parts = std::make_shared<PackParts>(PackParts::read(PackParts::write(list)));
    Storage storage(dir.path());
    const std::string file = *storage.read("a.pack");
    std::vector<std::uint8_t> memory(file.size(), 0);
    // Only the first part is in place; the rest of the buffer is zeros. The first run starts at 0,
    // so its end is also its length.
    std::copy_n(file.begin(), runs[0].second, memory.begin());
    const Pack pack(memory, parts);

    EXPECT_EQ(pack.meta(AssetKind::Layout, "cover")["shows"], "picture a");
    EXPECT_EQ(pack.blob(AssetKind::Picture, "picture a").size(), 3'000u);
    // The first part is enough to know that a key exists. Until the key's own part arrives, its
    // meta is null and its blob empty, and nothing is thrown.
    EXPECT_TRUE(pack.has(AssetKind::Sound, "bird"));
    EXPECT_FALSE(pack.arrived(AssetKind::Sound, "bird"));
    EXPECT_TRUE(pack.meta(AssetKind::Sound, "bird").is_null());
    EXPECT_TRUE(pack.blob(AssetKind::Sound, "bird").empty());
    EXPECT_EQ(pack.partsOf(AssetKind::Sound, "bird"), std::vector<int>{2});
    // Part 2 needs part 1, so asking for 2 lists both. Part 0 is never reported as arrived, yet it
    // does not count as missing.
    EXPECT_EQ(parts->missing({2}), (std::vector<int>{1, 2}));
    EXPECT_EQ(parts->missing({0}), std::vector<int>{});

    // Progress counts what is on its way, and a part is read only once it is in place whole.
    const std::size_t half = (runs[1].second - runs[1].first) / 2;
    parts->receiving(1, half);
    EXPECT_NEAR(parts->progress({1}), 0.5, 0.01);
    EXPECT_FALSE(pack.arrived(AssetKind::Sound, "fish"));
    // The bytes go in before `arrived` is called, as from then on the pack reads them. The pack
    // sees them because it reads this same buffer.
    std::copy(file.begin() + runs[1].first, file.begin() + runs[2].second, memory.begin() + runs[1].first);
    parts->arrived(1);
    parts->arrived(2);
    EXPECT_EQ(pack.meta(AssetKind::Sound, "fish")["seconds"], 1);
    EXPECT_TRUE(std::ranges::equal(pack.copy(pack.blob(AssetKind::Sound, "bird")), shared));
    EXPECT_TRUE(parts->missing({2}).empty());
    EXPECT_EQ(parts->progress({1, 2}), 1);
}

TEST(Pack, ADamagedListOfPartsIsOneClearError) {
    // In turn: JSON that breaks off, a part without an end, a first part that does not start at 0,
    // a part that begins at 8 before the last one ends at 9, and a need for a part 3 that is not
    // in the list.
    for (const std::string& list : {std::string("{"), std::string(R"({"parts": [{"name": "a", "begin": 0}]})"),
                                    std::string(R"({"parts": [{"name": "a", "begin": 5, "end": 9}]})"),
                                    std::string(R"({"parts": [{"name": "a", "begin": 0, "end": 9},
                                                            {"name": "b", "begin": 8, "end": 20}]})"),
                                    std::string(R"({"parts": [{"name": "a", "begin": 0, "end": 9, "needs": [3]}]})")}) {
        EXPECT_THROW(PackParts::read(list), PackError) << list;
    }
}

}  // namespace
}  // namespace lumo
