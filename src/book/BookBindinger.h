#pragma once

#include <array>

#include "book/Page.h"
#include "core/app/AppHooks.h"
#include "core/data/UserData.h"

namespace lumo {

/// The pages of the main book that others lead to.
namespace PageNo {
inline constexpr int kCover = 1;
inline constexpr int kLoading = 2;
inline constexpr int kFirstSetting = 3;
inline constexpr int kTopicSelect = 4;
inline constexpr int kGameSelect = 5;
/// The first and the last page of the seven topics.
inline constexpr int kNewGameBegin = 8;
inline constexpr int kLastGame = 49;
inline constexpr int kStone = 50;
inline constexpr int kSetting = 51;
/// The last one that can be turned to.
inline constexpr int kLastBook = 51;
inline constexpr int kBackCover = 52;
}  // namespace PageNo

/// Loading page, choose page, then the information page and the quiz of each of the two games.
using TopicPages = std::array<PageClass, 6>;

template <class... Pages>
requires(sizeof...(Pages) == std::tuple_size_v<TopicPages>) TopicPages topicPages() {
    return {makePage<Pages>...};
}

/// The page table: which class each page number is built from.
class BookBindinger : public Singleton<BookBindinger> {
public:
    BookBindinger();

    /// Until a topic has been added, its pages are blank paper with a way back.
    void addTopic(LevelName level, const TopicPages& pages);

    /// Null for a number that the book does not have.
    PageClass getPageType(int pageNo) const;

    /// A topic's number is its level plus one.
    static int getTopicStartPage(int topicNo);
    static PageView getPageView(TipsEventType type);

private:
    std::array<PageClass, PageNo::kBackCover + 1> pageTable{};
};

}  // namespace lumo
