#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/base/Ref.h"
#include "engine/platform/HttpTransport.h"

namespace lumo {

/// Requests over http and https. A completion runs in a later `update`, and never once its owner is gone.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    /// Answers in the network's place; to answer nothing is a reply that never comes.
    using Responder = std::function<std::optional<HttpResponse>(const HttpRequest&)>;

    explicit Http(HttpTransport& transport) : m_transport(transport) {}
    ~Http();

    void get(Owner owner, std::string url, HttpHeaders headers, Completion completion);
    void post(Owner owner, std::string url, HttpHeaders headers, std::string body, Completion completion);
    /// While one is set, nothing leaves the machine.
    void setResponder(Responder responder) { m_responder = std::move(responder); }
    /// How many requests are still waiting for their reply.
    std::size_t pending() const { return m_pending.size(); }
    void update();

private:
    struct Pending {
        Owner owner;
        Completion completion;
    };
    void send(Owner owner, const HttpRequest& request, Completion completion);

    HttpTransport& m_transport;
    Responder m_responder;
    HttpTransport::Id m_lastId = 0;
    std::map<HttpTransport::Id, Pending> m_pending;
    std::vector<std::pair<HttpTransport::Id, HttpResponse>> m_answered;
};

}  // namespace lumo
