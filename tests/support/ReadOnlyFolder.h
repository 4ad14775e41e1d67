#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace lumo {

/// A folder that takes no new, renamed or removed files while this object lives, on this thread: also for root, whose
/// power to pass over permissions this thread puts by for that time.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder)
        : m_folder(std::move(folder)), m_permissions(std::filesystem::status(m_folder).permissions()) {
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        if (capabilities(SYS_capget) && (m_held[0].effective & kOverride)) {
            m_held[0].effective &= ~kOverride;
            if (!capabilities(SYS_capset)) throw std::runtime_error("cannot put the capabilities by");
            m_held[0].effective |= kOverride;
            m_restore = true;
        }
    }
    ~ReadOnlyFolder() {
        if (m_restore) capabilities(SYS_capset);
        std::filesystem::permissions(m_folder, m_permissions);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    static constexpr __u32 kOverride = 1u << CAP_DAC_OVERRIDE;

    bool capabilities(long call) {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        return ::syscall(call, &header, m_held) == 0;
    }

    std::filesystem::path m_folder;
    std::filesystem::perms m_permissions;
    __user_cap_data_struct m_held[_LINUX_CAPABILITY_U32S_3]{};
    bool m_restore = false;
};

}  // namespace lumo
