#pragma once

#include "book/BookPage.h"

// Components that tie an object to the picture-book page that it lies on.
namespace lumo {

/// On every page: a wide screen shows both pages of a spread, but only the current one takes touches.
class BookSheet : public Component {
public:
    void affect(DrawState& state, Painter&) override;
};

/// Beside an animator: hands its clips' calls to the `onClipCall` of the page above it.
class ClipRelay : public Component {
public:
    bool onClipCall(std::string_view name, float argument) override;
};

/// Keeps a sound playing while its object is active and its page is on screen.
class AmbientSound : public Component {
public:
    std::string sound;

    void fields(Fields& field) override;

private:
    void onUpdate() override;
    void onDisable() override { stop(); }
    void stop();

    bool m_playing = false;
};

/// A button that leaves the book for the level menu.
class LevelMenuButton : public Component {
    void onAwake() override;
};

}  // namespace lumo
