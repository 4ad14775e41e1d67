// A reply from the servers, as the answer to every request and then to a login: nothing breaks, nothing is stored
// from a reply that is not a well-formed success, and the login's code and token stay out of the log.
//
// The input is the reply's body, after an optional first line with its HTTP status ("500\n"). "$T" in it stands for
// a login token.
#include <nlohmann/json.hpp>

#include "core/app/GameApp.h"
#include "core/net/HttpNor.h"
#include "core/net/HttpPlt.h"
#include "core/window/AlertWndMgr.h"
#include "fuzz/Run.h"

namespace lumo::fuzz {
namespace {

using nlohmann::json;

struct Reply {
    int status = 200;
    std::string body;
};

Reply replyOf(const std::string& input) {
    const bool hasStatus = input.size() >= 4 && input[3] == '\n' &&
                           std::all_of(input.begin(), input.begin() + 3, [](char c) { return c >= '0' && c <= '9'; });
    if (!hasStatus) return {.body = replaceAll(input, kTokenMark, kToken)};
    return {std::stoi(input.substr(0, 3)), replaceAll(input.substr(4), kTokenMark, kToken)};
}

/// The data of a successful reply, if it is one, with each of `texts` absent, null or a string. Only those are kept,
/// as a copy of a deeply nested value would overflow the stack.
std::optional<json> successData(const Reply& reply, std::initializer_list<const char*> texts) {
    const json record = json::parse(reply.body, nullptr, false);
    if (reply.status != 200 || !record.is_object()) return {};
    const auto code = record.find("code");
    const auto data = record.find("data");
    if (code == record.end() || !code->is_number_integer() || *code != 200) return {};
    if (data == record.end() || !data->is_object()) return {};
    json kept = json::object();
    for (const char* key : texts) {
        const auto value = data->find(key);
        if (value == data->end()) continue;
        if (!value->is_null() && !value->is_string()) return {};
        kept[key] = *value;
    }
    return kept;
}

/// Whether the reply's data has a number for the token's expiry.
bool expiresAsNumber(const Reply& reply) {
    const json record = json::parse(reply.body, nullptr, false);
    if (!record.is_object() || !record.contains("data") || !record.at("data").is_object()) return false;
    const json& data = record.at("data");
    return data.contains("tokenExpireTime") && data.at("tokenExpireTime").is_number();
}

std::string textOf(const json& data, const char* key) {
    const auto value = data.find(key);
    return value == data.end() || value->is_null() ? "" : value->get<std::string>();
}

/// The server's message, which the app may show and log.
std::string messageOf(const Reply& reply) {
    const json record = json::parse(reply.body, nullptr, false);
    if (!record.is_object() || !record.contains("msg") || !record["msg"].is_string()) return "";
    return record["msg"];
}

void askEverything(Run& run, const Reply& reply) {
    run.answer = [&](const HttpRequest&) { return HttpResponse{.status = reply.status, .body = reply.body}; };
    const auto before = run.saved();
    GameApp& app = *GameApp::getInstance();
    HttpNor::ins->getVersion(&app, [](const auto&) {});
    HttpNor::ins->getNotice(&app, [](const auto&) {});
    HttpPlt::ins->getProjPrivacy(&app, [](const std::string&) {});
    HttpPlt::ins->getProjDownloadInfo();
    run.play().waitForReplies();
    run.play().wait(1);

    const auto links = successData(reply, {"iosDownloadUrl", "apkDownloadUrl", "authorityDownloadUrl"});
    if (!links) return require(run.saved() == before, "a bad reply changed the user data");
    const json saved = json::parse(run.saved().value());
    for (const char* key : {"iosDownloadUrl", "apkDownloadUrl", "authorityDownloadUrl"}) {
        require(saved[key] == textOf(*links, key), std::string("the download links are not stored: ") + key);
    }
}

void logIn(Run& run, const Reply& reply) {
    Harness& play = run.play();
    AlertWndMgr::getInstance().showWnd(AlertWndMgr::LOGIN_WND);
    play.wait(0.5f);
    run.answer = [&](const HttpRequest& request) {
        if (!request.url.ends_with("/openLogin")) return HttpResponse{.status = 200, .body = R"({"code":200})"};
        return HttpResponse{.status = reply.status, .body = reply.body};
    };
    const auto before = run.saved();
    const std::size_t from = play.log.size();
    play.host(std::string("loginRepOk,") + kCode);
    play.waitForReplies();
    play.wait(1);

    // Only the reply to the login is kept out of the log, and its message is logged as the server's own words.
    const std::vector<std::string> login(play.log.begin() + static_cast<std::ptrdiff_t>(from), play.log.end());
    require(linesHolding(login, kToken, {messageOf(reply)}).empty(), "the login token is logged");
    require(linesHolding(login, kCode, {messageOf(reply)}).empty(), "the login code is logged");
    if (reply.body.find(kCode) == reply.body.npos) require(linesHolding(play.log, kCode).empty(), "the code is logged");

    auto data = successData(reply, {"token"});
    if (data && !expiresAsNumber(reply)) data.reset();
    const std::string token = data ? textOf(*data, "token") : "";
    if (!data || token.empty() || token.find_first_of("\r\n") != token.npos) {
        return require(run.saved() == before, "a bad login reply changed the user data");
    }
    require(json::parse(run.saved().value())["token"] == token, "the token of a good login is not stored");
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumo::fuzz;
    const Reply reply = replyOf(std::string(reinterpret_cast<const char*>(data), size));
    Run run;
    run.launch(Run::Start::Core, /*servers=*/true);
    askEverything(run, reply);
    lumo::AlertWndMgr::getInstance().closeAllWnd();
    logIn(run, reply);
    return 0;
}
