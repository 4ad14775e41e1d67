#pragma once

#include "picturebook/PageParts.h"

namespace lumo {

/// Beside an animator of the seed book: shows the stages of a plant as its clip reaches them, and hands other calls
/// to the page.
class ECAnimEvent : public ClipRelay {
public:
    void fields(Fields& field) override;
    bool onClipCall(std::string_view name, float argument) override;

private:
    void onEnable() override;

    /// Hidden until the clip calls `EC02AnimEvent` with their index.
    std::vector<ObjectRef> dian;
};

/// Shows an object with its animator back at the beginning.
void showFromStart(ObjectRef animated);

}  // namespace lumo
