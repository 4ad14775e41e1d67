#pragma once

#include <string>

#include "core/app/Singleton.h"
#include "core/guide/TipsEventType.h"

namespace lumo {

/// A page as the statistics know it.
struct PageView {
    std::string code;
    std::string name;
};

/// All that the core needs from the rooms above it. `startApp` fills it in.
struct AppHooks : Singleton<AppHooks> {
    /// Builds the main book under the game layer and shows its cover.
    std::function<void(ObjectRef gameLayer)> startBook = [](ObjectRef) {};
    /// On the way back to the main scene: shows the main book, open at the level menu.
    Action showLevelMenu = [] {};
    /// The picture-book page that is on screen. Asked in the game scene only.
    std::function<Ref<Component>()> currentPage = [] { return Ref<Component>(); };
    /// Shows or hides the picture book's controls. Called in the game scene only.
    std::function<void(bool)> setGameUIVisible = [](bool) {};
    std::function<PageView(TipsEventType)> pageView = [](TipsEventType type) { return PageView{nameOf(type), ""}; };
};

}  // namespace lumo
