/*
 * Passes a starting page's guide step on to the data manager.
 */
#include "book/BookPage.h"

#include "core/data/DataManager.h"

namespace lumo {

void BookPage::PageStart() {
    DataManager::Ins().SetGuideIndex(pageGuideIndex);
}

}  // namespace lumo
