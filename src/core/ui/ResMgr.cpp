/*
 * Checks the pack before building a layout, and hands pictures on from `loadPicture`, reporting a
 * null one by its path.
 */
#include "core/ui/ResMgr.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/pack/Pack.h"
#include "engine/scene/Layout.h"

namespace lumo {

ObjectRef ResMgr::load(std::string_view path, ObjectRef parent) {
    // Asked first, so `Layout::instantiate` is only reached with a path that the pack lists.
    if (!Engine::get().pack().has(AssetKind::Layout, path)) {
        Log::error("qvtest load error: no layout found, path=" + std::string(path));
        return {};
    }
    return Layout::instantiate(path, parent);
}

PictureRef ResMgr::loadRes(std::string_view path) {
    PictureRef picture = loadPicture(path);
    if (!picture) reportMissing(path);
    return picture;
}

void ResMgr::reportMissing(std::string_view path) {
    Log::error("无法加载资源:" + std::string(path) + "!");
}

}  // namespace lumo
