/*
 * Asset keys for topic pages are built here from family and page, checked against the pack, and
 * collected by layout path so that they can be fetched before the page is built. `PagePaths::cfg`
 * has to come first for each record, because it sets the layout under which `baked` files the keys
 * that follow. Both the map and the current layout are shared by the whole program and are never
 * cleared.
 */
#include "book/kit/BaseCfgModel.h"

#include <map>
#include <set>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/pack/Pack.h"

namespace lumo {
namespace {

std::string assetPath(std::string kind, const PagePaths& paths, std::string_view name) {
    return kind.append("/game/").append(paths.family).append("/").append(paths.page).append("/").append(name);
}

// For "AF" and "G1I" this gives "Prefab/page/game/AF/AFG1I". It must stay equal to the
// `layoutPath` built in `cfg`, or `keysNamedFor` would find nothing for that page.
std::string layoutOf(const PagePaths& paths) {
    return std::string("Prefab/page/game/").append(paths.family).append("/").append(paths.family).append(paths.page);
}

/// As lasting as the records, which are made once for all runs of the engine.
std::map<std::string, std::set<std::string>, std::less<>>& namedByLayout() {
    static std::map<std::string, std::set<std::string>, std::less<>> named;
    return named;
}

std::string named(const PagePaths& paths, std::string key) {
    namedByLayout()[layoutOf(paths)].insert(key);
    return key;
}

/// The layout of the record being made: `PagePaths::cfg` starts each, and the skeletons and pictures that `baked`
/// checks until the next are named under it too.
std::string& recordLayout() {
    static std::string layout;
    return layout;
}

}  // namespace

std::string baked(AssetKind kind, std::string key) {
    if (!Engine::get().pack().has(kind, key)) Log::error("a page's record names a key that is not baked: " + key);
    // Sounds and layouts are checked but not collected, and before the first `cfg` there is no
    // layout to file a key under. A key that fails the check is still collected and returned.
    if ((kind == AssetKind::Skeleton || kind == AssetKind::Picture) && !recordLayout().empty()) {
        namedByLayout()[recordLayout()].insert(key);
    }
    return key;
}

// The keys come out sorted and without duplicates, as they are held in a set. An unknown layout
// gives an empty list.
std::vector<std::string> keysNamedFor(std::string_view layoutPath) {
    const auto found = namedByLayout().find(layoutPath);
    return found == namedByLayout().end() ? std::vector<std::string>{}
                                          : std::vector<std::string>(found->second.begin(), found->second.end());
}

BaseCfgModel PagePaths::cfg(std::string_view titleSentence) const {
    // This precedes the `image` call below, whose check would otherwise file the title under the
    // previous record's layout.
    recordLayout() = layoutOf(*this);
    const std::string name = std::string("game/").append(family).append("/").append(family).append(page);
    return {name, baked(AssetKind::Layout, "Prefab/page/" + name), image("title"), audio(titleSentence)};
}

std::string PagePaths::anim(std::string_view name) const {
    // `named` files the key under the layout of these paths, while `baked` uses that of the record
    // being made. A record that borrows an asset through another page's `PagePaths` thus has it
    // listed under both.
    return named(*this, baked(AssetKind::Skeleton, assetPath("anim", *this, name) + "_SkeletonData"));
}

std::string PagePaths::audio(std::string_view name) const {
    return baked(AssetKind::Sound, assetPath("audio", *this, name));
}

std::string PagePaths::image(std::string_view name) const {
    return named(*this, baked(AssetKind::Picture, assetPath("image", *this, name)));
}

}  // namespace lumo
