#pragma once

#include <filesystem>
#include <memory>

#include "engine/pack/Pack.h"
#include "engine/platform/Platform.h"

namespace lumo {

/// A page of a web browser: the canvas "#canvas", the data folder that the page keeps in IndexedDB, and the page's
/// own input field for the keyboard and its input method (see web/index.html).
class BrowserPlatform : public Platform {
public:
    /// Where the page has mounted the folder that it keeps in IndexedDB.
    static constexpr const char* kDataDirectory = "/data";

    /// Throws `PlatformError`.
    BrowserPlatform();
    ~BrowserPlatform() override;

    /// The browser shows the frame that was drawn when the frame's call returns; the page counts them.
    void present();
    /// Takes the canvas away once the app has quit; the page stays, empty.
    void leave();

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

/// The pack, of which the page has put the first part, with the index, in place, and fetches the others while the app
/// runs, in the order that the list of parts (the bake's) gives, or sooner where the app hurries them. Throws
/// `PackError`.
Pack arrivingPack(const std::filesystem::path& partsFile);

/// Waits until what the data folder holds has reached IndexedDB; false if it could not. On the page's own thread it
/// only starts that, since the browser answers there only once the call has returned.
bool storeInBrowser();

}  // namespace lumo
