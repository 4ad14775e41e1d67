#pragma once

#include "core/window/BaseAlertWnd.h"

namespace lumo {

/// A window that can show the privacy text in the web view on its object.
class PrivacyWnd : public BaseAlertWnd {
protected:
    void initSelf() override;
    /// The server's privacy text. Nothing happens unless the server answers while the window is open.
    void showPrivacy();
    void showHtml(const std::string& html);
};

/// Asks for consent on a first start. A refusal quits the app.
class ServiceWnd : public PrivacyWnd {
    void initSelf() override;
    void onClickOk();
    void onClickClose();
};

/// The letters: the server's present notice, and the privacy text.
class CommentWnd : public PrivacyWnd {
    void initSelf() override;
    void showNotice();
};

}  // namespace lumo
