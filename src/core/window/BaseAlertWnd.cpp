/*
 * Gives modal windows their common tools: closing by name through the manager, reaching children
 * by path and speaking one message at a time.
 */
#include "core/window/BaseAlertWnd.h"

#include "core/sound/AAudioMgr.h"
#include "core/sound/PublickSoundsController.h"
#include "core/window/AlertWndMgr.h"
#include "engine/draw/Graphics.h"

namespace lumo {

void BaseAlertWnd::speak(const std::string& voiceKey) {
    // Releases the previous message first, so `m_voice` stands for one sound, which `closeWnd`
    // releases in the end.
    AAudioMgr::getInstance().releaseSound(m_voice);
    m_voice = AAudioMgr::getInstance().playSound(voiceKey, AAudioMgr::SOUND_TYPE_ONLY);
}

void BaseAlertWnd::doClose() {
    PublickSoundsController::Ins->PlayUserOnClick();
    AlertWndMgr::getInstance().closeWnd(m_wndName);
}

ObjectRef BaseAlertWnd::child(std::string_view path) const {
    const ObjectRef found = object()->find(path);
    // Callers rely on this throw and use the result without a null test.
    if (!found) throw std::runtime_error(m_wndName + " has no " + std::string(path));
    return found;
}

void BaseAlertWnd::setText(std::string_view path, std::string text) const {
    child(path)->component<Text>()->text = std::move(text);
}

}  // namespace lumo
