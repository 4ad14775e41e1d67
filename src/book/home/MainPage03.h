#pragma once

#include <vector>

#include "book/BookPage.h"

namespace lumo {

/// The level menu: a scrolling list of the seven picture books and the seven topics, each with its stone once won.
class MainPage03 : public BookPage {
public:
    void PageAwake() override;
    void LeverDataLoad();

    void fields(Fields& field) override;

private:
    void onAwake() override { PageAwake(); }

    /// By level.
    std::vector<ObjectRef> LevelToggles;
    ObjectRef lastPageBtn;
};

}  // namespace lumo
