/*
 * Carries HTTP requests over curl's multi interface, on the caller's thread and without waiting.
 * `start` sets up a `Transfer` and hands it to the multi handle, but data moves only while `poll`
 * runs, so `poll` must be called again and again. Replies gather in their `Transfer` until curl
 * reports the end; `poll` then turns each into a response and drops the transfer.
 */
#include "engine/platform/HttpTransport.h"

#include <curl/curl.h>

#include <algorithm>

#include "engine/base/Ranges.h"

namespace lumo {
namespace {

constexpr long kMaxRedirects = 5;

/// One request in flight.
class Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, const std::string& caFile) : m_multi(multi) {
        for (const auto& [name, value] : request.headers) {
            // "name;" is how curl is told to send an empty value.
            m_headers = curl_slist_append(m_headers, (value.empty() ? name + ";" : name + ": " + value).c_str());
        }
        set(CURLOPT_URL, request.url.c_str());
        set(CURLOPT_HTTPHEADER, m_headers);
        set(CURLOPT_PROTOCOLS_STR, "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        set(CURLOPT_FOLLOWLOCATION, request.headers.empty() ? 1L : 0L);
        set(CURLOPT_MAXREDIRS, kMaxRedirects);
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        set(CURLOPT_WRITEFUNCTION, &Transfer::receive);
        set(CURLOPT_WRITEDATA, this);
        if (!caFile.empty()) set(CURLOPT_CAINFO, caFile.c_str());
        // The size is set first, because curl copies that many bytes; without it the copy would
        // stop at a zero byte in the body.
        if (request.method == HttpRequest::Method::Post) {
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body.size()));
            set(CURLOPT_COPYPOSTFIELDS, request.body.c_str());
        }
        curl_multi_add_handle(m_multi, m_easy);
    }

    ~Transfer() {
        // curl wants a handle out of the multi before it is cleaned up. The header list goes last,
        // since curl uses it without copying it.
        curl_multi_remove_handle(m_multi, m_easy);
        curl_easy_cleanup(m_easy);
        curl_slist_free_all(m_headers);
    }

    // curl holds `this` for `receive`, so a transfer must stay where it was built.
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    CURL* handle() const { return m_easy; }

    // Call it once, as it moves the body out. A write error is what curl makes of `receive`
    // refusing data.
    HttpResponse finish(CURLcode result) {
        if (result == CURLE_WRITE_ERROR) return {.error = "the reply is too large"};
        if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(m_easy, CURLINFO_RESPONSE_CODE, &status);
        return {.status = static_cast<int>(status), .body = std::move(m_body)};
    }

private:
    template <class T>
    void set(CURLoption option, T value) {
        curl_easy_setopt(m_easy, option, value);
    }

    static std::size_t receive(char* data, std::size_t, std::size_t size, void* self) {
        std::string& body = static_cast<Transfer*>(self)->m_body;
        // Taking fewer bytes than offered makes curl abort the transfer. A reply of exactly the
        // limit still passes.
        if (body.size() + size > HttpTransport::kMaxReplyBytes) return 0;
        body.append(data, size);
        return size;
    }

    CURLM* m_multi;
    CURL* m_easy = curl_easy_init();
    curl_slist* m_headers = nullptr;
    std::string m_body;
};

class CurlTransport : public HttpTransport {
public:
    explicit CurlTransport(std::string caFile) : m_caFile(std::move(caFile)) {}

    void start(Id id, const HttpRequest& request) override {
        if (!m_multi) m_multi.reset(curl_multi_init());
        // Builds the transfer inside the map, whose entries never move. If the id is still in
        // flight, the new request is dropped.
        m_transfers.try_emplace(id, m_multi.get(), request, m_caFile);
    }

    // Breaks the request off, and `poll` will not report it. An unknown id does nothing.
    void cancel(Id id) override { m_transfers.erase(id); }

    std::vector<std::pair<Id, HttpResponse>> poll() override {
        std::vector<std::pair<Id, HttpResponse>> ended;
        if (m_transfers.empty()) return ended;
        int unused = 0;
        curl_multi_perform(m_multi.get(), &unused);
        while (const CURLMsg* message = curl_multi_info_read(m_multi.get(), &unused)) {
            const auto transfer = ranges::find(m_transfers, message->easy_handle,
                                               [](const auto& entry) { return entry.second.handle(); });
            ended.emplace_back(transfer->first, transfer->second.finish(message->data.result));
            // Erasing takes the handle out of the multi, after which `message` is no longer valid;
            // its result is read before.
            m_transfers.erase(transfer);
        }
        return ended;
    }

private:
    std::string m_caFile;
    // Declared before the transfers, so that it outlives them: each takes itself out of the multi
    // when destroyed.
    std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> m_multi{nullptr, curl_multi_cleanup};
    std::map<Id, Transfer> m_transfers;
};

}  // namespace

std::unique_ptr<HttpTransport> makeNetworkTransport(std::string caFile) {
    return std::make_unique<CurlTransport>(std::move(caFile));
}

}  // namespace lumo
