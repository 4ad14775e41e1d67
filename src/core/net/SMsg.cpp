/*
 * Turns the body of a server reply into an `SMsg`, reading the code, the message and the payload
 * in turn. `codeOf` guards the one conversion that the JSON library would make without a range
 * check, and `text` serves both the envelope and the records inside `data`.
 */
#include "core/net/SMsg.h"

#include <cstdint>
#include <utility>

namespace lumo {
namespace {

/// A missing code is 0. The parser would turn a fraction into an int by a cast, which is undefined beyond its range.
int codeOf(const nlohmann::json& reply) {
    const auto code = reply.find("code");
    if (code == reply.end()) return 0;
    bool fits = false;
    if (code->is_number_unsigned()) {
        // An integer without a minus sign is stored as unsigned, a negative one as signed, so each
        // needs its own range check: 3000000000 is beyond an `int` and is refused.
        fits = std::in_range<int>(code->get<std::uint64_t>());
    } else if (code->is_number_integer()) {
        fits = std::in_range<int>(code->get<std::int64_t>());
    } else if (!code->is_number_float()) {
        // A string or null throws here, in the library's words.
        return code->get<int>();
    }
    // A float never sets `fits`, so even 200.0 ends here.
    if (!fits) throw std::runtime_error("the server's reply has a code that is not a whole number");
    return code->get<int>();
}

}  // namespace

SMsg SMsg::parse(const std::string& body) {
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    // With exceptions switched off, malformed text gives a discarded value, which is no object
    // either, so this check covers both cases.
    if (!reply.is_object()) throw std::runtime_error("the server's reply is not a JSON object");
    // Braces evaluate from left to right, so the payload is moved out after the other fields are
    // read. `[]` inserts a null if "data" is absent, which therefore does not throw.
    return {codeOf(reply), text(reply, "msg"), std::move(reply["data"])};
}

std::string SMsg::text(const nlohmann::json& record, const char* key) {
    if (!record.is_object()) throw std::runtime_error(std::string("the server's reply has no record for ") + key);
    const auto value = record.find(key);
    return value == record.end() || value->is_null() ? "" : value->get<std::string>();
}

}  // namespace lumo
