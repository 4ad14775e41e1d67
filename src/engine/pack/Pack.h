#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace lumo {

using Bytes = std::span<const std::uint8_t>;

/// What an entry of the pack holds.
enum class AssetKind : std::uint8_t {
    /// Meta {"rect": [minX, minY, maxX, maxY]} in design pixels about its origin, y up. Blob: WebP of that rect.
    Picture,
    /// Meta {"seconds": s}, and for a mix {"parts": [key, ...]}, the sounds it was made of. Blob: Ogg Opus.
    Sound,
    Layout,
    Skeleton,
    Animator,
    /// Meta {"loop": bool, "optional": bool, "variants": [{"when": {"index": 2}, "sound": key}, ...]}.
    AudioEvent,
    /// A blob only, such as the font "font/main".
    File,
};

/// The pack is missing or damaged, or cannot be written.
struct PackError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// The baked assets: one mapped file, in which a kind and a key give a JSON description (meta) and bytes (blob). The
/// metas are read from the file, not the mapping, as the system maps a file's pages in large runs once one is touched.
class Pack {
public:
    /// Checks the whole file against its checksum. Throws `PackError`. `recordsAsked` keeps what `asked` returns.
    explicit Pack(const std::filesystem::path& file, bool recordsAsked = false);

    bool has(AssetKind kind, std::string_view key) const;
    /// Parsed on each call; null if there is no such entry.
    nlohmann::json meta(AssetKind kind, std::string_view key) const;
    /// Valid as long as the pack; empty if there is no such entry.
    Bytes blob(AssetKind kind, std::string_view key) const;
    /// In ascending order.
    std::vector<std::string> keys(AssetKind kind) const;
    /// Where the pack records them, every kind and key that `has`, `meta` or `blob` was asked for, found or not, so
    /// that a test run can tell which baked keys the app uses; the app itself has no need of them.
    std::set<std::pair<AssetKind, std::string>> asked() const;
    /// A copy of bytes of the pack, read from its file rather than its mapping: what is only read now and then, such
    /// as a picture that is decoded, then leaves none of the pack resident.
    std::vector<std::uint8_t> copy(Bytes bytes) const;
    /// The same into `into`, which is as long as `bytes`.
    void copy(Bytes bytes, std::span<std::uint8_t> into) const;

private:
    struct Entry {
        Bytes meta;
        Bytes blob;
    };
    struct Asked {
        struct Less {
            using is_transparent = void;
            template <typename A, typename B>
            bool operator()(const A& a, const B& b) const {
                return std::pair<AssetKind, std::string_view>(a) < std::pair<AssetKind, std::string_view>(b);
            }
        };
        std::mutex mutex;
        std::set<std::pair<AssetKind, std::string>, Less> keys;
    };
    const Entry* find(AssetKind kind, std::string_view key) const;

    std::shared_ptr<void> m_mapping;
    std::shared_ptr<const int> m_file;
    /// Null unless it records them.
    std::shared_ptr<Asked> m_asked;
    std::map<std::pair<AssetKind, std::string_view>, Entry> m_entries;
};

/// Collects entries and writes a pack. Equal blobs are stored once. Not thread-safe.
class PackWriter {
public:
    /// False, and nothing is added, if the kind already has this key.
    bool add(AssetKind kind, const std::string& key, const nlohmann::json& meta, Bytes blob = {});
    /// Replaces the file in one step, so that a running app keeps its old pack. Throws `PackError`.
    void write(const std::filesystem::path& file) const;

private:
    struct Entry {
        const std::string* meta;
        const std::string* blob;
    };
    const std::string* share(Bytes bytes);

    std::unordered_map<std::string_view, std::unique_ptr<std::string>> m_chunks;
    std::map<std::pair<AssetKind, std::string>, Entry> m_entries;
};

}  // namespace lumo
