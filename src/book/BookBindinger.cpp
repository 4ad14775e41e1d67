/*
 * Maps page numbers to the makers of the pages, and event types to the names and titles used for
 * the statistics. The constructor enters the fixed pages and puts blank ones where topics belong;
 * addTopic then overwrites these six at a time. Readers of the table take null as "no such page".
 */
#include "book/BookBindinger.h"

#include <algorithm>

#include "book/home/Covers.h"
#include "book/home/FixedPages.h"
#include "core/app/Const.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

/// For the statistics, in the order of their ids.
constexpr std::array kUnitTitles{"了不起的树",     "酷酷的种子",       "植物的绿衣裳", "植物猎人捕蝇草", "聪明的植物",
                                 "果果怪怪",       "植物王国的小矮人", "疯狂动物城",   "探索鸟类",       "各种各样的鱼",
                                 "草原上的大胃王", "食物去哪儿了",     "你能感觉到吗", "独一无二的我"};

// Games are counted from GameLife_TT02, and each run of TOPIC_GAME_NUM shares a unit title. TT02
// itself counts as 0 and gets the first title followed by 1. A type outside the range gets an
// empty title.
std::string titleOf(TipsEventType type) {
    if (type == TipsEventType::MainPlayerSeting) return "玩家信息设置页";
    if (type == TipsEventType::GameSelectGame) return "游戏选择页";
    if (type < TipsEventType::GameLife_TT02 || type > TipsEventType::GameLife_UM05) return "";
    const int game = static_cast<int>(type) - static_cast<int>(TipsEventType::GameLife_TT02);
    return kUnitTitles[game / Const::TOPIC_GAME_NUM] + std::to_string(game % Const::TOPIC_GAME_NUM + 1);
}

}  // namespace

BookBindinger::BookBindinger() {
    pageTable[PageNo::kCover] = makePage<CoverPageA>;
    pageTable[PageNo::kLoading] = makePage<LoadingPage>;
    pageTable[PageNo::kFirstSetting] = makePage<UserInfoPage>;
    pageTable[PageNo::kTopicSelect] = makePage<TopicSelectPage>;
    pageTable[PageNo::kGameSelect] = makePage<GameSelectPage>;
    pageTable[PageNo::kGameSelect + 1] = makePage<EmptyPageLeft>;
    pageTable[PageNo::kGameSelect + 2] = makePage<EmptyPageRight>;
    for (int page = PageNo::kNewGameBegin; page <= PageNo::kLastGame; ++page) pageTable[page] = makePage<BlankPage>;
    pageTable[PageNo::kStone] = makePage<StonePage>;
    pageTable[PageNo::kSetting] = makePage<UserInfoPage>;
    pageTable[PageNo::kBackCover] = makePage<BackCoverPageB>;
}

void BookBindinger::addTopic(LevelName level, const TopicPages& pages) {
    // The level must be one of the seven topics: LifeCA fills pages 8 to 13, the next level 14 to
    // 19.
    ranges::copy(pages, pageTable.begin() + getTopicStartPage(level + 1));
}

PageClass BookBindinger::getPageType(int pageNo) const {
    // Slot 0 stays null, so the cover on page 1 has no left neighbour; 53, beside the back cover,
    // lies past the table.
    return pageNo >= 0 && pageNo < std::ssize(pageTable) ? pageTable[pageNo] : nullptr;
}

int BookBindinger::getTopicStartPage(int topicNo) {
    return PageNo::kNewGameBegin + (topicNo - 1 - LifeCA) * Const::TOPIC_PAGE_NUM;
}

PageView BookBindinger::getPageView(TipsEventType type) {
    return {nameOf(type), titleOf(type)};
}

}  // namespace lumo
