#include "core/ui/ResMgr.h"

#include "engine/base/Log.h"
#include "engine/scene/Layout.h"

namespace lumo {

ObjectRef ResMgr::load(std::string_view path, ObjectRef parent) {
    const ObjectRef object = Layout::instantiate(path, parent);
    if (!object) Log::error("qvtest load error: no layout found, path=" + std::string(path));
    return object;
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
