/*
 * Gives each of a topic's two games a picture button and turns the book to the game pressed. A
 * page built on it supplies the background and the two pictures; onInit wires the clicks, and the
 * first focus starts the buttons' scaling and tags the page with BookMgr.
 */
#include "book/kit/GameChoosePage.h"

#include "book/BookMgr.h"
#include "core/ui/ResMgr.h"
#include "core/ui/UITools.h"

namespace lumo {
namespace {

constexpr int kPagesToSecondGame = 3;

void onG1Click() {
    BookMgr::getInstance().nextPageAnim();
}

void onG2Click() {
    BookMgr& book = BookMgr::getInstance();
    // From page 12 this goes to 15, whereas the first button goes to 13.
    book.toPageAnim(book.getCurPageNo() + kPagesToSecondGame);
}

}  // namespace

ResModel GameChoosePage::getModel() {
    return {"Prefab/page/pageTemplate/game/gameChoosePage", "pageTemplate/game/gameChoosePage"};
}

void GameChoosePage::onInit(ObjectRef root) {
    SimplePage::onInit(root);
    m_btnG1 = UITools::FindObjectInChild(m_uiLayer, "imgG1");
    m_btnG2 = UITools::FindObjectInChild(m_uiLayer, "imgG2");
    UITools::TriggerAddAction(m_btnG1, onG1Click);
    UITools::TriggerAddAction(m_btnG2, onG2Click);
}

void GameChoosePage::onFocus() {
    SimplePage::onFocus();
    // The old value is false once only, so coming back to the page starts no second scaling.
    if (std::exchange(m_bInit, true)) return;
    for (const ObjectRef& button : {m_btnG1, m_btnG2}) UITools::autoScale(button, 0.98f, 1.03f, 0.6f);
    BookMgr::getInstance().tagCurGameChoosePage();
}

void GameChoosePage::setBg(std::string_view bgPath) {
    m_uiBgLayer->find("paper/bg")->component<Image>()->picture = ResMgr::loadRes(bgPath);
}

void GameChoosePage::setG1AndG2(std::string_view g1Path, std::string_view g2Path) {
    UITools::setImage(m_btnG1, g1Path);
    UITools::setImage(m_btnG2, g2Path);
}

}  // namespace lumo
