#pragma once

#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"
#include "engine/base/Math.h"

namespace lumo {

/// The way out of a page. It takes two taps, so that a stray one leaves nothing: the button splits into two choices,
/// and merges again if neither is taken.
class SplitRetBtn : public UIWidget {
public:
    struct Style {
        std::string animPath;
        std::string btnBaseImgPath;
        std::string btnLeftImgPath;
        std::string btnRightImgPath;
        Vec2 position;
        float leftBtnDisX;
        float rightBtnDisX;
    };

    void init(ObjectRef parent, const Style& style, Action onBtnLeftClick, Action onBtnRightClick);
    void enableInput(bool enabled);

private:
    ObjectRef initPiece(std::string_view name, const std::string& imgPath, float x, Action onClick);
    void split();
    void merge();
    void showPieces(bool shown);
    void restartMergeTimer();

    ObjectRef m_btnBase;
    ObjectRef m_btnLeft;
    ObjectRef m_btnRight;
    SkelAnim m_sa;
    int m_mergeTimerId = 0;
};

}  // namespace lumo
