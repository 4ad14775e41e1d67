// The privacy text, whatever HTML the server sends, shown in the letters' web view: nothing breaks, the
// page is laid out and painted, and nothing that it refers to is loaded or opened.
#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "core/window/AlertWndMgr.h"
#include "engine/draw/Graphics.h"
#include "engine/draw/Picture.h"
#include "fuzz/Run.h"

namespace lumo::fuzz {
namespace {

std::size_t filesIn(const std::filesystem::path& folder) {
    return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumo;
    using namespace lumo::fuzz;
    using Json = nlohmann::json;
    const std::string html(reinterpret_cast<const char*>(data), size);
    Run run;
    // A JSON reply carries UTF-8 only.
    const std::string reply =
        Json{{"code", 200}, {"data", {{"html", html}}}}.dump(-1, ' ', false, Json::error_handler_t::replace);
    run.answer = [&](const HttpRequest&) { return HttpResponse{.status = 200, .body = reply}; };
    run.launch(Run::Start::Core, /*servers=*/true);
    Harness& play = run.play();
    const auto folder = play.platform().storage().directory();
    const std::size_t files = filesIn(folder);

    AlertWndMgr::getInstance().showWnd(AlertWndMgr::COMMEN_WND);
    play.waitForReplies();
    const std::size_t requests = run.requests.size();
    play.tap("btnAgreePrivacy");
    play.waitForReplies();
    play.wait(1);

    const ObjectRef content = AlertWndMgr::getInstance().getWndObjByName(AlertWndMgr::COMMEN_WND)->findDeep("content");
    require(content && std::isfinite(content->size.y) && content->size.y >= 0, "the page has a height");
    for (const ObjectRef& strip : content->children()) {
        // Painting a strip for the hit test needs no GL.
        const PictureRef picture = strip->component<Image>()->picture;
        for (const float y : {0.1f, 0.5f, 0.9f}) picture->alphaAt({0.5f, y});
    }
    play.tap("webView/close");
    play.wait(1);

    require(play.errors.empty(), "an error line: " + (play.errors.empty() ? "" : play.errors.front()));
    require(run.requests.size() == requests + 1, "the page made a request");
    require(play.platform().system().openedUrls.empty(), "the page opened an address");
    require(filesIn(folder) == files, "the page wrote a file");
    return 0;
}
