/*
 * Keeps the registered pages and takes them through building, updates and removal. Page callbacks
 * run inside `guarded` and may add or delete pages, so `update` walks a snapshot and `del` unlists
 * a page before calling it.
 */
#include "core/ui/UIMgr.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/ui/ResMgr.h"
#include "engine/base/Ranges.h"
#include "engine/scene/Scene.h"

namespace lumo {

void UIMgr::toAdd(std::unique_ptr<BaseUI> ui, ObjectRef parent) {
    // Listed before `onInit` runs, so that `tieToPage` can already find the page for widgets made
    // there.
    BaseUI& page = *m_uis.emplace_back(std::move(ui));
    const std::string path = page.getModel().m_templateLocalPath;
    if (!path.empty()) page.m_bindingObj = ResMgr::load(path, parent);
    guarded([&] { page.onInit(GameApp::getInstance()->getRootObj()); });
}

bool UIMgr::del(Ref<BaseUI> ui) {
    const auto entry = ranges::find(m_uis, ui.get(), &std::unique_ptr<BaseUI>::get);
    if (entry == m_uis.end()) return false;
    std::unique_ptr<BaseUI> page = std::move(*entry);
    m_uis.erase(entry);

    guarded([&] { page->onDestroy(); });
    for (const Ref<Tracked>& part : page->m_parts) {
        if (part) part->expire();
    }
    if (page->m_bindingObj) page->m_bindingObj->destroy();
    Scene::get().bury(std::move(page));
    return true;
}

void UIMgr::update() {
    std::vector<Ref<BaseUI>> pages;
    for (const auto& ui : m_uis) pages.emplace_back(ui.get());
    for (const Ref<BaseUI>& page : pages) {
        // Skips a page whose `Ref` has gone null since the snapshot.
        if (page) guarded([&] { page->onUpdate(); });
    }
}

void UIMgr::tieToPage(Tracked& part, ObjectRef obj) {
    for (const auto& page : m_uis) {
        if (!obj || !page->m_bindingObj || !obj->isWithin(page->m_bindingObj)) continue;
        // Drops dead entries and an earlier one for this part, so tying it twice lists it once.
        std::erase_if(page->m_parts, [&](const Ref<Tracked>& old) { return !old || old.get() == &part; });
        page->m_parts.emplace_back(&part);
    }
}

}  // namespace lumo
