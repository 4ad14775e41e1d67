/*
 * Builds the requests of the server clients and hands them to the engine's HTTP service. A
 * subclass calls init before its first request, which sets the address and the common headers. Get
 * reports a failure to its callback as an empty optional, whereas Post just logs it.
 */
#include "core/net/HttpServ.h"

#include <nlohmann/json.hpp>

#include "core/app/GlobalCfg.h"
#include "engine/Services.h"
#include "engine/base/Log.h"

namespace lumo {

void HttpServ::init(std::string url) {
    // Method names are appended without a separator, so the address must end with a slash.
    baseUrl = std::move(url);
    addHeader("Content-Type", "application/json");
    addHeader("sKey", GlobalCfg::getInstance().ACCESS_KEY);
}

void HttpServ::addHeader(const std::string& key, const std::string& value) {
    // Erased before the check, so that a refused value does not leave the old one, such as an
    // earlier token, in use.
    requestHeader.erase(key);
    if (value.find_first_of("\r\n") != value.npos) return Log::error("refused a line break in the header " + key);
    requestHeader[key] = value;
}

void HttpServ::Get(Owner owner, const std::string& methodName, GetCallback callback) {
    const auto onReply = [callback](const HttpResponse& response) {
        if (response.ok()) return callback(response.body);
        Log::error(response.error + "\n" + response.body);
        callback(std::nullopt);
    };
    Engine::get().services().http.get(owner, baseUrl + methodName, requestHeader, onReply);
}

void HttpServ::Post(Owner owner, const std::string& methodName, const nlohmann::ordered_json& body,
                    PostCallback callback, bool secret) {
    const std::string url = baseUrl + methodName;
    // Bytes that are not valid UTF-8 are replaced; by default `dump` would throw on them.
    const std::string text = body.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Log::info("url:" + url + (secret ? "" : " postData:" + text));
    const auto onReply = [url, callback, secret](const HttpResponse& response) {
        if (!response.ok()) {
            // The server's own text is preferred; the transport error stands in when that is empty
            // or secret.
            Log::error("post error: " + url + "\n" +
                       (secret || response.body.empty() ? response.error : response.body));
        } else if (callback) {
            callback(response.body);
        }
    };
    Engine::get().services().http.post(owner, url, requestHeader, text, onReply);
}

}  // namespace lumo
