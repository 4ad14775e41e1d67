#pragma once

#include "book/Page.h"
#include "book/kit/BaseCfgModel.h"
#include "book/kit/GameTitleComp.h"
#include "book/kit/SplitRetBtn.h"
#include "core/app/Const.h"
#include "core/guide/TipsEventType.h"

namespace lumo {

/// A page with a guide that is shown until the child has followed it once.
class GamePage : public SimplePage {
public:
    void onFocus() override;
    void onLoseFocus() override;

    /// Names the guide, and the page in the statistics.
    virtual TipsEventType getGuideType() const = 0;
    /// Switches the page's own controls; `includeTS` takes in the title and the split button.
    virtual void enableInput(bool enabled, bool includeTS) = 0;

    bool isFinsiGuide() const;
    /// Records the guide, hides the hand and switches every control on, unless it is recorded already.
    void finishGuide();

protected:
    /// The object of that name anywhere in the page's layout.
    ObjectRef find(std::string_view name) const;
    /// The guide hand taps on a marker, or slides from one to another.
    void pointAt(std::string_view marker) const;
    void slideBetween(std::string_view startMarker, std::string_view endMarker) const;
};

/// An information or quiz page: it opens with its title, has the split button, and may loop an ambient sound.
class GameIQPage : public GamePage {
public:
    ResModel getModel() override;
    void onDestroy() override;
    void onFocus() override;
    void onLoseFocus() override;
    void enableInput(bool enabled, bool includeTS) override;

    virtual const BaseCfgModel& getCfgModel() const = 0;
    /// Notes the step and switches every control off. Overrides then switch on the one that the step asks for.
    virtual void playGuide(int step);
    /// The title has been spoken, and the page's own play begins. Overrides call this first.
    virtual void onTitleComplete();

    int getGuideIndex() const { return m_curGuideIndex; }

protected:
    /// For guides that go strictly in order: enters `step` if it is the next one of a guide still to be shown.
    [[nodiscard]] bool enterGuideStep(int step);

    /// The loop that is playing goes on; an empty path stops it.
    void playEnvBgMusic(const std::string& soundPath);
    void releaseEnvBgMusic();

    void initTitle(const GameTitleComp::Style& style);
    void onRetChooseBtnClick();

    int m_curGuideIndex = 0;
    GameTitleComp m_title;
    SplitRetBtn m_srb;

private:
    bool m_bFirstOnFocus = true;
    int m_bgSoundId = 0;
    std::string m_curBgSoundPath;
    InputHandle m_GIQPageInputHandle;
};

/// The fixed pieces of a page are measured from the spine, which is at the right of an information page and at the left
/// of a quiz page. These give their place about the page's middle.
inline Vec2 onInfoPage(float fromSpine, float y) {
    return {Const::DES_SCREEN_WIDTH / 2 - fromSpine, y};
}
inline Vec2 onQuizPage(float fromSpine, float y) {
    return {fromSpine - Const::DES_SCREEN_WIDTH / 2, y};
}

}  // namespace lumo
