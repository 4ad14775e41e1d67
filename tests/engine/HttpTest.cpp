/*
 * Tests requests against a local TLS server, over the real transport. A request only queues work:
 * callbacks run inside Http::update(), so Client pumps it until nothing is pending. Each request
 * has an owner, and its callback is dropped once that owner has expired. The server counts the
 * requests that reach /ok, which lets a test prove that a refused request was not sent on.
 */
#include <gmock/gmock.h>

#include <atomic>

#include "engine/net/Http.h"
#include "engine/platform/HeadlessPlatform.h"
#include "support/TlsServer.h"

namespace lumo {
namespace {

using testing::HasSubstr;

struct Client {
    explicit Client(const std::string& caFile) : transport(makeNetworkTransport(caFile)) {}

    // Waits for all requests of this client, including those started before the call.
    void finish() {
        while (http.pending() > 0) {
            http.update();
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    HttpResponse get(const std::string& url, const HttpHeaders& headers = {}) {
        // Starts as an error, so a callback that is never run cannot pass for a reply. The
        // callback writes to this local, which works because finish() returns only when nothing is
        // pending.
        HttpResponse result{.error = "never completed"};
        http.get(&owner, url, headers, [&](const HttpResponse& response) { result = response; });
        finish();
        return result;
    }

    std::unique_ptr<HttpTransport> transport;
    // Declared after transport, which must exist before it can be dereferenced here, and destroyed
    // before it.
    Http http{*transport};
    Tracked owner;
};

class HttpTest : public testing::Test {
protected:
    HttpTest() {
        auto& routes = server.routes();
        routes.Get("/ok", [this](const auto&, auto& reply) {
            ++okRequests;
            reply.set_content("你好", "text/plain");
        });
        routes.Post("/echo", [](const auto& request, auto& reply) {
            reply.set_content(request.get_header_value("token") + request.body, "text/plain");
        });
        routes.Get("/broken", [](const auto&, auto& reply) {
            reply.status = 500;
            reply.set_content("sorry", "text/plain");
        });
        routes.Get("/moved", [](const auto&, auto& reply) { reply.set_redirect("/ok"); });
        // Points at a file that does exist, so an empty reply shows a refusal and not a missing
        // file.
        routes.Get("/to-file", [this](const auto&, auto& reply) { reply.set_redirect("file://" + server.caFile()); });
        routes.Get("/huge", [](const auto&, auto& reply) {
            // One byte over the limit, the smallest reply that must be refused.
            reply.set_content(std::string(HttpTransport::kMaxReplyBytes + 1, 'x'), "application/octet-stream");
        });
        // Started once the routes are in place.
        server.start();
    }

    // Raised by the server's handler and read by the test, hence atomic. It is declared before the
    // server so that it outlives it.
    std::atomic<int> okRequests = 0;
    TlsServer server;
    Client client{server.caFile()};
};

TEST_F(HttpTest, CarriesHeadersBodiesAndStatuses) {
    std::string echoed;
    client.http.post(&client.owner, server.url("/echo"), {{"token", "t1"}}, "{\"名\":1}",
                     [&](const HttpResponse& response) { echoed = response.body; });
    // This get also waits for the post above, so echoed is filled when it returns. Without headers
    // of its own, a request follows the redirect to /ok.
    EXPECT_EQ(client.get(server.url("/moved")).body, "你好");
    EXPECT_EQ(echoed, "t1{\"名\":1}");

    const HttpResponse broken = client.get(server.url("/broken"));
    EXPECT_THAT(broken.error, HasSubstr("500"));
    // A status of 500 counts as an error, but the body is still handed over.
    EXPECT_EQ(broken.body, "sorry");
}

TEST_F(HttpTest, RefusesWhatIsUnsafe) {
    const std::vector<std::pair<std::string, HttpHeaders>> cases{
        {"file://" + server.caFile(), {}},
        {server.url("/to-file"), {}},
        {server.url("/huge"), {}},
        {server.url("/ok"), {{"token", "a\r\nInjected: 1"}}},
        {server.url("/moved"), {{"token", "secret"}}},
    };
    // The cases are a file address, a redirect to one, a reply that is too long, a line break
    // inside a header, and a redirect of a request with headers. The last is refused as a whole,
    // not followed without its token, so /ok is not reached.
    for (const auto& [url, headers] : cases) {
        const HttpResponse response = client.get(url, headers);
        EXPECT_FALSE(response.ok()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    EXPECT_EQ(okRequests, 0);
}

TEST_F(HttpTest, RefusesACertificateFromAStrangerOrForAnotherHost) {
    TlsServer impostor("10.0.0.1");
    impostor.start();
    EXPECT_THAT(Client("").get(server.url("/ok")).error, HasSubstr("certificate"));
    EXPECT_THAT(Client(impostor.caFile()).get(impostor.url()).error, HasSubstr("certificate"));
}

TEST_F(HttpTest, AResponderAnswersLaterAndOnlyToLivingOwners) {
    // Takes the place of the network: the address is the server's, yet /ok is not reached.
    client.http.setResponder([](const HttpRequest&) { return HttpResponse{200, "local"}; });
    Tracked page;
    std::vector<std::string> heard;
    client.http.get(&client.owner, server.url("/ok"), {}, [&](const HttpResponse& response) {
        heard.push_back(response.body);
        // The first callback ends the second request's owner while that request is still waiting,
        // so its callback must be dropped.
        page.expire();
    });
    client.http.get(&page, server.url("/ok"), {}, [&](const HttpResponse&) { heard.push_back("dead page"); });
    // Even an answer that is at hand is not delivered inside get(), so callers can finish their
    // own work first.
    EXPECT_TRUE(heard.empty());
    client.finish();
    EXPECT_THAT(heard, testing::ElementsAre("local"));
    EXPECT_EQ(okRequests, 0);
}

TEST(System, OpensOnlyWebAddresses) {
    RecordingSystem system;
    // Only the last passes: the scheme may be in capitals, and the address is handed on unchanged,
    // "$(c)" included. A space, an empty text, another scheme or a leading dash is refused.
    for (const char* url : {"file:///etc/passwd", "--help", "http://a b", "", "HTTPS://example.org/a?b=$(c)"})
        system.openUrl(url);
    EXPECT_THAT(system.openedUrls, testing::ElementsAre("HTTPS://example.org/a?b=$(c)"));
}

}  // namespace
}  // namespace lumo
