#pragma once

#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/platform/HttpTransport.h"
#include "engine/scene/Component.h"

namespace lumo {

namespace RetStateDef {
inline constexpr int HTTP_STATE_CODE_OK = 200;
inline constexpr int HTTP_STATE_CODE_TOKEN_ERROR = 202;
}  // namespace RetStateDef

/// The base of both server clients: an address, and the headers that every request carries. There are no retries.
class HttpServ : public Component {
public:
    using GetCallback = std::function<void(const std::optional<std::string>& body)>;
    using PostCallback = std::function<void(const std::string& body)>;

    /// A value with a line break is refused, and the header is then absent.
    void addHeader(const std::string& key, const std::string& value);

    /// A failure is logged and calls back with nothing.
    void Get(Owner owner, const std::string& methodName, GetCallback callback);
    /// A failure is logged and does not call back. A `secret` body, and the reply to it, stay out of the log.
    void Post(Owner owner, const std::string& methodName, const nlohmann::ordered_json& body,
              PostCallback callback = {}, bool secret = false);

protected:
    void init(std::string url);

    HttpHeaders requestHeader;

private:
    std::string baseUrl;
};

}  // namespace lumo
