#pragma once

#include "engine/draw/Graphics.h"
#include "engine/scene/Object.h"

/// Assets by path. What is missing is logged and comes back as null.
namespace lumo::ResMgr {

/// A new instance of a layout, under `parent` or as a root.
ObjectRef load(std::string_view path, ObjectRef parent = {});
PictureRef loadRes(std::string_view path);
void reportMissing(std::string_view path);

}  // namespace lumo::ResMgr
