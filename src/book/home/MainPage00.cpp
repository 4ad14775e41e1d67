#include "book/BookMgr.h"
#include "book/BookPage.h"
#include "book/home/StongAnimController.h"
#include "core/app/TimerMgr.h"
#include "engine/base/Random.h"
#include "engine/scene/Fields.h"

namespace lumo {
namespace {

constexpr float kShowTime = 5;

/// The first page of a first run: shows one of the stones that can be won, then goes on by itself.
class MainPage00 : public BookPage {
public:
    void fields(Fields& field) override { field("display", display); }

private:
    void onAwake() override {
        pageGuideIndex = GuideConst::GUIDE_PAGE_STEP_1_LOADING;
        EventMgr::getInstance().sendEvent(EUIEvent::ENABLE_COVER_SLIDER_BTNS, {false});
        display->Show(Random::range(0, static_cast<int>(LifeMax)));
        TimerMgr::getInstance().AddTimerTask(this, goOn, kShowTime);
    }

    static void goOn() {
        BookMgr& book = BookMgr::getInstance();
        if (book.getCurPageNo() == PageNo::kLoading) book.nextPageAnim();
    }

    Ref<StoneDisplay> display;
};

}  // namespace

LUMO_COMPONENT(MainPage00);

}  // namespace lumo
