// The user-data file, whatever it holds: the app starts, a file that it cannot read is kept aside as it was, and what
// it saves it can read again.
#include <nlohmann/json.hpp>

#include "core/data/DataManager.h"
#include "fuzz/Run.h"

namespace lumo::fuzz {
namespace {

constexpr char kKeptAside[] = "the user data cannot be read and is kept aside";

bool readable(const std::string& text) {
    try {
        UserData::fromJson(text);
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace
}  // namespace lumo::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumo;
    using namespace lumo::fuzz;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool damaged = !readable(text);

    Run run;
    run.write(DataManager::kFileName, text);
    run.launch(Run::Start::App, /*servers=*/false);
    Harness& play = run.play();
    // The cover asks for consent after its opening.
    if (play.waitUntil([&] { return run.windowOpen("ServiceWnd"); }, 5)) play.tap("btnOk");
    play.wait(10);
    require(play.waitUntil([&] { return play.inputOn(); }, 30), "input comes on");
    require(!play.targets().empty(), "something can be touched");

    for (const std::string& error : play.errors) require(error == kKeptAside, "an error line: " + error);
    require(play.errors.empty() != damaged, damaged ? "a damaged file is not reported" : "a good file is refused");
    const Storage& storage = play.platform().storage();
    if (damaged) {
        require(storage.read(std::string(DataManager::kFileName) + ".damaged") == text, "the damaged file is kept");
    }
    if (const auto saved = run.saved()) require(readable(*saved), "the app cannot read what it saved");
    return 0;
}
