#pragma once

#include <string>
#include <vector>

#include "core/app/Singleton.h"

namespace lumo {

/// The bridge to the program that hosts the app. It turns the host's messages into events.
class PtgMgr : public ComponentSingleton<PtgMgr> {
public:
    void call(const std::string& methodName, const std::vector<std::string>& args = {});
    void toast(const std::string& txt) { call("toast", {txt}); }
    /// A command, and perhaps a comma and its argument.
    void onRecvAndroid(const std::string& orgMsg);

    /// The second of a message's comma-separated fields. Throws if there is none.
    static std::string argumentOf(const std::string& message);

private:
    void onStart() override;
    void onUpdate() override;
};

}  // namespace lumo
