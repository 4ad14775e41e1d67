#include "book/kit/BaseCfgModel.h"

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/pack/Pack.h"

namespace lumo {
namespace {

std::string assetPath(std::string kind, const PagePaths& paths, std::string_view name) {
    return kind.append("/game/").append(paths.family).append("/").append(paths.page).append("/").append(name);
}

}  // namespace

std::string baked(AssetKind kind, std::string key) {
    if (!Engine::get().pack().has(kind, key)) Log::error("a page's record names a key that is not baked: " + key);
    return key;
}

BaseCfgModel PagePaths::cfg(std::string_view titleSentence) const {
    const std::string name = std::string("game/").append(family).append("/").append(family).append(page);
    return {name, baked(AssetKind::Layout, "Prefab/page/" + name), image("title"), audio(titleSentence)};
}

std::string PagePaths::anim(std::string_view name) const {
    return baked(AssetKind::Skeleton, assetPath("anim", *this, name) + "_SkeletonData");
}

std::string PagePaths::audio(std::string_view name) const {
    return baked(AssetKind::Sound, assetPath("audio", *this, name));
}

std::string PagePaths::image(std::string_view name) const {
    return baked(AssetKind::Picture, assetPath("image", *this, name));
}

}  // namespace lumo
