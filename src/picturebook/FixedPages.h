#pragma once

#include "book/BookPage.h"
#include "engine/scene/Object.h"

// The pages that are the same in every picture book. The templates of assets/common/picturebook.yaml add them.
namespace lumo {

/// The title page: says the book's name and slides on by itself.
class Page00 : public BookPage {
public:
    void PageStart() override;
    void fields(Fields& field) override;

private:
    Routine showTitle();

    std::string titleVoice;
};

/// The choice between the book's two games.
class Page01 : public BookPage {
public:
    void PageAwake() override;
    void PageStart() override;
    void fields(Fields& field) override;

private:
    void onAwake() override { PageAwake(); }
    void IGame1BtnOnClick();
    void IGame2BtnOnClick();
    void open(ObjectRef button, int pagesOn);

    ObjectRef iGame1_Btn;
    ObjectRef iGame2_Btn;
    /// The second game opens a moment after the page.
    bool isLock2 = true;
    std::string promptVoice;
};

/// The closing page. Reaching it opens the next book, so it is never started.
class Page06 : public BookPage {};

}  // namespace lumo
