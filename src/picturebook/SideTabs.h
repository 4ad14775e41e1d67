#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace lumo {

class BookManager;

/// The order of the tabs in each column.
enum class IconType { Life, Matter, ES, ET, Stone, Setting };

/// The bookmarks on both edges of a picture book. A first tap slides one out for a while; a second uses it.
class SideTabs : public Component {
public:
    void bind(Ref<BookManager> book);
    /// Offers the right column's stone tab for a while, after a stone is won.
    void StoneIconShow();

    void fields(Fields& field) override;

private:
    void IconBtnClickAction(IconType iconType, ObjectRef tab);
    void slide(ObjectRef tab, float distance, bool out);
    void setSettingAndCommentBtnEnable(bool enable);
    Routine IEStoneIconShow();

    Ref<BookManager> m_book;
    ObjectRef leftIcon;
    ObjectRef rigthIcon;
    /// Beside the settings tabs of both columns.
    std::vector<ObjectRef> settingButtons;
    std::vector<ObjectRef> commentButtons;
};

}  // namespace lumo
