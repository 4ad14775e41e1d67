#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

// The components that draw, and those that change how a subtree is drawn.
namespace lumo {

class Picture;
using PictureRef = std::shared_ptr<Picture>;

/// The picture of that key; null, without a report, if the pack has none.
PictureRef loadPicture(std::string_view key);

/// Fills its object's box with a picture.
class Image : public Component {
public:
    PictureRef picture;
    /// Its own, without its children's.
    Color color = kWhite;
    /// Without a picture, fills the box with `color` instead of drawing nothing.
    bool plain = false;
    /// False lets it show through the masks above it.
    bool maskable = true;
    /// Above 0, touches pass through where the picture is less opaque than this.
    float alphaHitThreshold = 0;

    /// Gives the object the picture's own box.
    void setNativeSize();

    void fields(Fields& field) override;
    void paint(const DrawState& state, Painter& painter) override;
};

/// Lettering in the middle of its object's box, or at its left or right edge.
class Text : public Component {
public:
    std::string text;
    float size = 48;
    Color color{0.29f, 0.208f, 0.157f, 1};
    /// "left", "center" or "right".
    std::string align = "center";
    /// Breaks lines to the width of the box.
    bool wrap = false;

    /// Where the lettering lies in the object's pixels.
    Rect inkBox();

    void fields(Fields& field) override;
    void paint(const DrawState& state, Painter& painter) override;

private:
    struct Lettering;
    std::shared_ptr<Lettering> m_lettering;
};

/// Lifts a subtree out of the hierarchy's order: layers are drawn as "game", "globalAnim", "wnd", above everything
/// that has none, and a higher `order` within a layer is drawn later. An empty `layer` keeps the one from above.
class SortingGroup : public Component {
public:
    std::string layer;
    int order = 0;

    void fields(Fields& field) override;
    void affect(DrawState& state, Painter&) override;
};

/// A sorting group that takes touches whatever the objects above it say. The camera never moves, so a canvas at the
/// world's origin is also fixed to the screen, in design pixels.
class Canvas : public SortingGroup {
public:
    void affect(DrawState& state, Painter& painter) override;
};

/// Hides the subtree while its back is turned to the camera: one side of a paper.
class OneSided : public Component {
public:
    void affect(DrawState& state, Painter&) override;
};

/// Shows the subtree only inside its object's box, or inside that of `shape`, which may then move by itself.
class RectMask : public Component {
public:
    ObjectRef shape;

    void fields(Fields& field) override;
    void affect(DrawState& state, Painter& painter) override;
};

/// Shows the subtree only where a picture is opaque. The picture lies at this object's origin, or at that of `shape`.
class SpriteMask : public Component {
public:
    PictureRef picture;
    ObjectRef shape;

    void fields(Fields& field) override;
    void affect(DrawState& state, Painter& painter) override;
};

/// Hides fractions of the object's box, from its left, bottom, right and top. Clips drive it.
class Wipe : public Component {
public:
    Vec4 hidden{0};

    void affect(DrawState& state, Painter& painter) override;
};

}  // namespace lumo
