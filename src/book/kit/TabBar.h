#pragma once

#include <deque>

#include "core/ui/BaseUI.h"

namespace lumo {

/// One tab of a `TabBar`. A subclass binds its tap to `onClickTab` and shows whether it has focus.
class BaseTab : public UIWidget {
public:
    enum class TAB_STATE { FOCUS, LOSE_FOCUS };

    void setOnClickLinstener(Action onClickOut) { m_onClickTabOut = std::move(onClickOut); }
    void onClickTab() const { m_onClickTabOut(); }

    virtual void setTabState(TAB_STATE state) {
        m_tabState = state;
        if (state == TAB_STATE::FOCUS) {
            onFocus();
        } else {
            onLoseFocus();
        }
    }
    TAB_STATE getTabState() const { return m_tabState; }
    /// Gives up focus without showing it.
    void refresh() { m_tabState = TAB_STATE::LOSE_FOCUS; }

protected:
    virtual void onFocus() = 0;
    virtual void onLoseFocus() = 0;

private:
    Action m_onClickTabOut;
    TAB_STATE m_tabState = TAB_STATE::LOSE_FOCUS;
};

/// Owns tabs of which at most one has focus; none has until one is clicked.
template <std::derived_from<BaseTab> T>
class TabBar {
public:
    /// A new tab, for the caller to bind.
    T& addTab() {
        T& tab = m_tabs.emplace_back();
        tab.setOnClickLinstener([this, &tab] { onClickTab(tab); });
        return tab;
    }
    std::deque<T>& getTabs() { return m_tabs; }

    /// The new tab gains focus before the old one loses it.
    void onClickTab(T& tab) {
        using enum BaseTab::TAB_STATE;
        if (tab.getTabState() == FOCUS) return;
        tab.setTabState(FOCUS);
        for (T& other : m_tabs) {
            if (&other != &tab && other.getTabState() == FOCUS) other.setTabState(LOSE_FOCUS);
        }
    }

private:
    std::deque<T> m_tabs;
};

}  // namespace lumo
