// Messages from the host, a line each, while the login window is open and the server grants every login: nothing
// breaks, no error line but that for a bad message is logged, and the code that the host hands over never reaches the
// log, nor does the token that it is traded for.
//
// "$C" in a message stands for a login code.
#include <nlohmann/json.hpp>

#include "core/net/PtgMgr.h"
#include "core/window/AlertWndMgr.h"
#include "fuzz/Run.h"

namespace lumo::fuzz {
namespace {

constexpr std::size_t kMostMessages = 32;
constexpr char kBadMessage[] = "处理安卓消息异常：";

std::vector<std::string> messagesOf(const std::string& input) {
    std::vector<std::string> messages;
    for (std::size_t start = 0; start <= input.size() && messages.size() < kMostMessages;) {
        const std::size_t end = std::min(input.find('\n', start), input.size());
        messages.push_back(replaceAll(input.substr(start, end - start), kCodeMark, kCode));
        start = end + 1;
    }
    return messages;
}

/// A debug message's text is logged, as it is meant to be.
std::vector<std::string> debugTexts(const std::vector<std::string>& messages) {
    std::vector<std::string> texts;
    for (const std::string& message : messages) {
        if (message.starts_with("debug,")) texts.push_back("收到安卓发的消息：" + PtgMgr::argumentOf(message));
    }
    return texts;
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumo;
    using namespace lumo::fuzz;
    const std::vector<std::string> messages = messagesOf(std::string(reinterpret_cast<const char*>(data), size));
    Run run;
    run.answer = [](const HttpRequest& request) {
        if (!request.url.ends_with("/openLogin")) return HttpResponse{.status = 200, .body = R"({"code":200})"};
        const nlohmann::json reply{{"code", 200}, {"data", {{"token", kToken}, {"tokenExpireTime", 2'000'000'000}}}};
        return HttpResponse{.status = 200, .body = reply.dump()};
    };
    run.launch(Run::Start::Core, /*servers=*/true);
    Harness& play = run.play();
    AlertWndMgr::getInstance().showWnd(AlertWndMgr::LOGIN_WND);
    play.wait(0.5f);
    for (const std::string& message : messages) play.host(message);
    play.waitForReplies();
    play.wait(1);

    for (const std::string& error : play.errors) require(error.starts_with(kBadMessage), "an error line: " + error);
    const std::vector<std::string> allowed = debugTexts(messages);
    require(linesHolding(play.log, kCode, allowed).empty(), "the login code is logged");
    require(linesHolding(play.log, kToken, allowed).empty(), "the login token is logged");
    if (const auto saved = run.saved()) {
        const std::string token = nlohmann::json::parse(*saved).value("token", "");
        require(token.empty() || token == kToken, "a token that the server did not give is stored");
    }
    return 0;
}
