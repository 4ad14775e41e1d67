/*
 * Small components that follow the book's current page: they block touches on the other pages,
 * pass clip calls up to the page, keep a sound going, and leave for the level menu.
 */
#include "picturebook/PageParts.h"

#include "core/sound/SoundManager.h"
#include "core/ui/BookTools.h"
#include "core/window/AlertWndMgr.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Fields.h"
#include "picturebook/GameBookManager.h"

namespace lumo {

LUMO_COMPONENT(BookSheet);
LUMO_COMPONENT(ClipRelay);
LUMO_COMPONENT(AmbientSound);
LUMO_COMPONENT(LevelMenuButton);

void BookSheet::affect(DrawState& state, Painter&) {
    if (GameBookManager::ins && GameBookManager::ins->page_now != object()) state.touchable = false;
}

bool ClipRelay::onClipCall(std::string_view name, float argument) {
    for (ObjectRef above = object()->parent(); above; above = above->parent()) {
        // The nearest page's answer is final, even if it is false.
        if (const Ref<BookPage> myPage = above->component<BookPage>()) return myPage->onClipCall(name, argument);
    }
    return false;
}

void AmbientSound::fields(Fields& field) {
    field("sound", sound, FieldKind::Sound);
}

void AmbientSound::onUpdate() {
    const Ref<GameBookManager> book = GameBookManager::ins;
    if (!book || !object()->isWithin(book->page_now) || book->isMoving() || book->gameState == BookGameState::Stone) {
        // An alert window does not come here: it only keeps an ended sound from starting again.
        stop();
    } else if (!AlertWndMgr::getInstance().isShowingWnd() && !SoundManager::Ins->IsPlaying(sound)) {
        SoundManager::Ins->PlaySoundOnce(sound, SoundPlayType::Overlap);
        m_playing = true;
    }
}

void AmbientSound::stop() {
    // Stops only a sound that this component started, and only once. The manager may already be
    // gone when the object is disabled.
    if (std::exchange(m_playing, false) && SoundManager::Ins) SoundManager::Ins->StopSound(sound);
}

void LevelMenuButton::onAwake() {
    BookTools::ButtonAddScaleAction(object(), [] { GameBookManager::ins->backToLevelMenu(); });
}

}  // namespace lumo
