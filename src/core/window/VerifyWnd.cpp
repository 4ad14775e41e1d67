/*
 * Asks a product of two small numbers and puts the right result among five wrong ones, one to a
 * button. Opening stops the animation and sound of the window layer, and closing resumes them. The
 * opener must call setTarget before an answer is tapped, as the name kept there decides what a
 * right answer shows.
 */
#include "core/window/VerifyWnd.h"

#include <algorithm>

#include "core/app/GameApp.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/base/Random.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr int ANSWER_SIZE = 6;

// Draws again on the right value or a repeat, so that exactly one button is right. `count` must
// stay well below the number of values in the range, or the loop cannot end.
std::vector<int> getErrorValue(size_t count, int rightValue) {
    std::vector<int> values;
    while (values.size() < count) {
        const int value = Random::range(0, 100);
        if (value != rightValue && !ranges::count(values, value)) values.push_back(value);
    }
    return values;
}

}  // namespace

void VerifyWnd::initSelf() {
    const int rightIndex = Random::range(0, ANSWER_SIZE);
    const int a = Random::range(0, 10);
    const int b = Random::range(0, 10);
    std::vector<int> answers = getErrorValue(ANSWER_SIZE - 1, a * b);
    // For 3 x 4 and index 2, 12 goes in third and belongs to btnAnswer3; index 5 appends it.
    answers.insert(answers.begin() + rightIndex, a * b);

    setText("bg/questionBg/txtQuestion", std::to_string(a) + " x " + std::to_string(b) + " =");
    for (int i = 0; i < ANSWER_SIZE; ++i) {
        const std::string button = "bg/btnAnswer" + std::to_string(i + 1);
        setText(button + "/txtValue", std::to_string(answers[i]));
        BookTools::TriggerAddAction(child(button), [this, right = i == rightIndex] { onAnswerBtnClick(right); });
    }
    BookTools::TriggerAddAction(child("bg/btnClose"), [this] { doClose(); });
    BookTools::stopAllAnimAndSound(GameApp::getInstance()->getWndLayer());
    speak("audio/comm/askGrownUp");
}

// A tip that equals none of the four constants hides all four pictures.
void VerifyWnd::setTarget(std::string wndName, const std::string& tips) {
    openWndName = std::move(wndName);
    setText("bg/txtTips", tips);
    child("bg/infoCommentWnd")->setActive(tips == COMMENT_TIPS);
    child("bg/infoSettingWnd")->setActive(tips == SYS_SETTING_TIPS);
    child("bg/infoCancelRestWnd")->setActive(tips == CLOSE_REST_TIPS);
    child("bg/infoLoginWnd")->setActive(tips == LOGIN_TIPS);
}

void VerifyWnd::close() {
    BookTools::resumeAllAnimAndSound(GameApp::getInstance()->getWndLayer());
}

void VerifyWnd::onAnswerBtnClick(bool right) {
    doClose();
    if (right) AlertWndMgr::getInstance().showWnd(openWndName);
}

}  // namespace lumo
