/*
 * Files each request's owner and completion under a new id and runs the completion when a reply
 * with that id is handled. Refusals and the responder's answers queue in m_answered, while the
 * transport's replies are polled; update delivers them all in one loop, so a completion does not
 * run inside send.
 */
#include "engine/net/Http.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr int kFirstUnsuccessfulStatus = 300;

bool breaksLine(const std::string& text) {
    // The length is given so that the null character counts as one of the three.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos;
}

/// Why the request must not be sent; empty if it may.
std::string objectionTo(const HttpRequest& request) {
    if (!isWebUrl(request.url)) return "not an http or https address";
    for (const auto& [name, value] : request.headers) {
        if (breaksLine(name) || breaksLine(value)) return "a header holds a line break";
    }
    return {};
}

}  // namespace

Http::~Http() {
    for (const auto& [id, pending] : m_pending) m_transport.cancel(id);
}

void Http::get(Owner owner, std::string url, HttpHeaders headers, Completion completion) {
    send(owner, {HttpRequest::Method::Get, std::move(url), std::move(headers), {}}, std::move(completion));
}

void Http::post(Owner owner, std::string url, HttpHeaders headers, std::string body, Completion completion) {
    send(owner, {HttpRequest::Method::Post, std::move(url), std::move(headers), std::move(body)},
         std::move(completion));
}

void Http::send(Owner owner, const HttpRequest& request, Completion completion) {
    const HttpTransport::Id id = ++m_lastId;
    m_pending[id] = {owner, std::move(completion)};
    if (std::string objection = objectionTo(request); !objection.empty()) {
        m_answered.emplace_back(id, HttpResponse{.error = std::move(objection)});
    } else if (!m_responder) {
        m_transport.start(id, request);
    } else if (auto response = m_responder(request)) {
        // Without an answer the request stays pending until its owner is gone.
        m_answered.emplace_back(id, std::move(*response));
    }
}

void Http::update() {
    std::erase_if(m_pending, [&](const auto& entry) {
        if (!entry.second.owner) m_transport.cancel(entry.first);
        return !entry.second.owner;
    });

    // Taken out first: a completion may send a request that is answered at once, and that answer
    // then waits for the next update instead of growing the list under this loop.
    auto answered = std::exchange(m_answered, {});
    ranges::move(m_transport.poll(), std::back_inserter(answered));
    // clang 14 cannot capture a structured binding, so the reply is named for the lambda below.
    for (auto& [id, reply] : answered) {
        HttpResponse& response = reply;
        // Removed before the completion runs, so a second reply with this id finds nothing.
        const auto pending = m_pending.extract(id);
        if (!pending || !pending.mapped().owner || !pending.mapped().completion) continue;
        // 299 passes, 404 becomes "HTTP status 404"; a reply that is not ok() is left as it came.
        if (response.ok() && response.status >= kFirstUnsuccessfulStatus) {
            response.error = "HTTP status " + std::to_string(response.status);
        }
        guarded([&] { pending.mapped().completion(response); });
    }
}

}  // namespace lumo
