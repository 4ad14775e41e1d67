#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lumo {

using HttpHeaders = std::map<std::string, std::string>;

struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    /// A request with headers follows no redirect, which could hand them to another host.
    HttpHeaders headers;
    std::string body;
};

struct HttpResponse {
    /// 0 if no reply came.
    int status = 0;
    std::string body;
    /// What went wrong: on the network, or a status that is no success. Empty on success.
    std::string error;

    bool ok() const { return error.empty(); }
};

/// Carries requests without ever blocking.
class HttpTransport {
public:
    using Id = std::uint64_t;
    static constexpr std::size_t kMaxReplyBytes = 16 << 20;

    virtual ~HttpTransport() = default;
    virtual void start(Id id, const HttpRequest& request) = 0;
    virtual void cancel(Id id) = 0;
    /// The requests that have ended since the last call.
    virtual std::vector<std::pair<Id, HttpResponse>> poll() = 0;
};

/// The real network. Certificates are verified against `caFile`, or the system's store if it is empty.
std::unique_ptr<HttpTransport> makeNetworkTransport(std::string caFile = {});

/// Whether this is an http or https address without spaces or control characters.
bool isWebUrl(std::string_view url);

}  // namespace lumo
