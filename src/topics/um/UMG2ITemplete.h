#pragma once

#include <array>
#include <deque>
#include <vector>

#include "book/kit/GameInfoPage.h"

namespace lumo {

/// One segment of a gene: a pair of bases, named by its two colours from left to right.
class UMG2IFeedbackOption : public UIWidget {
public:
    enum class Color { None, HongLan, HuangLv, LanHong, LvHuang };
    enum class State { Inactive, Active };

    static std::string skinName(Color color);

    void init(ObjectRef obj, const std::string& animPath, int no, Color color);
    void setState(State state);
    void enableInput(bool enabled);
    bool isFinish() const { return m_finish; }

private:
    void onClick();

    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    int m_no = 0;
    State m_state = State::Inactive;
    bool m_finish = false;
};

struct UMG2ICfgModel : BaseCfgModel {
    struct FeedbackOptions {
        std::vector<UMG2IFeedbackOption::Color> optionSkinNames;
    };
    std::vector<std::string> cards;
    std::string babyAnimPath;
    std::string dnaAnimPath;
    std::string optionAnimPath;
    std::vector<FeedbackOptions> operateArea;
    std::vector<std::string> cardSounds;
    std::string feedbackSoundPath;
};

/// A gene card. Once its segments have all been joined it shows its trait in colour, for good.
class UMG2ICard : public UIWidget {
public:
    enum class Mode { Nor, Color };
    enum class State { Inactive, OpenIdle, FeedbackIdle };

    void init(ObjectRef obj, const std::string& animPath, int no);
    void setState(State state);
    void setMode(Mode mode) { m_mode = mode; }
    void enableInput(bool enabled);

private:
    void onClick();

    SkelAnim m_sa;
    ObjectRef m_objClickArea;
    Mode m_mode = Mode::Nor;
    int m_no = 0;
};

/// The six segments of one card's gene.
class UMG2IFeedbackArea : public UIWidget {
public:
    void init(ObjectRef obj, const UMG2ICfgModel& cfg, int cardNo);
    void refresh();
    bool isFinish() const;
    void enableInput(bool enabled);
    void enableInputElem(bool enabled, int optionNo);

private:
    std::deque<UMG2IFeedbackOption> m_options;
};

/// The gene, joined up, twists into DNA and flies into its card.
class UMG2IFeedbackAnim : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const std::string& animPath);
    void setSkin(int cardNo);
    void setState(State state);

private:
    SkelAnim m_sa;
    int m_skin = 0;
};

/// Where the segments of the card that was opened last are joined.
class UMG2IOprateArea : public UIWidget {
public:
    enum class State { Inactive, Active };

    void init(ObjectRef obj, const UMG2ICfgModel& cfg);
    void onEvent(EUIEvent eId, const EventArgs& objs);
    void setState(State state);
    /// Opens the segments of card `no`, none of them joined.
    void setCurNo(int no);
    bool isFinish() const;
    void enableInput(bool enabled);
    void enableInputElem(bool enabled, int cardNo, int optionNo);

private:
    std::deque<UMG2IFeedbackArea> m_feedbackAreaList;
    UMG2IFeedbackAnim m_feedbackAnim;
    int m_curNo = 0;
    std::array<bool, 3> m_finish{};
};

/// A baby who giggles when tapped.
class UMG2IBabyAnim : public UIWidget {
public:
    void init(ObjectRef obj, const std::string& animPath);

private:
    SkelAnim m_sa;
};

/// Three gene cards, for hair, eyes and skin. Each opens its gene, whose segments the child joins.
class UMG2ITemplete : public GameInfoPage {
public:
    void onInit(ObjectRef root) override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    const UMG2ICfgModel& getCfgModel() const override = 0;
    void enableInput(bool enabled, bool includeTS) override;
    void onTitleComplete() override;

protected:
    std::deque<UMG2ICard> m_cards;
    UMG2IOprateArea m_oprateArea;

private:
    void onCardFeedbackComplete(int cardNo);
    void onGeneJoined(int cardNo);

    UMG2IBabyAnim m_babyAnim;
    InputHandle m_inputHandle;
};

}  // namespace lumo
