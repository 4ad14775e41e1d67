/*
 * Bakes a layout or skeleton into a record with one node for each object. bakeLayout builds the
 * object tree, bakes the clips and animators, and then has a NodeWriter turn the objects into
 * nodes, which adds their pictures to the workshop on the way. Nodes refer to each other by the
 * object's index, so the nodes must be written in the order of the indexes. Sources have y down
 * and records have y up, so positions, rotations and pivots are flipped as they are written.
 */
#include "Layout.h"

#include <algorithm>
#include <cmath>

#include "Animation.h"
#include "Tree.h"

namespace lumo::bake {
namespace {

template <class Numbers>
Json listOf(const Numbers& numbers) {
    Json list = Json::array();
    for (const double number : numbers) list.push_back(rounded(number));
    return list;
}

// Both sides are compared after rounding, so a value that differs from the usual one only by noise
// is left out too.
void putPair(Json& node, const char* name, Point value, Point usual) {
    const Json pair = listOf(std::array{value.x, value.y});
    if (pair != listOf(std::array{usual.x, usual.y})) node[name] = pair;
}

// Multiplies the larger axis scale of the object and of all its parents. A child scaled (0.5, 3)
// in a parent scaled 2 gives 6, if growth and detail are 1.
double zoomOf(const Object& object) {
    const double scale = std::max(std::abs(object.place.scale.x), std::abs(object.place.scale.y));
    // What starts at no size at all is there to be scaled up by code.
    return (object.parent ? zoomOf(*object.parent) : 1) * (scale > 0 ? scale : 1) * object.growth * object.detail;
}

// Writes objects as the nodes of a record, and asks for their pictures at the size at which they are drawn.
class NodeWriter {
public:
    explicit NodeWriter(Workshop& workshop) : workshop(workshop) {}

    // `animator` holds the fields of the object's Animator, if it has one.
    Json write(Object& object, const Json& animator) {
        Json node = {{"name", object.name}};
        // The index stands for the parent's position in `nodes`.
        if (object.parent) node["parent"] = object.parent->index;
        putPair(node, "pos", {object.place.position.x, -object.place.position.y}, {0, 0});
        putPair(node, "scale", object.place.scale, {1, 1});
        if (rounded(object.place.rotation) != 0) node["rot"] = rounded(-object.place.rotation);
        if (object.yaw != 0) node["yaw"] = object.yaw;
        if (!object.active) node["active"] = false;
        if (object.color != Rgba{1, 1, 1, 1}) node["color"] = listOf(object.color);
        if (!object.tag.empty()) node["tag"] = object.tag;

        Json components = Json::array();
        // Finds the component of a type or appends it, so that a written `Image` joins the one
        // made here instead of standing beside it. The reference lasts only until the next
        // component is appended, so use it at once.
        const auto fieldsOf = [&](const std::string& type) -> Json& {
            for (Json& component : components) {
                if (component["type"] == type) return component["fields"];
            }
            return components.emplace_back(Json{{"type", type}, {"fields", Json::object()}})["fields"];
        };
        // Without a picture the key stays empty, but the span still gives putBox a box.
        Placed picture{"", object.span};
        if (object.paint) picture = addLayer(*object.paint, object.paintLimit, zoomOf(object));
        // An image replaces the key and the box of the paint if an object has both.
        if (!object.image.isNull()) {
            workshop.errors.attempt(object.image.where, [&] { picture = addImage(object.image, object, object.size); });
        }
        if (!picture.key.empty()) fieldsOf("Image")["picture"] = picture.key;
        if (object.mask) fieldsOf("SpriteMask")["picture"] = addLayer(*object.mask, {}, zoomOf(object)).key;
        if (object.isWiped) fieldsOf("Wipe");
        if (!animator.is_null()) fieldsOf("Animator") = animator;
        // Written components come last, so their fields overrule those filled in above.
        for (const auto& component : object.components.entries) {
            workshop.errors.attempt(component.key.where,
                                    [&] { fieldsOf(component.name()).update(fields(component, object)); });
        }
        if (!components.empty()) node["components"] = std::move(components);
        putBox(node, object, picture.rect);
        return node;
    }

private:
    struct Placed {
        std::string key;
        Box rect;
    };

    void putBox(Json& node, const Object& object, Box box) {
        // A wipe needs an extent even if the object draws nothing itself, so its children supply
        // one.
        if (box.empty() && object.isWiped && !object.size) box = spanOf(object);
        Point size{box.width, box.height};
        Point pivot{.5, .5};
        if (!box.empty()) {
            // An image stretches about its origin; a rig's box grows about its middle, and its paint stays.
            if (object.size && object.image.isNull()) box = Box::around(box.middle(), object.size->x, object.size->y);
            // The pivot is where the origin lies, as a fraction of the box: x = -10 and width 40
            // give .25. The size may just have emptied the box, hence the second check before the
            // division.
            if (!box.empty()) pivot = {-box.x / box.width, -box.y / box.height};
        }
        // A pivot from the source has y down, like the computed one, and is flipped with it below.
        pivot = object.pivot.value_or(pivot);
        // A declared size wins over that of the box, and a size of zero is not written.
        putPair(node, "size", object.size.value_or(size), {0, 0});
        // A far pivot magnifies rounding, so it keeps more decimals.
        if (std::abs(pivot.x - .5) + std::abs(pivot.y - .5) > 1e-7) {
            node["pivot"] = {std::round(pivot.x * 1e6) / 1e6, std::round((1 - pivot.y) * 1e6) / 1e6};
        }
    }

    // For a wipe over a plain group: the box around all that it holds.
    Box spanOf(const Object& object) {
        // The later source wins: first the span, then the image's rect, then a declared size
        // centred on the origin.
        Box box = object.span;
        if (!object.image.isNull()) box = workshop.pictures.load(sourceOf(object.image)).rect;
        if (object.size) box = Box::around({}, object.size->x, object.size->y);
        // A child's box is in the child's own space, so it goes through the child's place before
        // it is joined. Empty children add nothing.
        for (const auto& child : object.children) box = box.joined(child->place.matrix() * spanOf(*child));
        return box;
    }

    // A clear pixel all round keeps a layer's edge smooth when it turns. Paint that is cut off needs none.
    Placed addLayer(Picture layer, const std::optional<Box>& limit, double zoom) {
        const double density = Pictures::density(layer.rect, zoom);
        Box box = layer.rect.grown(1 / density);
        // Rounds the size up to whole pixels. At density 2 a width of 10.3 grows to 11.3, which is
        // 22.6 pixels, and so becomes 23 pixels or 11.5 units. The left and top edges stay.
        box.width = std::ceil(box.width * density) / density;
        box.height = std::ceil(box.height * density) / density;
        // The limit comes last, so neither the margin nor the rounding can reach beyond it.
        if (limit) box = box.within(*limit);
        layer.rect = layer.region = box;
        return {workshop.pictures.add(std::move(layer), density), box};
    }

    const Yaml& sourceOf(const Yaml& image) const {
        // Gives back the very same object if nothing is declared by that name. addImage compares
        // addresses to tell the two cases apart, so this must stay a reference.
        const Yaml* declared = workshop.sources.find("pictures", image.scalar);
        return declared ? *declared : image;
    }

    Placed addImage(const Yaml& image, const Object& object, const std::optional<Point>& size) {
        const Yaml& source = sourceOf(image);
        Picture picture = workshop.pictures.load(source);
        const Box rect = picture.rect;
        // A declared picture is referred to by its name and is not added here; it was loaded only
        // for its rect.
        if (&source != &image) return {image.scalar, rect};
        // An image shown larger than it is needs more pixels, and the axis that stretches most
        // decides: 100 by 50 shown at 200 by 150 gives 3.
        const double stretch = size ? std::max(size->x / rect.width, size->y / rect.height) : 1;
        return {workshop.pictures.add(std::move(picture), Pictures::density(rect, zoomOf(object) * stretch)), rect};
    }

    Json fields(const Yaml::Entry& component, Object& object) {
        Json result = Json::object();
        // Without a schema the kinds of the fields are unknown, so the component is written with
        // no fields.
        if (workshop.schema.is_null()) return result;
        const auto kinds = workshop.schema.find(component.name());
        if (kinds == workshop.schema.end()) component.key.fail("unknown component " + inQuotes(component.name()));
        for (const auto& [name, value] : component.value.entries) {
            // Each field is attempted on its own, so the fields around a broken one can still be
            // read.
            workshop.errors.attempt(value.where, [&] {
                const auto kind = kinds->find(name.scalar);
                if (kind == kinds->end())
                    name.fail("unknown field " + inQuotes(name.scalar) + " of " + component.name());
                const std::string text = *kind;
                // A kind such as "float[]" is a list of "float"; the two last characters are cut
                // off.
                result[name.scalar] = text.ends_with("[]") ? listField(text.substr(0, text.size() - 2), value, object)
                                                           : field(text, value, object);
            });
        }
        return result;
    }

    Json listField(const std::string& kind, const Yaml& value, Object& object) {
        Json list = Json::array();
        // A vector or colour can itself be a list, so the outer list is walked directly: [[1, 2],
        // [3, 4]] gives two vectors.
        if ((kind == "vector" || kind == "color") && value.isList()) {
            for (const Yaml& item : value.items) list.push_back(field(kind, item, object));
            return list;
        }
        for (const Yaml* item : value.each()) {
            // One pattern may add many indexes, so the list can be longer than what was written. A
            // pattern that finds nothing is a mistake.
            if (kind == "object" && contains(item->text(), "*")) {
                const std::vector<Object*> found = object.around(item->scalar);
                if (found.empty()) item->fail("unknown object " + inQuotes(item->scalar));
                for (const Object* match : found) list.push_back(match->index);
            } else {
                list.push_back(field(kind, *item, object));
            }
        }
        return list;
    }

    Json field(const std::string& kind, const Yaml& value, Object& object) {
        if (kind == "bool") return value.boolean();
        if (kind == "float") return value.number();
        if (kind == "text") return value.text();
        if (kind == "vector") return value.numbers(2, 4);
        if (kind == "color") return value.isList() ? listOf(value.numbers(3, 4)) : listOf(parseColor(value.text()));
        // "none" gives an empty key. A declared event is looked for before a sound file and keeps
        // its name.
        if (kind == "sound") {
            if (value.text() == "none") return "";
            return workshop.sources.find("events", value.text()) ? value.text() : workshop.sounds.find(value).key();
        }
        if (kind == "picture") return addImage(value, object, std::nullopt).key;
        if (kind == "int") {
            // llround would quietly turn 1.5 into 2, so fractions are refused first.
            if (value.number() != std::round(value.number())) value.fail("expected a whole number");
            return std::llround(value.number());
        }
        if (kind == "object") {
            const Object* found = object.nearest(value.text());
            if (!found) value.fail("unknown object " + inQuotes(value.scalar));
            return found->index;
        }
        // What is left names a declaration in the section called after the kind with an "s": the
        // kind "layout" is looked up in "layouts".
        if (!workshop.sources.find(kind + "s", value.text()))
            value.fail("unknown " + kind + " " + inQuotes(value.scalar));
        return value.scalar;
    }

    Workshop& workshop;
};

Yaml takeOut(Yaml& map, const std::string& key) {
    const Yaml* found = map.find(key);
    // Copied before the erase, since `found` points into the map. A missing key gives a default
    // Yaml and leaves the map as it was.
    Yaml value = found ? *found : Yaml{};
    std::erase_if(map.entries, [&](const Yaml::Entry& entry) { return entry.name() == key; });
    return value;
}

}  // namespace

BakedTree bakeLayout(const Sources::Declaration& declaration, Workshop& workshop) {
    const bool isSkeleton = declaration.section == "skeletons";
    // A copy, because takeOut removes the entries that are not part of the object tree before
    // buildTree sees it.
    Yaml source = declaration.value;
    Yaml clips, always, skins;
    if (isSkeleton) {
        clips = takeOut(source, "clips");
        always = takeOut(source, "always");
        skins = takeOut(source, "skins");
    }
    const std::string& key = declaration.key.scalar;
    // The root is named after the last part of the key: "ui/menu" gives "menu". Without a slash
    // npos + 1 wraps to 0 and the whole key is used.
    const auto root = buildTree(key.substr(key.rfind('/') + 1), source, workshop.pictures, workshop.errors);
    if (!root) return {};

    // Clips come first: they decide how large the pictures are drawn.
    BakedTree baked;
    if (isSkeleton) baked.record = bakeSkeleton(*root, clips, always, skins, workshop);
    const std::vector<Object*> objects = root->subtree();
    std::vector<Json> animatorFields(objects.size());
    for (Object* object : objects) {
        if (object->animator.isNull() && object->always.isNull()) continue;
        auto [record, targets] = bakeAnimator(*object, workshop);
        // The key comes from the content, so equal animators share one record.
        const std::string animatorKey = "animator/" + hashOf(record.dump());
        // Indexes must run from 0 without gaps over the subtree, or this would write outside the
        // vector.
        animatorFields[object->index] = {{"data", animatorKey}, {"targets", targets}};
        baked.animators[animatorKey] = std::move(record);
    }
    NodeWriter writer(workshop);
    for (Object* object : objects)
        baked.record["nodes"].push_back(writer.write(*object, animatorFields[object->index]));
    return baked;
}

}  // namespace lumo::bake
