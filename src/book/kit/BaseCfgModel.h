#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/pack/Pack.h"

namespace lumo {

/// What every information and quiz page is configured with. Records with more to say derive from it.
struct BaseCfgModel {
    std::string name;
    std::string layoutPath;
    std::string imgTitleTxtPath;
    std::string soundTitlePath;
};

/// The naming rule for the assets of one topic page: `PagePaths{"AF", "G1I"}`.
struct PagePaths {
    std::string_view family;
    std::string_view page;

    /// The page's record. A title voice is named after the sentence that it speaks.
    BaseCfgModel cfg(std::string_view titleSentence) const;
    /// "anim/game/AF/G1I/" + name + "_SkeletonData". Each of these is checked by `baked`.
    std::string anim(std::string_view name) const;
    std::string audio(std::string_view name) const;
    std::string image(std::string_view name) const;
};

/// A page's record is made once, when the page is first built, and names keys that the page asks for later, some
/// only on the way to a wrong answer. Each is looked up as the record is made, so that a key which is not baked
/// logs an error at once. Returns the key.
std::string baked(AssetKind kind, std::string key);

/// The skeletons and pictures that the records made so far have named through `PagePaths`, or checked by `baked` after
/// their `PagePaths::cfg`, under their page's layout (`BaseCfgModel::layoutPath`), so that what a page asks for can be
/// made ready before it is built.
std::vector<std::string> keysNamedFor(std::string_view layoutPath);

}  // namespace lumo
