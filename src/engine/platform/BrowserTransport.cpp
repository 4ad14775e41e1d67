#include <emscripten.h>

#include <map>
#include <string>

#include "engine/platform/HttpTransport.h"

namespace lumo {
namespace {

// The browser's fetch, driven from the page's side (web/index.html), which calls `lumo_fetched` when it has ended.
EM_JS(void, startFetch,
      (double id, const char* method, const char* url, const char* headers, const char* body, int bodySize, int limit),
      {
          Module.lumo.fetch(id, UTF8ToString(method), UTF8ToString(url), JSON.parse(UTF8ToString(headers)),
                            HEAPU8.slice(body, body + bodySize), limit);
      });
EM_JS(void, cancelFetch, (double id), { Module.lumo.cancelFetch(id); });

std::vector<std::pair<HttpTransport::Id, HttpResponse>>& ended() {
    static std::vector<std::pair<HttpTransport::Id, HttpResponse>> replies;
    return replies;
}

/// Header values as a JSON object; names and values are the app's own, without quotes or control characters, but
/// escaped all the same.
std::string headersAsJson(const HttpHeaders& headers) {
    const auto quoted = [](const std::string& text) {
        std::string out = "\"";
        for (const unsigned char c : text) {
            if (c == '"' || c == '\\') {
                out += '\\';
                out += static_cast<char>(c);
            } else if (c < 0x20) {
                constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[c >> 4];
                out += kHex[c & 15];
            } else {
                out += static_cast<char>(c);
            }
        }
        return out + "\"";
    };
    std::string json = "{";
    for (const auto& [name, value] : headers) {
        if (json.size() > 1) json += ",";
        json += quoted(name) + ":" + quoted(value);
    }
    return json + "}";
}

class BrowserTransport : public HttpTransport {
public:
    void start(Id id, const HttpRequest& request) override {
        const char* method = request.method == HttpRequest::Method::Post ? "POST" : "GET";
        startFetch(static_cast<double>(id), method, request.url.c_str(), headersAsJson(request.headers).c_str(),
                   request.body.data(), static_cast<int>(request.body.size()), static_cast<int>(kMaxReplyBytes));
    }

    void cancel(Id id) override {
        cancelFetch(static_cast<double>(id));
        std::erase_if(ended(), [id](const auto& reply) { return reply.first == id; });
    }

    std::vector<std::pair<Id, HttpResponse>> poll() override { return std::exchange(ended(), {}); }
};

}  // namespace

extern "C" {
/// Called by the page when a fetch has ended: with the status and the body, or with status 0 and what went wrong.
EMSCRIPTEN_KEEPALIVE void lumo_fetched(double id, int status, const char* body, int bodySize, const char* error) {
    HttpResponse response{.status = status, .body = std::string(body, bodySize), .error = error};
    ended().emplace_back(static_cast<HttpTransport::Id>(id), std::move(response));
}
}

std::unique_ptr<HttpTransport> makeNetworkTransport(std::string /*caFile: the browser's own store is used*/) {
    return std::make_unique<BrowserTransport>();
}

}  // namespace lumo
