#pragma once

#include <string>

#include "engine/anim/Tween.h"
#include "engine/base/Signal.h"
#include "engine/scene/Component.h"

namespace lumo {

/// A page of HTML on a card that covers its object, scrolled by drag or wheel. It starts hidden. It runs no script,
/// follows no link and loads nothing, from the network or the disk.
class WebView : public Component {
public:
    /// The close button ("webView/close") was clicked; the view stays until it is hidden.
    Signal<> onCloseRequest;

    /// As nothing is loaded, nothing is ever looked up under the base address.
    void loadHtml(const std::string& html, const std::string& baseUrl = {});
    void show(float fadeSeconds = 0);
    void hide(float fadeSeconds = 0);
    bool shown() const { return m_shown; }

private:
    void onAwake() override { build(); }
    void onDestroy() override;
    void build();
    void buildCloseButton();

    ObjectRef m_panel;
    ObjectRef m_content;
    Tween m_fade;
    bool m_shown = false;
};

}  // namespace lumo
