#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "drive/Harness.h"
#include "engine/platform/HttpTransport.h"
#include "support/TempDir.h"

/// Each fuzz target defines this; libFuzzer calls it, or the replay of a corpus does.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace lumo::fuzz {

/// What the input says in place of a login token and a login code. The run puts these in their place, and neither may
/// ever reach the log.
inline constexpr std::string_view kTokenMark = "$T";
inline constexpr std::string_view kCodeMark = "$C";
inline constexpr char kToken[] = "tK7vQ2mZ9xRb";
inline constexpr char kCode[] = "cD3wP8nL5rYh";

/// Ends the run, as a sanitizer does, when a property does not hold; libFuzzer then keeps the input.
void require(bool holds, const std::string& property);

/// `text` with every `mark` replaced by `by`.
std::string replaceAll(std::string text, std::string_view mark, std::string_view by);

/// The lines that hold `secret`, but for those that are one of `allowed`.
std::vector<std::string> linesHolding(const std::vector<std::string>& log, std::string_view secret,
                                      const std::vector<std::string>& allowed = {});

/// One launch, the first, in a data directory of its own.
class Run {
public:
    /// The core by itself (both scenes, no book) or the whole app.
    enum class Start { Core, App };
    /// Answers a request in the servers' place.
    using Answer = std::function<HttpResponse(const HttpRequest&)>;

    /// Leaves a file in the data directory before the launch.
    void write(const std::string& name, std::string_view content);
    /// With `servers`, the app has hosts and every request goes to `answer`; without, it answers its own.
    void launch(Start start, bool servers);
    Harness& play() { return *m_play; }

    /// The saved user data, or nothing if there is no file.
    std::optional<std::string> saved();
    bool windowOpen(std::string_view name);

    Answer answer = [](const HttpRequest&) { return HttpResponse{.status = 200, .body = R"({"code":200,"data":{}})"}; };
    /// Every request that reached the servers.
    std::vector<HttpRequest> requests;

private:
    TempDir m_data;
    std::optional<Harness> m_play;
};

}  // namespace lumo::fuzz
