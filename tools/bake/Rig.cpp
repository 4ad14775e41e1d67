/*
 * Takes an SVG drawing apart into a tree of objects, giving each part an object and gathering the
 * paint between parts into nameless layers. Splitter walks down the elements with two matrices,
 * from the element to the world and from the receiving object to the world, and wraps paint in the
 * difference. Groups on the way down wait on a stack, so that paint cut out of them keeps what it
 * inherits. Layers are completed and measured once the whole tree stands.
 */
#include "Rig.h"

#include <cmath>
#include <utility>

namespace lumo::bake {
namespace {

// Held against the determinant, the product of both scales: a uniform scale of 0.001 gives 1e-6
// and passes, one of 0.00001 gives 1e-10 and fails.
constexpr double flattest = 1e-9;

SvgElement withoutChildren(const SvgElement& element) {
    return {element.tag, "", element.attributes, {}, element.where, false};
}

std::string transformed(const Matrix& matrix, const std::string& body) {
    return "<g transform=\"" + matrix.text() + "\">" + body + "</g>";
}

// "World" is the space of the object that takes the rig.
class Splitter {
public:
    Splitter(const Yaml& source, Pictures& pictures)
        : pictures(pictures), drawing(pictures.drawing(source)), whole(pictures.frame(drawing, source)) {}

    void split(Object& object) {
        // Read from the right: with a region of 100 by 50 at the origin and a rect of 200 by 100
        // at (10, 20), the point (50, 25) becomes (110, 70).
        const Matrix fit =
            Matrix::translation(whole.rect.x, whole.rect.y) *
            Matrix::scaling(whole.rect.width / whole.region.width, whole.rect.height / whole.region.height) *
            Matrix::translation(-whole.region.x, -whole.region.y);
        // Takes the new children first, so that finish leaves alone those that `object` already
        // has.
        Object rig;
        const Holder holder{rig, {}};
        if (drawing.root.hasParts()) {
            visit(drawing.root, fit, holder);
        } else {
            addPaint(drawing.write(drawing.root), fit, holder);
        }
        finish(rig, drawing.viewBox ? std::optional(fit * *drawing.viewBox) : std::nullopt);
        object.span = whole.rect;
        for (auto& child : rig.children) {
            // `rig` ends with this call, so no child may keep it as its parent.
            child->parent = &object;
            object.children.push_back(std::move(child));
        }
    }

private:
    // The object that paint and parts now go to.
    struct Holder {
        Object& object;
        Matrix toWorld;
    };
    struct Ancestor {
        SvgElement element;
        Matrix toWorld;
    };

    void visit(const SvgElement& element, const Matrix& parentToWorld, const Holder& holder) {
        const Matrix toWorld = parentToWorld * element.transform();
        if (std::abs(toWorld.determinant()) < flattest) element.fail("a part cannot be scaled to nothing");
        const bool masks = element.hasParts() && contains(element.get("clip-path"), "url(");
        SvgElement rest = element.hasParts() ? withoutChildren(element) : element;
        // toWorld already holds the transform; left in, it would apply twice.
        rest.attributes.erase("transform");
        if (!element.isPart && !masks) return visitChildren(element, {std::move(rest), toWorld}, holder);

        Object& object = holder.object.addChild(element.isPart ? element.get("id") : "");
        const Point pivot = element.isPart ? takePart(element, rest, object) : Point{};
        object.place = Placement::nearest(holder.toWorld.inverse() * toWorld * Matrix::translation(pivot.x, pivot.y));
        // Built from the placement as stored, not from toWorld, so that what `nearest` could not
        // hold goes into the paint. So does the way back from the pivot: a pivot of (5, 5) moves
        // the paint by (-5, -5).
        const Holder inner{object, holder.toWorld * object.place.matrix()};
        if (masks) {
            addMask(element, inner.toWorld.inverse() * toWorld, object);
            // The object's mask does the clipping now.
            rest.attributes.erase("clip-path");
        }
        if (element.hasParts()) {
            visitChildren(element, {std::move(rest), toWorld}, inner);
        } else {
            addPaint(drawing.write(rest), toWorld, inner);
        }
    }

    void visitChildren(const SvgElement& element, Ancestor ancestor, const Holder& holder) {
        const Matrix toWorld = ancestor.toWorld;
        ancestors.push_back(std::move(ancestor));
        std::string flat;
        for (const SvgElement& child : element.children) {
            if (child.isPart || child.hasParts()) {
                // The paint gathered so far lies beneath this child, so it goes out first.
                addPaint(std::exchange(flat, ""), toWorld, holder);
                visit(child, toWorld, holder);
            } else {
                flat += drawing.write(child);
            }
        }
        // Must come before pop_back, since addPaint wraps the paint in this ancestor too.
        addPaint(flat, toWorld, holder);
        ancestors.pop_back();
    }

    // Moves a part's opacity from its paint to its object, and returns its pivot.
    Point takePart(const SvgElement& part, SvgElement& rest, Object& object) {
        object.isPart = true;
        const bool hidden = part.get("display") == "none" || part.get("visibility") == "hidden";
        // A hidden part keeps its paint and gets alpha 0. Were `display` left in, its layers would
        // measure as empty and be dropped.
        object.color[3] = hidden ? 0 : part.number("opacity", 1);
        for (const char* name : {"opacity", "display", "visibility"}) rest.attributes.erase(name);

        if (!part.get("data-pivot").empty()) {
            const auto pivot = part.numbers("data-pivot", 2);
            return {pivot[0], pivot[1]};
        }
        // Without data-pivot, a group or a part with its own transform has its pivot at the origin
        // of its own space.
        if (part.tag == "g" || !part.get("transform").empty()) return {};
        if (part.tag == "circle" || part.tag == "ellipse") return {part.number("cx"), part.number("cy")};
        if (part.tag == "rect" && !contains(part.get("width") + part.get("height"), "%")) {
            return Box{part.number("x"), part.number("y"), part.number("width"), part.number("height")}.middle();
        }
        // Other shapes, and a rect sized in percent, are measured in the part's own space, with
        // inherited attributes but without the ancestors' clips, masks and filters.
        return pictures.ink(drawing.complete(inAncestors(drawing.write(rest), {}, false)), part.where).middle();
    }

    void addMask(const SvgElement& element, const Matrix& toObject, Object& object) {
        const std::string white = R"(<rect x="-4096" y="-4096" width="8192" height="8192" fill="#fff" clip-path=")" +
                                  element.get("clip-path") + "\"/>";
        const std::string paint = drawing.complete(transformed(toObject, white));
        const Box ink = pictures.ink(paint, element.where);
        if (ink.empty()) element.fail("its clip path lets nothing through");
        object.mask = Picture{paint, ink, ink, element.where};
    }

    // Wraps paint in what it inherits. Clips, masks and filters work in the space of the group that has them.
    std::string inAncestors(std::string body, const Matrix& toWorld, bool withEffects = true) const {
        for (auto ancestor = ancestors.rbegin(); ancestor != ancestors.rend(); ++ancestor) {
            SvgElement group = ancestor->element;
            const size_t effects =
                group.attributes.erase("clip-path") + group.attributes.erase("mask") + group.attributes.erase("filter");
            // The two transforms cancel out for the body, which stays where it was, while the tag
            // between them stands in the group's own space.
            if (effects > 0 && withEffects) {
                const Matrix toGroup = ancestor->toWorld.inverse() * toWorld;
                body = transformed(toGroup.inverse(),
                                   drawing.openTag(ancestor->element) + transformed(toGroup, body) + "</g>");
            } else if (const std::string tag = drawing.openTag(group); tag != "<g>") {
                body = tag + body + "</g>";
            }
        }
        return body;
    }

    // Paint that follows paint joins its layer.
    void addPaint(const std::string& body, const Matrix& toWorld, const Holder& holder) {
        if (body.empty()) return;
        auto& siblings = holder.object.children;
        // A part or masked group has no paint itself, so paint after it starts a new layer and the
        // drawing order holds. Layers hold bare fragments until finish completes them.
        if (siblings.empty() || !siblings.back()->paint) holder.object.addChild("").paint.emplace();
        siblings.back()->paint->paint += transformed(holder.toWorld.inverse() * toWorld, inAncestors(body, toWorld));
    }

    // Measures the layers, drops those that show nothing, and lets each object span what it holds.
    void finish(Object& object, const std::optional<Box>& limit) {
        for (const auto& child : object.children) {
            if (child->paint) {
                const std::string paint = drawing.complete(child->paint->paint);
                const Box ink = pictures.ink(paint, whole.where);
                child->span = limit ? ink.within(*limit) : ink;
                child->paint = Picture{paint, child->span, child->span, whole.where};
                child->paintLimit = limit;
            } else {
                // The limit is in world units, which a nested object's space need not share.
                finish(*child, std::nullopt);
            }
            object.span = object.span.joined(child->place.matrix() * child->span);
        }
        // Only layers go; a part stays even if it holds nothing.
        std::erase_if(object.children, [](const auto& child) { return child->paint && child->span.empty(); });
        if (object.mask) object.span = object.mask->rect;
    }

    Pictures& pictures;
    // Must be declared before `whole`, whose initialiser reads it.
    const Drawing drawing;
    const Picture whole;
    std::vector<Ancestor> ancestors;
};

}  // namespace

void addRig(Object& object, const Yaml& source, Pictures& pictures) {
    Splitter(source, pictures).split(object);
}

}  // namespace lumo::bake
