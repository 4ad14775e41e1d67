/*
 * Gives each test a temporary asset folder, bakes it and hands back either the mistakes or the
 * finished pack. A test fills the folder through write or draw, then calls bake where it expects
 * success or tryBake where the mistakes matter. The folder and its cache last for the whole test,
 * so a second bake can reuse what the first one made.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/Bake.h"
#include "bake/Places.h"
#include "support/TempDir.h"

namespace lumo::bake {

// Bakes a few files, written on the spot, with a cache of their own.
class BakeTest : public testing::Test {
protected:
    BakeTest() {
        writeFile(temp / "schema.json", R"({"Image": {"picture": "picture", "color": "color"},
            "Skeleton": {"data": "skeleton"}, "Page": {"cards": "object[]", "back": "object", "speed": "float"}})");
        write("common/motions.yaml", readFile(std::filesystem::path(places::assets) / "common/motions.yaml"));
    }

    void write(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((assets / name).parent_path());
        writeFile(assets / name, text);
    }

    void draw(const std::string& name, const std::string& body) {
        // The viewBox puts the origin in the middle of a 400 by 400 sheet.
        write(name, "<svg xmlns='http://www.w3.org/2000/svg' viewBox='-200 -200 400 400'>" + body + "</svg>");
    }

    // Returns the mistakes, with paths from the assets' root.
    Words tryBake() {
        Bake bake({.assets = assets, .cache = temp / "cache", .props = places::props, .schema = temp / "schema.json"});
        bake.writePack(temp / "pack");
        // Cache misses of this run alone, since each run has a Bake of its own.
        madeAfresh = bake.cache.misses();
        Words messages = bake.errors.messages();
        for (std::string& message : messages) message = replaceAll(message, assets.string() + "/", "");
        return messages;
    }

    Pack bake() {
        EXPECT_THAT(tryBake(), testing::IsEmpty());
        return Pack(temp / "pack");
    }

    TempDir temp;
    // Must stay below temp, from which it is initialised.
    const std::filesystem::path assets = temp / "assets";
    int madeAfresh = 0;
};

}  // namespace lumo::bake
