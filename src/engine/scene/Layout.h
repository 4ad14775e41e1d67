#pragma once

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Object.h"

namespace lumo {

class Picture;
using PictureRef = std::shared_ptr<Picture>;

namespace Layout {
/// A new tree from the layout of that key, as the last child of `parent` or as a root; null if there is no such layout.
/// Components wake when the whole tree stands and all fields are set.
ObjectRef instantiate(std::string_view key, ObjectRef parent = {});

/// The same from baked nodes; returns the objects in their order.
std::vector<ObjectRef> build(const nlohmann::json& nodes, ObjectRef parent);

/// The pictures that the components of this subtree hold, those of inactive objects and lists included, once each.
std::vector<PictureRef> picturesIn(const Object& root);
/// Of pages and the like kept built, has the pictures of those `near` made ready (`Picture::prepare`) and lets go of
/// those of the others (`Picture::letGo`) that no near one holds: what is far is kept as it was left, but not drawn.
/// Then hands back to the system what the allocator kept of what has been freed (`returnFreedMemory`).
void keepNearPicturesReady(const std::vector<const Object*>& near, const std::vector<const Object*>& far);

/// What something to come will build, for `expect`.
struct Ahead {
    std::vector<std::string> layouts;
    /// Skeletons and pictures that the code will ask for, not its layouts.
    std::vector<std::string> alsoNamed;
    /// Skeletons in use now that what comes will likely load again: they are read and kept, but not their pictures,
    /// which are those in use, or not shown yet; holding them would keep them past the objects that use them.
    std::vector<std::string> inUse;
    /// Of layouts whose root's children are shown a few at a time, such as a book's pages, only the pictures of the
    /// first `firstShown` children (and the root's own) are decoded; -1 decodes all.
    int firstShown = -1;
};
/// Where pictures are decoded ahead (`Pictures::decodesAhead`), makes ready what is to come: the layouts, their
/// skeletons and animations are read on a worker and kept until the next call, and their pictures then decoded on
/// workers. Elsewhere does nothing.
void expect(Ahead ahead);
/// Once in each frame: takes what `expect` has read, once it has.
void takeWhatWasReadAhead();
}  // namespace Layout

}  // namespace lumo
