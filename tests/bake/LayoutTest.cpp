/*
 * Bakes SVG drawings and layout YAML, then checks the nodes, pictures and component fields in the
 * pack. Nodes are addressed by index: the layout's root is 0 and the rest follow in document
 * order, parents before children. pictureOf decodes a node's picture so that its size and single
 * pixels can be compared. SVG heights grow downwards and the pack's upwards, so y and rotation
 * change sign throughout.
 */
#include <webp/decode.h>

#include "BakeTest.h"

namespace lumo::bake {
namespace {

using testing::ElementsAre;

struct Decoded {
    int width = 0;
    int height = 0;
    bool hasAlpha = false;
    std::vector<uint8_t> rgba;

    // Takes fractions of the width and height, counted from the top left, and returns red, green,
    // blue and alpha. Both must stay below 1, or the index leaves its row or the picture.
    std::vector<double> at(double u, double v) const {
        const auto pixel = rgba.begin() + 4 * (int(v * height) * width + int(u * width));
        return {pixel, pixel + 4};
    }
};

// Reads the node's first component, which must be one with a picture field.
Decoded pictureOf(const Pack& pack, const Json& node) {
    const Bytes bytes = pack.blob(AssetKind::Picture, node["components"][0]["fields"]["picture"].get<std::string>());
    WebPBitstreamFeatures features{};
    WebPGetFeatures(bytes.data(), bytes.size(), &features);
    Decoded image{features.width, features.height, features.has_alpha != 0, {}};
    image.rgba.resize(4 * image.width * image.height);
    WebPDecodeRGBAInto(bytes.data(), bytes.size(), image.rgba.data(), image.rgba.size(), 4 * image.width);
    return image;
}

// The default tolerance is meant for colour channels from 0 to 255; sizes and positions pass a
// tighter one.
auto near(double value, double tolerance = 8) {
    return testing::DoubleNear(value, tolerance);
}
auto isColor(int r, int g, int b, int a) {
    return ElementsAre(near(r), near(g), near(b), near(a));
}
// Turns a JSON list into plain numbers, which ElementsAre can then match one by one with near.
std::vector<double> numbers(const Json& list) {
    return list;
}

using LayoutTest = BakeTest;

TEST_F(LayoutTest, ARigComesApartAtItsPivots) {
    draw("a/fish.svg", R"svg(
        <defs><g id="fish"><circle r="40"/><g id="tail" transform="translate(50 10) rotate(30)"><circle r="9"/></g></g></defs>
        <rect x="-900" y="-900" width="1800" height="1800" fill="#00f"/>
        <g transform="translate(100 0)">
          <use id="hero" href="#fish" x="20" y="30"/>
          <use id="twin" href="#fish" transform="scale(-1 1)"/>
        </g>
        <circle r="5"/>
        <rect id="lid" data-pivot="10 20" x="10" y="20" width="100" height="50" opacity="0"/>
        <path id="leaf" d="M0 0h60v20h-60Z"/>
        <g id="spot" transform="translate(7 8)"/>)svg");
    write("a/a.yaml", "layouts: {l: {art: fish}}");
    const Pack pack = bake();
    const Json nodes = pack.meta(AssetKind::Layout, "l")["nodes"];
    // Writes each node as its parent's index and its name, so "2tail" is the tail under node 2.
    // Shapes without an id have no name, and the root has parent -1.
    Words outline;
    for (const Json& node : nodes)
        outline.push_back(std::to_string(node.value("parent", -1)) + node.value("name", "?"));
    ASSERT_THAT(outline,
                ElementsAre("-1l", "0", "0hero", "2", "2tail", "0twin", "5", "5tail", "0", "0lid", "0leaf", "0spot"));

    EXPECT_EQ(nodes[1]["size"], Json({400, 400})) << "root paint ends at the viewBox";
    EXPECT_FALSE(pictureOf(pack, nodes[1]).hasAlpha);
    // The group around hero has no id and gets no node, so its shift of 100 is added to hero's own
    // 20.
    EXPECT_EQ(nodes[2]["pos"], Json({120, -30}));
    EXPECT_EQ(nodes[4]["pos"], Json({50, -10}));
    EXPECT_EQ(nodes[4]["rot"], -30);
    // A mirror must stay a negative scale and not turn into a rotation.
    EXPECT_EQ(nodes[5]["scale"], Json({-1, 1}));
    EXPECT_FALSE(nodes[5].contains("rot"));
    EXPECT_EQ(nodes[4]["components"], nodes[7]["components"]) << "equal layers share a picture";
    // The lid's opacity goes into the node's colour, not into the pixels, so that the node can be
    // faded in later.
    EXPECT_EQ(nodes[9]["color"], Json({1, 1, 1, 0}));
    // The picture has a margin of about one unit on each side: 100 by 50 becomes 102 by 52.
    EXPECT_THAT(numbers(nodes[9]["size"]), ElementsAre(near(102, 1.1), near(52, 1.1)));
    // The pivot is a fraction of the picture counted from the bottom left, so the rectangle's top
    // left corner is 0, 1.
    EXPECT_THAT(numbers(nodes[9]["pivot"]), ElementsAre(near(0, .03), near(1, .03)));
    EXPECT_THAT(pictureOf(pack, nodes[9]).at(.5, .5), isColor(0, 0, 0, 255)) << "hidden, but painted in full";
    // With no pivot given, a part turns about its middle: half of 60 by 20.
    EXPECT_THAT(numbers(nodes[10]["pos"]), ElementsAre(near(30, .2), near(-10, .2)));
    // An empty group with an id is kept as a bare place, with no size or components.
    EXPECT_EQ(nodes[11], Json({{"name", "spot"}, {"parent", 0}, {"pos", {7, -8}}}));
}

TEST_F(LayoutTest, PartsKeepWhatTheyInherit) {
    draw("common/lent.svg", R"svg(<linearGradient id="g"><stop stop-color="#0f0"/></linearGradient>
        <circle id="ball" r="30" fill="url(#g)"/>)svg");
    draw("a/art.svg", R"svg(
        <style>.skin{fill:#000}</style>
        <linearGradient id="g"><stop stop-color="#f00"/></linearGradient>
        <clipPath id="window"><rect x="0" y="0" width="80" height="40"/></clipPath>
        <g fill="url(#g)" opacity=".5"><circle id="red" r="30"/></g>
        <use id="green" href="../common/lent.svg#ball"/>
        <circle id="styled" class="skin" r="30"/>
        <g id="tank" clip-path="url(#window)"><circle id="fish" r="100"/></g>
        <circle id="gone" r="30"/>)svg");
    write("a/a.yaml", "layouts: {l: {art: {from: art, style: '.skin{fill:#ff0}', without: [gone]}}}");
    const Pack pack = bake();
    const Json nodes = pack.meta(AssetKind::Layout, "l")["nodes"];
    // The root, red, green, styled, tank and fish; gone is left out by the layout.
    ASSERT_EQ(nodes.size(), 6);
    // The opacity of a group without an id has no node to go to, so it is in the pixels: half of
    // 255.
    EXPECT_THAT(pictureOf(pack, nodes[1]).at(.5, .5), isColor(255, 0, 0, 128));
    // Both files have a gradient called g, and the ball must take the one from its own file.
    EXPECT_THAT(pictureOf(pack, nodes[2]).at(.5, .5), isColor(0, 255, 0, 255));
    EXPECT_THAT(pictureOf(pack, nodes[3]).at(.5, .5), isColor(255, 255, 0, 255));
    EXPECT_THAT(pictureOf(pack, nodes[3]).at(0, 0), isColor(255, 255, 0, 0)) << "clear pixels take the paint's colour";

    const Json mask = nodes[4]["components"][0];
    EXPECT_EQ(mask["type"], "SpriteMask");
    // The window covers 0 to 80 across and 0 to 40 down, which is -40 to 0 upwards, with the
    // margin of one unit around it.
    EXPECT_THAT(numbers(pack.meta(AssetKind::Picture, mask["fields"]["picture"].get<std::string>())["rect"]),
                ElementsAre(near(-1, 1.1), near(-41, 1.1), near(81, 1.1), near(1, 1.1)));
    EXPECT_NEAR(pictureOf(pack, nodes[5]).width, 202, 2) << "what moves behind a mask stays whole";
}

TEST_F(LayoutTest, PicturesAreAsSharpAsTheyAreDrawn) {
    draw("a/art.svg", "<circle id='ball' r='50'/>");
    write("a/a.yaml", R"(
layouts:
  l:
    /small: {image: art, size: [100, 100]}
    /huge: {image: art, scale: 20}
    /rig: {art: art, scale: 2, animator: {swell: {ball: scale 2}}})");
    const Pack pack = bake();
    const Json nodes = pack.meta(AssetKind::Layout, "l")["nodes"];
    // The 400-unit sheet is shown at 100, so 100 pixels are enough.
    EXPECT_EQ(pictureOf(pack, nodes[1]).width, 100);
    // At scale 20 the sheet would need 8000 pixels; the width stops at 2048.
    EXPECT_EQ(pictureOf(pack, nodes[2]).width, 2048);
    // The ball is 100 across, doubled by the rig's scale and again by the largest scale its clip
    // reaches, plus the margin.
    EXPECT_NEAR(pictureOf(pack, nodes[4]).width, 402, 4);
}

TEST_F(LayoutTest, FieldsFindTheNearestObjects) {
    write("a/a.yaml", R"(
layouts:
  l:
    /far/bg: {}
    /bg: {}
    /row/card$i: {for: {i: 1..2}}
    /page: {Page: {cards: [card*, .], back: bg, speed: 2}})");
    // Page is node 7. The star finds both cards in order, and the dot is the page itself. Of the
    // two objects named bg, node 3 beside the page wins over node 2 inside far.
    EXPECT_EQ(bake().meta(AssetKind::Layout, "l")["nodes"][7]["components"][0]["fields"],
              Json({{"cards", {5, 6, 7}}, {"back", 3}, {"speed", 2}}));
}

TEST_F(LayoutTest, OnlyWhatChangedIsBakedAgain) {
    const auto drawEye = [&](const std::string& color) {
        draw("a/fish.svg", "<circle id='body' r='90'/><circle id='eye' r='9' fill='" + color + "'/>");
    };
    write("a/a.yaml", "layouts: {l: {art: fish}}\nvoice: {hi: 你好}");
    drawEye("#f00");
    bake();
    const std::string first = readFile(temp / "pack");
    bake();
    EXPECT_EQ(madeAfresh, 0);
    // A plain comparison, so that a failure does not print two whole packs.
    EXPECT_TRUE(readFile(temp / "pack") == first);

    drawEye("#00f");
    const Pack pack = bake();
    // The body and the spoken line come from the cache.
    EXPECT_EQ(madeAfresh, 2) << "the eye's bounds and its pixels";
    EXPECT_THAT(pictureOf(pack, pack.meta(AssetKind::Layout, "l")["nodes"][2]).at(.5, .5), isColor(0, 0, 255, 255));
}

}  // namespace
}  // namespace lumo::bake
