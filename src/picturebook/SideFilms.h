#pragma once

#include <optional>
#include <set>

#include "picturebook/GameBookPage.h"
#include "picturebook/SwitchBtn.h"

namespace lumo {

/// A page of two sides that a `SwitchBtn` turns between, each with three films. A film's button starts, pauses and
/// resumes it, and its sign tells of it; the page is over once every film of both sides has been started. The first
/// guide step taps the first film, the second the arrow, and the guide ends at side 1. A book's page gives its
/// field and clip call names and its sounds.
class SideFilmsPage : public GameBookPage {
public:
    void fields(Fields& field) override;

protected:
    static constexpr int kFilmsPerSide = 3;

    /// `films` names the field of the films' animators; `filmOver` the call of a film's clip at its end.
    SideFilmsPage(const char* films, const char* filmOver) : m_filmsField(films), m_filmOverCall(filmOver) {}

    int side() const { return switchBtn->nowIndex; }

    /// Half a second after the switch, and when the switch's icon is tapped.
    virtual void playSide(int side) = 0;
    virtual void playSign(int index) = 0;
    virtual void playFilm(int index) = 0;
    /// As a film starts, before its clip.
    virtual void onFilmStart(int) {}
    /// As the switch turns, before the films of the side go back to their start.
    virtual void onSwitch() {}

    std::vector<Ref<Animator>> films;
    Ref<SwitchBtn> switchBtn;

private:
    enum GuideStep { TapPlay, TapArrow };
    using Film = std::pair<int, int>;

    void setBtnsEnable(bool enable) override;
    void PageAwake() override;
    Routine IEStartBtnOnClick() override;
    void guideStep(int tipsIndex) override;
    void RefreshGame() override;
    /// A film would go on talking over the quiz or the stones.
    void onUpdate() override;
    bool onClipCall(std::string_view name, float argument) override;

    void SwitchChiBtnDownEvent();
    void stopFilms();
    void PlayBtnDownEvent(int index);
    /// A pause switches the animator off, as a closing window would undo a speed of 0.
    void setRunning(int index, bool running);
    void onAnimOver(int index);
    /// Lets the buttons of the films of this side that are still to be seen beckon.
    void SetPlayBtnTiShiAnim(bool isTiShi);
    Ref<Toggle> toggleOf(int index) const { return playBtns[index]->component<Toggle>(); }

    const char* m_filmsField;
    const char* m_filmOverCall;
    std::vector<ObjectRef> playBtns;
    std::vector<ObjectRef> paiziBtns;

    /// The film of this side that is running or paused.
    std::optional<int> begun;
    /// The films that have been started, and those that have been seen to their end.
    std::set<Film> overIndex;
    std::set<Film> ended;
};

}  // namespace lumo
