#pragma once

#include <memory>

#include "core/ui/BaseUI.h"

namespace lumo {

/// Owns the live pages.
class UIMgr : public Singleton<UIMgr> {
public:
    /// Builds the page's layout at the origin of `parent`, binds it and calls `onInit`.
    template <class T>
    Ref<T> add(std::unique_ptr<T> ui, ObjectRef parent = {}) {
        const Ref<T> added = ui.get();
        toAdd(std::move(ui), parent);
        return added;
    }
    /// Calls `onDestroy`. The page, its widgets and its object are gone at once, and freed when the frame ends, so a
    /// page may delete itself. False if it is not registered.
    bool del(Ref<BaseUI> ui);
    void update();

    /// Lets `part` expire with the page whose layout holds `obj`, if there is one.
    void tieToPage(Tracked& part, ObjectRef obj);

private:
    void toAdd(std::unique_ptr<BaseUI> ui, ObjectRef parent);

    std::vector<std::unique_ptr<BaseUI>> m_uis;
};

}  // namespace lumo
