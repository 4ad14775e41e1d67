/*
 * The collection fills the child's card and the stone slots from `DataManager`, and sends a tap on
 * a won stone to the detail view. Moving to the settings and leaving go through `m_host`, so the
 * same code serves the main book and a picture book. `UpdateUserData` copies the data into the
 * view and does not watch it, so it has to run again after an edit.
 */
#include "book/home/StongManager.h"

#include "book/BookMgr.h"
#include "core/data/DataManager.h"
#include "core/net/HttpPlt.h"
#include "core/ui/UITools.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(StongManager);

void StongManager::fields(Fields& field) {
    field("userName", userName);
    field("userBirthday", userBirthday);
    field("Head", Head);
    field("Heads", Heads);
    field("setingBtn", setingBtn);
    field("stongExitLastBtn", stongExitLastBtn);
    field("stones", stones);
    field("StoneAnims", StoneAnims);
    field("userSetting", userSetting);
    field("userSetLastBtn", userSetLastBtn);
}

// The state passed to `slideTo` is ignored here, because in the main book the settings are simply
// the next page.
StongManager::Host StongManager::mainBook() {
    const auto leave = [] {
        GameGloble::Ins().bgmName = BGMType::FrontPage;
        BookMgr::getInstance().retLastPageAnim();
    };
    return {[](StonePageState) { BookMgr::getInstance().nextPageAnim(); }, leave};
}

void StongManager::onStart() {
    UpdateUserData();
    // The handlers reach `m_host` through `this` at the time of the tap, so a host given by
    // `setHost` after this start still takes effect.
    UITools::TriggerAddAction(stongExitLastBtn, [this] { m_host.leave(); });
    UITools::TriggerAddAction(setingBtn, [this] {
        m_host.slideTo(StonePageState::Right);
        HttpPlt::ins->viewPage(TipsEventType::MainPlayerSeting);
    });
    if (userSetLastBtn) {
        UITools::TriggerAddAction(userSetLastBtn, [this] {
            m_host.slideTo(StonePageState::Left);
            UpdateUserData();
        });
    }
    for (int i = 0; i < std::ssize(stones); ++i) {
        const TriggerOptions bounce{.type = PointerEventType::Click, .autoScale = true};
        UITools::TriggerAddAction(
            stones[i], [this, i] { onStoneBtnClick(i); }, bounce);
    }
}

void StongManager::UpdateUserData() {
    const DataManager& data = DataManager::Ins();
    const UserData& user = data.userData;
    userName->text = data.GetName();
    userBirthday->text =
        std::to_string(user.Year) + "年" + std::to_string(user.Month) + "月" + std::to_string(user.Day) + "日";
    // An index outside `Heads` falls back to the first picture: with five heads, both -1 and 5
    // show `Heads[0]`. The list must therefore hold at least one.
    Head->picture = Heads[user.clotheName >= 0 && user.clotheName < std::ssize(Heads) ? user.clotheName : 0];
    if (userSetting) userSetting->LoadUserData();
    for (int i = 0; i < std::ssize(stones); ++i) {
        stones[i]->find("stone")->setActive(data.HasStone(i));
        stones[i]->find("empty")->setActive(!data.HasStone(i));
    }
}

// An empty slot still takes the tap, but opens nothing.
void StongManager::onStoneBtnClick(int index) {
    if (DataManager::Ins().HasStone(index)) StoneAnims->Show(index);
}

}  // namespace lumo
