#pragma once

#include "book/Page.h"
#include "core/anim/SkelAnim.h"

namespace lumo {

/// The first page of a topic: an animation, and after a moment the book moves on by itself.
class GameLoadingPage : public SimplePage {
public:
    ResModel getModel() override;
    void onInit(ObjectRef root) override;
    void onFocus() override;

protected:
    /// Loops a clip; the empty name is the skeleton's first.
    void setAnim(const std::string& path, const std::string& animName = "");

private:
    SkelAnim m_sa;
};

}  // namespace lumo
