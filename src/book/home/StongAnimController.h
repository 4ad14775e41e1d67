#pragma once

#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/draw/Graphics.h"

namespace lumo {

/// A stone before the moving picture of its unit, with its caption.
class StoneDisplay : public Component {
public:
    void Show(int index);

    void fields(Fields& field) override;

private:
    /// Skeletons by level, each of which loops its first clip.
    std::vector<std::string> stoneAnims;
    Ref<Skeleton> nowAnim;
    ObjectRef stoneTxt;
};

/// The detail view of the collection: one stone, large, with what it stands for.
class StongAnimController : public Component {
public:
    void Show(int index);

    void fields(Fields& field) override;

private:
    void onStart() override;
    void ExitBtnDownEvent();

    ObjectRef bg;
    Ref<StoneDisplay> display;
    ObjectRef exitBtn;
    /// The voice of a topic's stone.
    int m_soundId = 0;
};

}  // namespace lumo
