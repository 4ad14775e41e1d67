#include "book/kit/BaseCfgModel.h"

namespace lumo {
namespace {

std::string assetPath(std::string kind, const PagePaths& paths, std::string_view name) {
    return kind.append("/game/").append(paths.family).append("/").append(paths.page).append("/").append(name);
}

}  // namespace

BaseCfgModel PagePaths::cfg(std::string_view titleSentence) const {
    const std::string name = std::string("game/").append(family).append("/").append(family).append(page);
    return {name, "Prefab/page/" + name, image("title"), audio(titleSentence)};
}

std::string PagePaths::anim(std::string_view name) const {
    return assetPath("anim", *this, name) + "_SkeletonData";
}

std::string PagePaths::audio(std::string_view name) const {
    return assetPath("audio", *this, name);
}

std::string PagePaths::image(std::string_view name) const {
    return assetPath("image", *this, name);
}

}  // namespace lumo
