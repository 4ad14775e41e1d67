#pragma once

#include "core/net/HttpServ.h"

namespace lumo {

struct SVersionMsg {
    std::string version;
};

struct noticeMsg {
    std::string version;
    /// The address of the notice's picture.
    std::string img;
};

/// The client of the app API. When a request fails, or its reply cannot be read, that is logged and the callback gets
/// nothing.
class HttpNor : public HttpServ {
public:
    static inline Ref<HttpNor> ins;

    void getVersion(Owner owner, std::function<void(std::optional<SVersionMsg>)> callback);
    void getNotice(Owner owner, std::function<void(std::optional<noticeMsg>)> callback);

private:
    void onAwake() override;
};

}  // namespace lumo
