#pragma once

#include "core/anim/SkelAnim.h"
#include "core/ui/BaseUI.h"
#include "engine/base/Math.h"

namespace lumo {

/// The title strip and the badge that says whether it is time to learn or to be asked. A tap speaks the title again.
class GameTitleComp : public UIWidget {
public:
    enum class Badge { Info, Quiz };

    struct Style {
        Badge badge;
        std::string animIconPath;
        std::string animIconTxtPath;
        std::string imgIconPah;
        Vec2 position;
        /// The badge from the strip, and its lettering from the badge.
        Vec2 iconDis;
        float iconTxtDisX;
    };

    void init(ObjectRef parent, const std::string& titleTxtImgPath, const std::string& titleTxtSoundPath,
              const Style& style, Action onPlayComplete);
    /// Badge, strip and voice, with input locked until the title has been spoken.
    void playAnim();
    void enableInput(bool enabled);

private:
    void onIconPlayed();
    void sayBadge() const;
    void openStrip();
    void sayTitle();

    SkelAnim m_saTitle;
    SkelAnim m_saIcon;
    SkelAnim m_saIconTxt;
    ObjectRef m_titleClickArea;
    ObjectRef m_imgIcon;
    ObjectRef m_imgTitleClose;
    Badge m_badge = Badge::Info;
    std::string m_titleSoundPath;
    InputHandle m_inputHandle;
    Action m_onPlayComplete;
};

}  // namespace lumo
