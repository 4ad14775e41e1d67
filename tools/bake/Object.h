#pragma once

#include <memory>

#include "Pictures.h"

namespace lumo::bake {

// An object of a layout or skeleton, in the sources' terms.
struct Object {
    std::string name;  // empty for the paint and the clipped groups of a rig
    Object* parent = nullptr;
    std::vector<std::unique_ptr<Object>> children;
    int index = 0;  // in drawing order

    Placement place;
    double yaw = 0;
    std::optional<Point> size;
    std::optional<Point> pivot;
    bool active = true;
    Rgba color{1, 1, 1, 1};
    std::string tag;

    // From a rig: the box that it spans, a layer of paint, and what clips it.
    bool isPart = false;
    Box span;
    std::optional<Picture> paint;
    std::optional<Box> paintLimit;
    std::optional<Picture> mask;

    Yaml image;
    Yaml components{Yaml::Kind::Map};
    Yaml animator;
    Yaml always;

    // How much larger than it stands it may come to be drawn, by its clips and by code.
    double growth = 1;
    double detail = 1;
    bool isWiped = false;

    Object& addChild(const std::string& childName);
    Matrix toRoot() const;
    // The object and all below it, in drawing order.
    std::vector<Object*> subtree();
    // The children that fit a pattern, as if nameless groups were not there.
    std::vector<Object*> childrenNamed(const std::string& pattern);
    // All that a path leads to, in tree order. Its steps may skip levels.
    std::vector<Object*> below(const std::string& path);
    // The same, from the nearest of this object and its ancestors that has any.
    std::vector<Object*> around(const std::string& path);
    // The least deep of those; null if there is none.
    Object* nearest(const std::string& path);
};

}  // namespace lumo::bake
