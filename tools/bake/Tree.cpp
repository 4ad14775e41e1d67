/*
 * Builds the tree of objects from a layout's YAML in two passes. describe() first adds the parts
 * of the drawing, then applies each key: one with a leading slash leads to children, which are
 * described in the same way, and the others set properties or components. Mistakes are collected
 * in `errors`, so one bad key doesn't hide the next. When the tree is complete, finish() folds
 * simple paint layers into their parts and numbers the objects.
 */
#include "Tree.h"

#include <algorithm>

#include "Rig.h"

namespace lumo::bake {
namespace {

Point pairOf(const Yaml& value, size_t least = 2) {
    // With `least` at 1 a single number counts for both axes, so a scale of 2 becomes (2, 2).
    const auto numbers = value.numbers(least, 2);
    return {numbers.front(), numbers.back()};
}

Yaml mapOf(const std::string& key, const Yaml& value) {
    // The new nodes take over the place of the value, so that later complaints point into the
    // layout.
    return {Yaml::Kind::Map, value.where, "", {}, {{Yaml::of(key, value.where), value}}};
}

void addComponent(Object& object, const Yaml& type, Yaml fields) {
    fields.map();
    fields.kind = Yaml::Kind::Map;
    if (const Yaml* picture = fields.find("picture"); picture && type.scalar == "Image") {
        // The picture is copied out before the erase, which would leave the pointer dangling.
        object.image = *picture;
        std::erase_if(fields.entries, [](const Yaml::Entry& field) { return field.name() == "picture"; });
    }
    // Merging lets several keys add to one component, such as `image` and a later `Image` with
    // more fields.
    object.components.merge(mapOf(type.scalar, fields));
}

void setProperty(Object& object, const Yaml& key, const Yaml& value) {
    const std::string& name = key.scalar;
    if (name == "at") {
        object.place.position = pairOf(value);
    } else if (name == "rot") {
        object.place.rotation = value.number();
    } else if (name == "scale") {
        object.place.scale = pairOf(value, 1);
    } else if (name == "yaw") {
        object.yaw = value.number();
    } else if (name == "size") {
        object.size = pairOf(value);
    } else if (name == "pivot") {
        object.pivot = pairOf(value);
    } else if (name == "active") {
        object.active = value.boolean();
    } else if (name == "alpha") {
        object.color[3] = value.number();
    } else if (name == "tint") {
        // Only red, green and blue are taken; the alpha has its own key.
        std::copy_n(parseColor(value.text()).begin(), 3, object.color.begin());
    } else if (name == "tag") {
        object.tag = value.text();
    } else if (name == "name") {
        object.name = value.text();
    } else if (name == "detail") {
        object.detail = value.positive();
    } else if (name == "image") {
        // The short form `image: fish` does the same as `Image` with a `picture` of `fish`.
        addComponent(object, Yaml::of("Image", key.where), mapOf("picture", value));
    } else if (name == "text") {
        addComponent(object, Yaml::of("Text", key.where), mapOf("text", value));
    } else if (name == "skeleton") {
        addComponent(object, Yaml::of("Skeleton", key.where), mapOf("data", value));
    } else if (name == "animator") {
        object.animator.merge(value);
    } else if (name == "always") {
        // A capital marks a component, whose name is not checked here; an unknown key in small
        // letters fails.
        object.always = value;
    } else if (!name.empty() && std::isupper(static_cast<unsigned char>(name[0]))) {
        addComponent(object, key, value);
    } else {
        key.fail("unknown key " + inQuotes(name));
    }
}

std::vector<Object*> reach(Object& from, const Yaml& path) {
    // Each step replaces the set of objects reached by their fitting children, so one path may
    // lead to many. split() drops the empty piece before the leading slash.
    std::vector<Object*> reached{&from};
    const Words steps = split(path.scalar, "/");
    if (steps.empty()) path.fail("a child needs a name");
    for (const std::string& step : steps) {
        std::vector<Object*> next;
        for (Object* object : reached) {
            const std::vector<Object*> children = object->childrenNamed(step);
            next.insert(next.end(), children.begin(), children.end());
            if (children.empty() && !contains(step, "*")) next.push_back(&object->addChild(step));
        }
        if (next.empty()) path.fail("no child fits " + inQuotes(step));
        reached = std::move(next);
    }
    return reached;
}

// Returns whether all its drawings could be taken apart.
bool describe(Object& object, const Yaml& source, Pictures& pictures, Errors& errors) {
    bool complete = true;
    if (const Yaml* art = source.find("art")) {
        // The drawing comes first wherever its key stands, because the other keys may refer to the
        // parts it adds.
        complete = errors.attempt(art->where, [&] { addRig(object, *art, pictures); });
    }
    for (const auto& [key, value] : source.map()) {
        errors.attempt(key.where, [&] {
            if (key.scalar.starts_with('/')) {
                // `&=` still calls describe() when `complete` is already false, so that mistakes
                // in the remaining children are found too.
                for (Object* child : reach(object, key)) complete &= describe(*child, value, pictures, errors);
            } else if (key.scalar != "art") {
                setProperty(object, key, value);
            }
        });
    }
    return complete;
}

// A part that is one layer of paint carries it itself, unless the layout has other plans for its box.
void absorbPaint(Object& part) {
    // Named children that the layout added don't count as layers, so they don't keep a part from
    // taking up its paint.
    const auto isRigged = [](const auto& child) { return child->isPart || child->name.empty(); };
    const bool isOneLayer = std::ranges::count_if(part.children, isRigged) == 1 && part.children.front()->paint &&
                            !part.children.front()->paintLimit;
    if (!part.isPart || !isOneLayer || part.size || part.pivot || !part.image.isNull()) return;
    // The paint is moved out before its owner is erased.
    part.paint = std::move(part.children.front()->paint);
    part.children.erase(part.children.begin());
}

void finish(Object& object, int& count) {
    object.index = count++;
    // The paint layer must go before the children are numbered, or its index would leave a gap.
    // Parents are numbered before their children, with the root at 0.
    absorbPaint(object);
    for (const auto& child : object.children) finish(*child, count);
}

}  // namespace

std::unique_ptr<Object> buildTree(const std::string& name, const Yaml& source, Pictures& pictures, Errors& errors) {
    auto root = std::make_unique<Object>();
    root->name = name;
    if (!describe(*root, source, pictures, errors)) return nullptr;
    int count = 0;
    finish(*root, count);
    return root;
}

}  // namespace lumo::bake
