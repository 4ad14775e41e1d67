/*
 * Holds an action back until the pack parts behind the named assets are present, running it at
 * once if none are missing.
 */
#include "core/app/Arrival.h"

#include "core/window/WaitWnd.h"
#include "engine/Engine.h"
#include "engine/pack/Pack.h"

namespace lumo {

std::vector<int> missingParts(const std::vector<std::string>& names) {
    const Pack& pack = Engine::get().pack();
    // A pack without parts has nothing to wait for. The empty result also keeps `whenArrived` from
    // dereferencing null parts.
    if (!pack.parts()) return {};
    std::vector<int> wanted;
    for (const std::string& name : names) {
        // A name does not say its kind, so each listed kind is tried.
        for (const AssetKind kind : {AssetKind::Picture, AssetKind::Sound, AssetKind::Layout, AssetKind::Skeleton,
                                     AssetKind::Animator, AssetKind::AudioEvent, AssetKind::File}) {
            for (const int part : pack.partsOf(kind, name)) wanted.push_back(part);
        }
    }
    return pack.parts()->missing(std::move(wanted));
}

void whenArrived(Owner owner, const std::vector<std::string>& names, Action then) {
    const std::vector<int> missing = missingParts(names);
    if (missing.empty()) {
        then();
        return;
    }
    const PackParts& parts = *Engine::get().pack().parts();
    parts.hurry(missing);
    // The closures copy `missing`, since the window may poll them after this function has
    // returned.
    openWaitWnd(
        std::move(owner), [&parts, missing] { return parts.progress(missing); },
        [&parts, missing] { return parts.missing(missing).empty(); }, std::move(then));
}

}  // namespace lumo
