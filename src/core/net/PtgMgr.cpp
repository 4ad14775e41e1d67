/*
 * Connects the app with its host platform in both directions. Calls go out by method name with
 * text arguments. Messages from the host are fetched on each update, split at the commas and sent
 * on as events on the bus. Failures in either direction are logged and go no further, so one bad
 * message does not hold up the next.
 */
#include "core/net/PtgMgr.h"

#include "core/app/GlobalCfg.h"
#include "core/event/EventMgr.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

namespace lumo {
namespace {

constexpr char RECV_ANDROID_METHOD[] = "onRecvAndroid";

// Pairs the event with its printable name for the log.
struct HostEvent {
    EUIEvent id;
    const char* name;
};

HostEvent eventOf(const std::string& command) {
    if (command == "loginRepOk") return {EUIEvent::ON_GET_WX_LOGIN_CODE_OK, "ON_GET_WX_LOGIN_CODE_OK"};
    if (command == "loginRepError") return {EUIEvent::ON_GET_WX_LOGIN_CODE_ERROR, "ON_GET_WX_LOGIN_CODE_ERROR"};
    if (command == "shareRep") return {EUIEvent::ON_GET_WX_SHARE_REP, "ON_GET_WX_SHARE_REP"};
    // Not the command's own words: a host that leaves out the comma runs the login code into it.
    throw std::runtime_error("unknown command of " + std::to_string(command.size()) + " bytes");
}

Host& host() {
    return Engine::get().platform().host();
}

}  // namespace

void PtgMgr::onStart() {
    call("init", {GlobalCfg::getInstance().WX_APP_ID, "", object()->name, RECV_ANDROID_METHOD});
}

void PtgMgr::onUpdate() {
    for (const std::string& message : host().takeMessages()) onRecvAndroid(message);
}

void PtgMgr::call(const std::string& methodName, const std::vector<std::string>& args) {
    Log::info("qvtest ptg call method=" + methodName);
    try {
        // A failure is caught here, so the caller does not learn of it.
        host().call(methodName, args);
    } catch (const std::exception& failure) {
        Log::error(std::string("android call error:") + failure.what());
    }
}

// Takes the text between the first comma and the second, or the end: "loginRepOk,abc,x" gives
// "abc".
std::string PtgMgr::argumentOf(const std::string& message) {
    const size_t comma = message.find(',');
    if (comma == message.npos) throw std::runtime_error("no argument after the command");
    const std::string rest = message.substr(comma + 1);
    return rest.substr(0, rest.find(','));
}

void PtgMgr::onRecvAndroid(const std::string& orgMsg) {
    try {
        // Without a comma, `find` returns npos and the whole message is the command.
        const std::string command = orgMsg.substr(0, orgMsg.find(','));
        if (command == "debug") return Log::info("收到安卓发的消息：" + argumentOf(orgMsg));
        const HostEvent event = eventOf(command);
        // The two are equal just when there is no comma, and a login without a code is of no use
        // to the listeners.
        if (event.id == EUIEvent::ON_GET_WX_LOGIN_CODE_OK && command == orgMsg) throw std::runtime_error("no code");
        // Names the event but not the message, which may contain the login code.
        Log::info(std::string("qvtest 1 sendEvent：") + event.name);
        // Listeners get the whole message, command included, and can take the argument out with
        // argumentOf.
        EventMgr::getInstance().sendEvent(event.id, {orgMsg});
    } catch (const std::exception& failure) {
        Log::error(std::string("处理安卓消息异常：") + failure.what());
    }
}

}  // namespace lumo
