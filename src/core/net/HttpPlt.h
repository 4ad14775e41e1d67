#pragma once

#include "core/event/EventMgr.h"
#include "core/guide/TipsEventType.h"
#include "core/net/HttpServ.h"

namespace lumo {

/// The client of the platform server: statistics, download links, the privacy text and the login.
class HttpPlt : public HttpServ, public IEventListener {
public:
    static inline Ref<HttpPlt> ins;

    bool hasLogin() const;
    void addHeaderToken(const std::string& token);

    void viewPage(TipsEventType page);
    void viewPage(const std::string& code, const std::string& name);
    /// Stores the links in the user data.
    void getProjDownloadInfo();
    void getProjPrivacy(Owner owner, std::function<void(const std::string& html)> callback);
    /// These two send nothing without a login.
    void setNickname();
    void openClient();
    /// Trades the host's authorisation code for a token; `callback` gets the reply.
    void openLogin(Owner owner, const std::string& code, PostCallback callback);

    void onEvent(EUIEvent eId, const EventArgs& objs) override;

private:
    void onAwake() override;
    /// Asks for a login, or shows the server's message, unless the code means success.
    bool verifyRepCode(int repCode, const std::string& msg);
};

}  // namespace lumo
