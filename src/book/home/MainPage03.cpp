/*
 * Each entry of the level menu gets a click handler that carries its index in `LevelToggles`, and
 * that index decides the way on. Low levels turn to the next page as a picture book, and the rest
 * jump to the start page of their topic. The same index picks the stone in `LeverDataLoad`, so the
 * order of the list in the layout must match the order of the levels.
 */
#include "book/home/MainPage03.h"

#include "book/BookMgr.h"
#include "book/SCCtrl.h"
#include "core/data/DataManager.h"
#include "core/guide/TipsManager.h"
#include "core/sound/AAudioMgr.h"
#include "core/sound/MainSoundController.h"
#include "core/sound/PublickSoundsController.h"
#include "core/ui/UITools.h"
#include "engine/scene/Fields.h"

namespace lumo {

LUMO_COMPONENT(MainPage03);

namespace {

void openPictureBook(int level) {
    BookMgr::getInstance().nextPageAnim();
    GameGloble::Ins().levelindex = level;
    MainSoundController::ins->PlaySoundOnce(MainSoundType::Main_LifeName, level);
    DataManager::Ins().SetAddLevelName(level);
}

// Topics count from 1 where levels count from 0: level 9 arrives here as topic 10 and plays
// "audio/game/topicSelect/10".
void openTopic(int topicNo) {
    GameGloble::Ins().bgmName = BGMType::GamePage;
    BookMgr::getInstance().toPageAnim(BookBindinger::getTopicStartPage(topicNo));
    AAudioMgr::getInstance().playSound("audio/game/topicSelect/" + std::to_string(topicNo));
}

void LevelToggleBtnDownEvent(int level) {
    TipsManager::SaveTipsType(TipsEventType::Main03);
    if (level < LifeCA) {
        openPictureBook(level);
    } else {
        openTopic(level + 1);
    }
    PublickSoundsController::Ins->PlayUserOnClick();
}

}  // namespace

void MainPage03::fields(Fields& field) {
    field("LevelToggles", LevelToggles);
    field("lastPageBtn", lastPageBtn);
}

void MainPage03::PageAwake() {
    for (int level = 0; level < std::ssize(LevelToggles); ++level) {
        // `level` is captured by value, since the loop variable is gone when a tap comes.
        LevelToggles[level]->component<SCCtrl>()->setClickAction([level] { LevelToggleBtnDownEvent(level); });
    }
    UITools::TriggerAddAction(lastPageBtn, [] { BookMgr::getInstance().lastPageAnim(); });
    DataManager::Ins().updateTopicGameOver();
}

void MainPage03::LeverDataLoad() {
    for (int level = 0; level < std::ssize(LevelToggles); ++level) {
        LevelToggles[level]->find("lever_over_stone_icon")->setActive(DataManager::Ins().HasStone(level));
    }
}

}  // namespace lumo
