#pragma once

#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"

namespace lumo {

/// The mascot above a quiz, who shows how far the child has come.
class TavoItTitle : public UIWidget {
public:
    enum class State { Inactive, Active, ActiveIdle };

    void init(ObjectRef parent, const std::string& animPath, Action onActiveComplete);
    /// `Active` brings him in; `ActiveIdle` shows the number `no`.
    void setState(State state, int no = 0);
    State getState() const { return m_state; }

private:
    SkelAnim m_sa;
    State m_state = State::Inactive;
    Action m_onActiveComplete;
};

/// The mascot fills the dimmed page to count one of five rounds.
class TavoItFeedback : public UIWidget {
public:
    static constexpr int LAST_NO = 5;

    void init(ObjectRef parent, const std::string& animPath, std::function<void(int no)> onActiveComplete);
    void playAnim(int no);

private:
    SkelAnim m_sa;
    std::function<void(int)> m_onActiveComplete;
};

/// A new, shown object under `parent` whose first child dims the page and keeps touches from it.
ObjectRef createDimmedHolder(std::string name, ObjectRef parent);

}  // namespace lumo
