/*
 * Runs the app against a local TLS server and checks both the requests it sends and what it does
 * with good, bad, foreign and absent replies. StandIn records requests on the server's threads and
 * hands them over under a mutex, while Servers starts the app with its hosts pointing there. A
 * test sets the reply first, triggers a call, waits for the replies and then takes the recorded
 * requests. Taking empties the record, so the next check sees what came after it. A new address
 * takes effect at the next restart.
 */
#include <future>
#include <mutex>

#include "CoreTest.h"
#include "core/app/GlobalCfg.h"
#include "core/net/HttpNor.h"
#include "core/net/HttpPlt.h"
#include "engine/Services.h"
#include "support/TlsServer.h"

namespace lumo {
namespace {

/// Both servers in one: it records what it is asked, and answers every path with the reply last given.
class StandIn {
public:
    StandIn() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            // Waits before the lock is taken, so a silent request holds up its own handler but not
            // the other requests, nor answer() and takeRequests() in the test.
            if (request.path.starts_with("/silent/")) return m_end.wait();
            const std::lock_guard lock(m_mutex);
            m_requests.push_back(request);
            response.status = m_status;
            response.set_content(m_body, "application/json");
        };
        server.routes().Get(".*", handle).Post(".*", handle);
        server.start();
    }
    // Releases the silent handlers before any member is destroyed. Without it they would still be
    // waiting on m_end when the server goes.
    ~StandIn() { m_ending.set_value(); }

    // Body and status change under one lock, so a handler cannot send the new body with the old
    // status.
    void answer(std::string body, int status = 200) {
        const std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_status = status;
    }
    void answerData(const json& data) { answer(json{{"code", 200}, {"msg", "ok"}, {"data", data}}.dump()); }
    std::vector<httplib::Request> takeRequests() {
        const std::lock_guard lock(m_mutex);
        // Leaves an empty list behind, so a request is handed out once.
        return std::exchange(m_requests, {});
    }

    /// Starts the app with this as both its hosts.
    static HarnessOptions optionsFor(const StandIn& standIn, Action start) {
        const auto startWithHosts = [&standIn, start] {
            GlobalCfg& cfg = GlobalCfg::getInstance();
            cfg.NOR_SERVER_BASE_URL = standIn.address + "api/lumo/";
            cfg.PLT_SERVER_BASE_URL = standIn.address;
            cfg.ACCESS_KEY = "the_test_skey";
            cfg.CHANNEL = "shop";
            start();
        };
        return {.platform = {.caFile = standIn.server.caFile()}, .start = startWithHosts};
    }

private:
    std::mutex m_mutex;
    std::vector<httplib::Request> m_requests;
    std::string m_body;
    int m_status = 200;
    // The promise comes before the future made from it, because members are initialised in the
    // order of their declaration.
    std::promise<void> m_ending;
    std::shared_future<void> m_end = m_ending.get_future().share();

protected:
    // Declared after the mutex, the lists and the future, so it is destroyed before them and its
    // handlers do not outlive what they use. The address below is built from it and has to follow
    // it.
    TlsServer server;
    /// Where the app looks for its servers when it next starts.
    std::string address = server.url();
};

// StandIn is the first base, so the server is running and its address is known before CoreTest
// starts the app. Destruction runs the other way: the app ends before the server does.
class Servers : protected StandIn, public CoreTest {
protected:
    Servers() : CoreTest(optionsFor(*this, startCore)) {}

    /// Exactly one request has arrived: a POST of `body`, or a GET if there is none.
    void expectRequest(const std::string& path, const std::string& body = "", const std::string& token = "") {
        play.waitForReplies();
        const std::vector<httplib::Request> requests = takeRequests();
        // Leaves this helper if the count is wrong, so requests[0] below exists. The calling test
        // goes on.
        ASSERT_EQ(requests.size(), 1u) << path;
        EXPECT_EQ(requests[0].method, body.empty() ? "GET" : "POST");
        EXPECT_EQ(requests[0].path, path);
        EXPECT_EQ(requests[0].body, body);
        EXPECT_EQ(requests[0].get_header_value("Content-Type"), "application/json");
        EXPECT_EQ(requests[0].get_header_value("sKey"), "the_test_skey");
        EXPECT_EQ(requests[0].get_header_value("token"), token);
    }

    void openWindow(const char* name) {
        windows().showWnd(name);
        play.waitForReplies();
        // Drops what opening the window sent, such as its page view, so that a later count starts
        // from nothing.
        takeRequests();
    }

    /// Asks every endpoint whose answer matters, and counts the answers that get through.
    void askEverything() {
        // Sends four requests. Version and notice call back on failure too, with an empty reply,
        // so they feed two counters. The privacy callback counts as an answer whenever it runs.
        // The download links have no callback here and show in the saved file instead.
        HttpNor::ins->getVersion(&app(), [this](const auto& reply) { ++(reply ? answers : emptyAnswers); });
        HttpNor::ins->getNotice(&app(), [this](const auto& reply) { ++(reply ? answers : emptyAnswers); });
        HttpPlt::ins->getProjDownloadInfo();
        HttpPlt::ins->getProjPrivacy(&app(), [this](const std::string&) { ++answers; });
    }

    int answers = 0;
    int emptyAnswers = 0;
};

TEST_F(Servers, EachEndpointGetsItsRequestAndItsReplyIsUsed) {
    // One reply serves all the endpoints, each taking its own key from the data. The null link
    // stands beside a valid one, which must still be saved.
    answerData({{"version", "6"},
                {"notice", {{"version", "n1"}, {"img", "https://x/n.png"}, {"id", "3"}}},
                {"apkDownloadUrl", "https://x/app"},
                {"iosDownloadUrl", nullptr},
                {"html", "<p>hi</p>"}});
    // Collects the replies in the order of the calls: "6", then "n1" with the picture's link, then
    // the privacy text.
    std::string heard;
    HttpNor::ins->getVersion(&app(), [&](const auto& reply) { heard += reply.value().version; });
    expectRequest("/api/lumo/version");
    HttpNor::ins->getNotice(&app(), [&](const auto& reply) { heard += reply.value().version + reply->img; });
    expectRequest("/api/lumo/notice");
    HttpPlt::ins->getProjPrivacy(&app(), [&](const std::string& html) { heard += html; });
    expectRequest("/user/account/projPrivacy", R"({"projCode":"lumo-life"})");
    EXPECT_EQ(heard, "6n1https://x/n.png<p>hi</p>");

    HttpPlt::ins->getProjDownloadInfo();
    expectRequest("/user/account/projDownloadInfo", R"({"projCode":"lumo-life"})");
    EXPECT_EQ(saved()["apkDownloadUrl"], "https://x/app");
    HttpPlt::ins->viewPage(TipsEventType::GameLife_UM05);
    expectRequest("/user/account/viewPage", R"({"pageCode":"GameLife_UM05","pageName":""})");
}

TEST_F(Servers, ALoginIsStoredSentOnAndNeverLogged) {
    answerData({{"token", "SECRET_TOKEN"}, {"tokenExpireTime", 2'000'000'000}});
    store().SetName("豆豆");
    HttpPlt::ins->openClient();
    // A login code that comes before the login window is open is ignored. The check below allows
    // one request, the window's page view, so neither this code nor openClient() without a token
    // may send anything.
    play.host("loginRepOk,EARLY");
    AlertWndTools::openLoginWnd();
    answerGate(true);
    expectRequest("/user/account/viewPage", R"({"pageCode":"LoginWnd","pageName":"登录页"})");

    play.host("loginRepOk,SECRET_CODE");
    play.waitForReplies();
    const std::vector<httplib::Request> requests = takeRequests();
    // The login comes first, and the stored name follows once it has succeeded.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].path + requests[0].body,
              R"(/login/login/openLogin{"proj":"lumo-life","plt":"WX","code":"SECRET_CODE","lang":"CN",)"
              R"("device":"Headless","channel":"shop","sys":"Linux"})");
    EXPECT_EQ(requests[1].path + requests[1].body, R"(/user/account/setNickname{"nickname":"豆豆"})");
    EXPECT_THAT(open(), IsEmpty());

    // After the restart the token can come only from the saved file, and it must be back in the
    // header of the first request.
    restart();
    HttpPlt::ins->openClient();
    expectRequest("/user/account/openClient",
                  R"({"proj":null,"plt":null,"country":null,"province":null,"city":null,"avatar":null,"sex":false,)"
                  R"("channel":null,"lang":null,"sys":"Linux","device":"Headless"})",
                  "SECRET_TOKEN");

    openWindow(AlertWndMgr::LOGIN_WND);
    play.tap("btnLogout");
    play.wait(1);
    EXPECT_EQ(saved()["token"], "");
    EXPECT_FALSE(HttpPlt::ins->hasLogin());
    EXPECT_THAT(play.log, Not(Contains(HasSubstr("SECRET"))));
}

TEST_F(Servers, ABadLoginReplyStoresAndLeaksNothing) {
    openWindow(AlertWndMgr::LOGIN_WND);
    // In order: a token whose line break would start a header of its own, an expiry that is text,
    // JSON cut short, no data, and a failed request. Each gives one error and leaves the window
    // open, so the next round's code is still accepted.
    const std::pair<const char*, int> replies[] = {
        {R"({"code":200,"data":{"token":"SECRET\r\nX: y","tokenExpireTime":2000000000}})", 200},
        {R"({"code":200,"data":{"token":"SECRET","tokenExpireTime":"soon"}})", 200},
        {R"({"code":200,"data":{"token":"SECRET)", 200},
        {R"({"code":200,"data":null})", 200},
        {"no such code: SECRET", 500},
    };
    for (const auto& [body, status] : replies) {
        answer(body, status);
        play.host("loginRepOk,SECRET");
        play.waitForReplies();
        EXPECT_EQ(takeErrors().size(), 1u) << body;
    }
    EXPECT_THAT(open(), ElementsAre("LoginWnd"));
    EXPECT_EQ(savedText(), "");
    EXPECT_THAT(play.log, Not(Contains(HasSubstr("SECRET"))));

    // The header refuses a line break by itself too, whatever the login reply's checks let
    // through.
    HttpPlt::ins->addHeaderToken("a\nb");
    EXPECT_FALSE(HttpPlt::ins->hasLogin());
    EXPECT_EQ(takeErrors().size(), 1u);
}

TEST_F(Servers, ABadReplyIsLoggedAndNothingIsStored) {
    const struct {
        const char* body;
        int status;
        // A text that at least one of the round's four errors must contain, since the endpoints
        // may fail for different reasons.
        const char* logged;
    } cases[] = {
        {"oops", 500, "post error: https://"},
        {"<html>", 200, "not a JSON object"},
        {R"({"code":"200","data":{}})", 200, "type must be number"},
        {R"({"code":200,"data":{"version":6,"notice":[],"html":1,"apkDownloadUrl":{}}})", 200, "type must be string"},
        {R"({"code":200,"data":null})", 200, "no record"},
        {R"({"code":1e300,"data":{}})", 200, "not a whole number"},
        {R"({"code":4294967496,"data":{}})", 200, "not a whole number"},
        // No code, though the links and the privacy text would do.
        {R"({"msg":"gone","data":{"version":6,"notice":[],"html":"<p>hi</p>","apkDownloadUrl":"https://x/app"}})", 200,
         "http error:gone"},
        {R"({"code":500,"msg":"busy"})", 200, "http error:busy"},
    };
    for (const auto& [body, status, logged] : cases) {
        SCOPED_TRACE(body);
        answer(body, status);
        askEverything();
        play.waitForReplies();
        EXPECT_EQ(play.errors.size(), 4u);
        EXPECT_THAT(takeErrors(), Contains(HasSubstr(logged)));
        // Version and notice each report an empty reply. Setting the counter back to 0 lets the
        // next case expect 2 again.
        EXPECT_EQ(std::exchange(emptyAnswers, 0), 2);
    }
    EXPECT_EQ(answers, 0);
    EXPECT_EQ(savedText(), "");
    EXPECT_THAT(play.log, Contains("error: get version error ret=null"));
    EXPECT_THAT(play.log, Contains("error: get comment error ret=null"));
    // The server's own message from the last case is handed on to the host.
    EXPECT_THAT(play.platform().host().calls.back().args, ElementsAre("busy"));
}

TEST_F(Servers, ADeeplyNestedNoticeIsReadWithoutACopy) {
    answer(R"({"code":200,"data":{"notice":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}}");
    HttpNor::ins->getNotice(&app(), [this](const auto& reply) { ++(reply ? answers : emptyAnswers); });
    play.waitForReplies();
    EXPECT_EQ(emptyAnswers, 1) << "a copy of the notice overflowed the stack";
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("no record")));
}

TEST_F(Servers, ALoginsExpiryIsKeptWithinRange) {
    for (const auto& [expiry, kept] : {std::pair{1e300, INT_MAX}, {-1e300, 0}, {2e9, 2'000'000'000}}) {
        // Opened anew in each round, because a successful login closes the window and a code
        // without it is ignored.
        openWindow(AlertWndMgr::LOGIN_WND);
        answerData({{"token", "T"}, {"tokenExpireTime", expiry}});
        play.host("loginRepOk,C");
        play.waitForReplies();
        EXPECT_EQ(saved()["tokenExpireTime"], kept) << expiry;
    }
}

// Both calls are answered with 202, yet one gate opens and a single login window follows it. The
// privacy callback must not run, as there is no text to give it.
TEST_F(Servers, Code202AsksForALoginBehindOneGate) {
    answer(R"({"code":202,"msg":"log in"})");
    HttpPlt::ins->getProjDownloadInfo();
    HttpPlt::ins->getProjPrivacy(&app(), [](const std::string&) { FAIL(); });
    play.waitForReplies();
    EXPECT_THAT(open(), ElementsAre("VerifyWnd"));
    answerGate(true);
    EXPECT_THAT(open(), ElementsAre("LoginWnd"));
    EXPECT_EQ(savedText(), "");
}

TEST_F(Servers, AStrangersCertificateIsRefused) {
    // Has a certificate of its own, while the app still trusts the authority file of the first
    // server.
    TlsServer stranger;
    stranger.start();
    address = stranger.url();
    restart();
    askEverything();
    play.waitForReplies();
    EXPECT_EQ(play.errors.size(), 4u);
    EXPECT_THAT(takeErrors(), testing::Each(HasSubstr("certificate")));
    EXPECT_EQ(answers, 0);
}

TEST_F(Servers, PlayGoesOnWhileAReplyNeverComes) {
    address = server.url("/silent/");
    restart();
    askEverything();
    windows().showWnd(AlertWndMgr::COMMEN_WND);
    // Counted after the window has opened, so the difference below is the one request that the
    // button sends. Closing the window must cancel that one and leave the app's own requests
    // waiting.
    const size_t waiting = play.engine().services().http.pending();
    play.tap("btnAgreePrivacy");
    play.wait(30);
    EXPECT_EQ(play.engine().services().http.pending(), waiting + 1);
    play.tap("btnClose");
    play.wait(1);
    EXPECT_THAT(open(), IsEmpty());
    EXPECT_EQ(answers + emptyAnswers, 0);
    EXPECT_EQ(play.engine().services().http.pending(), waiting) << "the window's own request went with it";
}

TEST_F(Servers, TheLettersShowTheNoticeAndSurviveABadPicture) {
    const auto pictureSizeWith = [&](const std::string& url) {
        // Closes the last window first, so the size is measured on a fresh layout. openWindow()
        // then waits for the picture to arrive or fail before the size is read.
        windows().closeAllWnd();
        GlobalCfg::getInstance().serverNoticeImgPath = url;
        openWindow(AlertWndMgr::COMMEN_WND);
        return app().getWndLayer()->findDeep("imgCont")->size;
    };
    GlobalCfg::getInstance().serverNoticeVersion = "n2";
    const Vec2 asLaidOut = pictureSizeWith("");
    // Without a picture to show, the notice does not count as seen, and its version is not saved.
    EXPECT_EQ(savedText(), "");

    play.shot(data / "notice.png");
    const std::string png = play.platform().storage().read("notice.png").value();
    answer(png);
    // The width is kept and the height follows the picture: a shot is 4/3 as tall as it is wide,
    // so a width of 300 would give 400.
    EXPECT_EQ(pictureSizeWith(server.url("/n.png")), Vec2(asLaidOut.x, asLaidOut.x * 4 / 3));
    EXPECT_EQ(saved()["localNoticeVersion"], "n2");

    // Half a picture arrives with status 200 but cannot be decoded. The layout keeps its size and
    // one error is logged.
    answer(png.substr(0, png.size() / 2));
    EXPECT_EQ(pictureSizeWith(server.url("/n.png")), asLaidOut);
    // The file exists and holds a whole picture, but a link to a local file is refused like a
    // broken one.
    EXPECT_EQ(pictureSizeWith("file://" + (data / "notice.png").string()), asLaidOut);
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("load net image error"), HasSubstr("load net image error")));
}

TEST_F(Servers, TheHostsMessagesAreChecked) {
    EXPECT_THAT(play.platform().host().calls.at(0).args,
                ElementsAre(GlobalCfg::getInstance().WX_APP_ID, "", "GameApp", "onRecvAndroid"));
    play.host("debug,hello");
    EXPECT_THAT(play.log, Contains("收到安卓发的消息：hello"));
    // No text, no comma, an unknown command, and a code run into the command. The error must not
    // quote the last kind, because the code would then be in the log.
    for (const char* malformed : {"", "debug", "loginRepOk", "dance,1", "loginRepOkSECRET", "loginRepOkSECRET,\r"}) {
        play.host(malformed);
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("处理安卓消息异常："))) << malformed;
    }
    EXPECT_THAT(play.log, Not(Contains(HasSubstr("SECRET")))) << "a code run into the command";
}

}  // namespace
}  // namespace lumo
