#include "core/net/SMsg.h"

namespace lumo {

SMsg SMsg::parse(const std::string& body) {
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) throw std::runtime_error("the server's reply is not a JSON object");
    return {reply.value("code", 0), text(reply, "msg"), std::move(reply["data"])};
}

std::string SMsg::text(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) throw std::runtime_error(std::string("the server's reply has no record for ") + key);
    const auto value = record.find(key);
    return value == record.end() || value->is_null() ? "" : value->get<std::string>();
}

}  // namespace lumo
