#pragma once

#include "topics/fyf/FYFG2QTemplete.h"

namespace lumo {

/// A healthy day: meals of the right kind and amount, at the right times, and play that does not follow a meal.
class FYFG2Q : public FYFG2QTemplete {
public:
    static constexpr char BASE_ANIM_PATH[] = "anim/game/FYF/G2Q/";
    static constexpr char BASE_IMG_PATH[] = "image/game/FYF/G2Q/";
    static constexpr char BASE_SOUND_PATH[] = "audio/game/FYF/G2Q/";

    const FYFG2QCfgModel& getCfgModel() const override;

    static FYFG2QCfgModel::Time getTime(std::string showTime, std::string startTime, std::string eatTime,
                                        std::string endTime, bool showFood = false, std::string soundPath = {},
                                        bool playFeedback = false);
    static FYFG2QCfgModel::Option getOption(const std::string& imgOption, const std::string& imgOptionBg = {},
                                            const std::string& soundPath = {});
    static FYFG2QCfgModel::AnimCfg getAnimCfg(std::string path, std::string name, int planNo = 0, int timeNo = 0,
                                              int optionNo = 0);

private:
    TipsEventType getGuideType() const override { return TipsEventType::GameLife_FYF05; }
    void onTitleComplete() override;
    void onEvent(EUIEvent eId, const EventArgs& objs) override;
    /// Four steps: the lunch row of the first day is set three times, to the right amount of food, and OK tapped.
    void playGuide(int step) override;

    static FYFG2QCfgModel::Scene getCfgScene1();
    static FYFG2QCfgModel::Scene getCfgScene2();
    static FYFG2QCfgModel::Scene getCfgScene3();
    static FYFG2QCfgModel::Scene getCfgScene4();
    static FYFG2QCfgModel::Scene getCfgScene5();
};

}  // namespace lumo
