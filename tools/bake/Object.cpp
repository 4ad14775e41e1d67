/*
 * Holds the tree of objects and finds objects in it by path. below follows a path step by step,
 * around repeats that from each parent until something matches, and nearest picks the shallowest
 * match. Objects without a name are passed over, and results are ordered by `index`, which must be
 * distinct before a search.
 */
#include "Object.h"

#include <algorithm>

namespace lumo::bake {
namespace {

int depthOf(const Object* object) {
    return object->parent ? depthOf(object->parent) + 1 : 0;
}

void takeStep(Object& from, const std::string& step, std::vector<Object*>& reached) {
    if (step == ".") {
        reached.push_back(&from);
    } else if (step == "..") {
        // Nameless parents are skipped, but the climb stops at the root even if that has no name.
        Object* parent = from.parent;
        while (parent && parent->parent && parent->name.empty()) parent = parent->parent;
        if (parent) reached.push_back(parent);
    } else {
        // A name matches at any depth below, not only among the children.
        for (Object* object : from.subtree()) {
            if (object != &from && !object->name.empty() && matches(step, object->name)) reached.push_back(object);
        }
    }
}

}  // namespace

Object& Object::addChild(const std::string& childName) {
    // Children are held by pointer, so this reference stays valid when more are added.
    Object& child = *children.emplace_back(std::make_unique<Object>());
    child.name = childName;
    child.parent = this;
    return child;
}

// The root's own place is left out: for the root itself this is the identity.
Matrix Object::toRoot() const {
    return parent ? parent->toRoot() * place.matrix() : Matrix{};
}

std::vector<Object*> Object::subtree() {
    std::vector<Object*> all;
    for (std::vector<Object*> waiting{this}; !waiting.empty();) {
        Object* object = all.emplace_back(waiting.back());
        waiting.pop_back();
        // Pushed in reverse, so the first child is popped first and each parent comes before its
        // children.
        for (auto child = object->children.rbegin(); child != object->children.rend(); ++child) {
            waiting.push_back(child->get());
        }
    }
    return all;
}

std::vector<Object*> Object::childrenNamed(const std::string& pattern) {
    std::vector<Object*> found;
    for (const auto& child : children) {
        if (child->name.empty()) {
            // A nameless child is looked through, as if its children stood in its place.
            std::ranges::copy(child->childrenNamed(pattern), std::back_inserter(found));
        } else if (matches(pattern, child->name)) {
            found.push_back(child.get());
        }
    }
    return found;
}

std::vector<Object*> Object::below(const std::string& path) {
    std::vector<Object*> found{this};
    for (const std::string& step : split(path, "/")) {
        std::vector<Object*> reached;
        for (Object* object : found) takeStep(*object, step, reached);
        // Nested starting points can reach the same object twice; sorting puts the copies side by
        // side, which unique needs.
        std::ranges::sort(reached, {}, &Object::index);
        reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
        found = std::move(reached);
    }
    return found;
}

std::vector<Object*> Object::around(const std::string& path) {
    std::vector<Object*> found = below(path);
    if (!found.empty()) return found;
    if (parent) return parent->around(path);
    // Reached only at the root. A name step never matches its starting object, so the root's own
    // name is tried here.
    if (path == name) found.push_back(this);
    return found;
}

Object* Object::nearest(const std::string& path) {
    const std::vector<Object*> found = around(path);
    // At equal depth the first one wins, which is the one with the lowest index.
    return found.empty() ? nullptr : *std::ranges::min_element(found, {}, depthOf);
}

}  // namespace lumo::bake
