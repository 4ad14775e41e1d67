#pragma once

#include "book/BookPage.h"
#include "picturebook/BookManager.h"

// A main scene whose home pages are pages of a picture book. The app uses the 52-page book instead, so neither of its
// scenes carries these; the layout "Prefab/olderMain/scene" does.
namespace lumo {

/// Shows the logo once in a run, and then opens its book at the cover or where the child left it.
class MainBookManager : public BookManager {
public:
    static inline Ref<MainBookManager> ins;

    /// Also brings the side tabs in, which the cover does without.
    void NextPage(int num) override;

private:
    void onAwake() override;
    void onStart() override { startRoutine(open()); }
    ObjectRef loadPageSet() override;
    void closeStoneView() override;
    Routine open();
};

/// Opens the book by itself after a while, or first tells of a new version.
class CoverPage : public BookPage {
    void onStart() override;
    void offerUpdateOrOpen();
    static void openBook();
};

/// Swaps the cover's waiting film for its opening film.
class MainAnimClick : public Component {
public:
    void fields(Fields& field) override;

private:
    void onStart() override { showFirst(true); }
    void showFirst(bool first);

    ObjectRef cvm1;
    ObjectRef cvm2;
};

}  // namespace lumo
