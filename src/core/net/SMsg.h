#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lumo {

/// The envelope of every server reply. Whatever does not have the expected shape throws, in words that never quote the
/// reply, which may hold a token.
struct SMsg {
    static SMsg parse(const std::string& body);
    /// A text of a record. One that is absent or null is empty.
    static std::string text(const nlohmann::json& record, const char* key);

    int code = 0;
    std::string msg;
    nlohmann::json data;
};

}  // namespace lumo
