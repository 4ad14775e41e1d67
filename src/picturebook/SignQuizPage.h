#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Toggle.h"
#include "picturebook/GameBookPage.h"

namespace lumo {

/// A quiz of scenes, each with signs standing by it, of which the child chooses the true one and presses OK. What
/// the leaf and moss books' sign quizzes share: their layout's fields and the state of the scene in play.
class SignQuizPage : public GameBookPage {
public:
    void fields(Fields& field) override {
        GameBookPage::fields(field);
        field("sceneAnimsArr", sceneAnimsArr);
        field("paizisArr", paizisArr);
        field("paiziPos", paiziPos);
        field("paiziTogglesArr", paiziTogglesArr);
        field("OKBtn", OKBtn);
    }

protected:
    std::vector<Ref<Animator>> sceneAnimsArr;
    /// For each scene its signs: the right one first.
    std::vector<ObjectRef> paizisArr;
    ObjectRef paiziPos;
    std::vector<Ref<Toggle>> paiziTogglesArr;
    ObjectRef OKBtn;

    int nowIndex = 0;
    bool isXuanZhe = false;
    bool isClickOkBtn = false;
    bool animPlaying = false;
    bool isPlayingBgSound = false;
    bool isIndex0Loading = true;
};

}  // namespace lumo
