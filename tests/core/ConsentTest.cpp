#include "CoreTest.h"
#include "app/App.h"
#include "core/app/GlobalCfg.h"
#include "core/net/BundledReplies.h"
#include "engine/Services.h"
#include "engine/ui/WebView.h"

namespace lumo {
namespace {

/// Starts the whole app with servers, and notes every request that it makes. A base of the test, as the start comes
/// before the test's own members are made.
struct Requests {
    void startWithServers() {
        GlobalCfg& cfg = GlobalCfg::getInstance();
        cfg.NOR_SERVER_BASE_URL = "https://api.consent.invalid/";
        cfg.PLT_SERVER_BASE_URL = "https://platform.consent.invalid/";
        startApp();
        Engine::get().services().http.setResponder([this](const HttpRequest& request) {
            urls.push_back(request.url);
            return HttpResponse{.status = 200, .body = R"({"code":200,"data":{"notice":{}}})"};
        });
    }

    std::vector<std::string> urls;
};

/// The whole app on its first run.
class Consent : protected Requests, public AppTest {
protected:
    Consent() : AppTest({.start = [this] { startWithServers(); }}) {}

    /// Waits for the window that asks for consent, and lets it stand unanswered for a while.
    void awaitTheQuestion() {
        ASSERT_TRUE(play.waitUntil([&] { return !play.app().windows.empty(); }, 10));
        EXPECT_THAT(play.app().windows, ElementsAre("ServiceWnd"));
        play.wait(60);
    }
};

TEST_F(Consent, NothingIsSentWhileItIsNotGivenNorWhenItIsDeclined) {
    awaitTheQuestion();
    EXPECT_THAT(urls, IsEmpty());
    play.tap("btnService");
    play.wait(1);
    const ObjectRef window = Object::findInScene("ServiceWnd");
    EXPECT_TRUE(window->component<WebView>()->shown()) << "the terms that came with the app";
    EXPECT_THAT(bundledPrivacyText(), HasSubstr("同意之后，它会连接自己的服务器")) << "those of a build with servers";
    EXPECT_GT(window->find("webView/view/content")->childCount(), 0);
    play.tap("webView/close");
    EXPECT_THAT(urls, IsEmpty());
    play.tap("btnClose");
    play.wait(1);
    EXPECT_TRUE(play.platform().system().quitRequested());
    EXPECT_THAT(urls, IsEmpty());

    play.restart();
    awaitTheQuestion();
    EXPECT_THAT(urls, IsEmpty()) << "nor on the next run";
}

TEST_F(Consent, OnceGivenTheAppAsksItsServers) {
    awaitTheQuestion();
    play.tap("btnOk");
    play.wait(5);
    EXPECT_THAT(urls, Contains(HasSubstr("/version")));
}

}  // namespace
}  // namespace lumo
