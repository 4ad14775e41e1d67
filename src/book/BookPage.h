#pragma once

#include "engine/scene/Component.h"

namespace lumo {

/// A page that is a component of its layout: the home screens, and every page of a picture book.
class BookPage : public Component {
public:
    /// Sets the page up. Each page calls it once, when it is ready for that.
    virtual void PageAwake() {}
    /// The page has become the current one for the first time.
    virtual void PageStart();

    /// The step of the first run that this page stands for; 0 is none.
    int pageGuideIndex = 0;
};

}  // namespace lumo
