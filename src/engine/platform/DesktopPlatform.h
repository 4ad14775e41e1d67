#pragma once

#include <memory>

#include "engine/platform/Platform.h"

namespace lumo {

/// The real machine, with one window.
class DesktopPlatform : public Platform {
public:
    /// Opens the window. Throws `PlatformError`.
    DesktopPlatform();
    ~DesktopPlatform() override;

    /// Shows the frame that was drawn.
    void present();

    std::uint64_t seed() const override;
    Clock& clock() override;
    Storage& storage() override;
    HttpTransport& http() override;
    AudioDevice& audio() override;
    Display& display() override;
    Gpu& gpu() override;
    Host& host() override;
    System& system() override;

private:
    struct Devices;
    std::unique_ptr<Devices> m_devices;
};

}  // namespace lumo
