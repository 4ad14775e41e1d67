#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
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

/// The runs of a pack's file that arrive one after another while the app runs, as in a browser, each checked and put in
/// place whole: which have come, how much of those on their way, and which others each needs. The bake lays the
/// entries of one place of the book (a topic, a picture book) together, and writes the list of runs beside the pack.
/// Thread-safe.
class PackParts {
public:
    struct Part {
        std::string name;
        /// Of the file.
        std::size_t begin = 0;
        std::size_t end = 0;
        /// Other parts that entries of this one name.
        std::vector<int> needs;
    };

    /// The list as the bake writes it. Throws `PackError`.
    static std::vector<Part> read(std::string_view json);
    static std::string write(const std::vector<Part>& parts);

    /// The first part, which holds the index, is taken as here.
    explicit PackParts(std::vector<Part> parts);

    const std::vector<Part>& all() const { return m_parts; }
    /// The part that holds this byte of the file; -1 beyond them.
    int at(std::size_t offset) const;
    bool here(int part) const;
    /// Of these parts and of all that they need in turn, those that have not come.
    std::vector<int> missing(std::vector<int> parts) const;
    /// Of these parts' bytes, the fraction that has come or is on its way in.
    float progress(const std::vector<int>& parts) const;
    /// Asks for these before the others.
    void hurry(const std::vector<int>& parts) const;

    /// For the platform that fetches them: bytes of a part have come so far; all of them are checked and in place.
    void receiving(int part, std::size_t bytes);
    void arrived(int part);
    /// Told of the parts that `hurry` asks for.
    void onHurry(std::function<void(const std::vector<int>&)> hurried);

private:
    struct Coming {
        std::atomic<std::size_t> received = 0;
        std::atomic<bool> here = false;
    };

    std::vector<Part> m_parts;
    std::unique_ptr<Coming[]> m_coming;
    mutable std::mutex m_mutex;
    std::function<void(const std::vector<int>&)> m_hurried;
};

/// The baked assets: one mapped file, in which a kind and a key give a JSON description (meta) and bytes (blob). The
/// metas are read from the file, not the mapping, as the system maps a file's pages in large runs once one is touched.
/// In a browser the file is held in memory instead, and arrives there in parts: an entry whose part has not come reads
/// as absent.
class Pack {
public:
    /// Checks the whole file against its checksum. Throws `PackError`. `recordsAsked` keeps what `asked` returns.
    explicit Pack(const std::filesystem::path& file, bool recordsAsked = false);
    /// The whole file's room in memory, into which its parts arrive; the first, with the index, is in place. Each part
    /// is checked as it comes, not here. Throws `PackError`.
    Pack(std::span<const std::uint8_t> memory, std::shared_ptr<PackParts> parts, bool recordsAsked = false);

    bool has(AssetKind kind, std::string_view key) const;
    /// Parsed on each call; null if there is no such entry, or it has not arrived.
    nlohmann::json meta(AssetKind kind, std::string_view key) const;
    /// Valid as long as the pack; empty if there is no such entry, or it has not arrived.
    Bytes blob(AssetKind kind, std::string_view key) const;
    /// Null where the pack is one file, all of it here.
    const PackParts* parts() const { return m_parts.get(); }
    /// The parts that hold the entry's bytes; none where the pack is one file or it has no such entry.
    std::vector<int> partsOf(AssetKind kind, std::string_view key) const;
    /// Whether the entry's bytes are here, or it has none.
    bool arrived(AssetKind kind, std::string_view key) const;
    /// In ascending order.
    std::vector<std::string> keys(AssetKind kind) const;
    /// Where the pack records them, every kind and key that `has`, `meta` or `blob` was asked for, found or not, so
    /// that a test run can tell which baked keys the app uses; the app itself has no need of them.
    std::set<std::pair<AssetKind, std::string>> asked() const;
    /// Where the pack records what is asked for and arrives in parts: the entries whose meta or blob was read before
    /// they had arrived, which read as absent.
    std::set<std::pair<AssetKind, std::string>> readBeforeArrival() const;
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
        std::set<std::pair<AssetKind, std::string>, Less> early;
    };
    /// The entry, if it has arrived; one that has not is recorded where the pack records what is asked for.
    const Entry* arrivedEntry(AssetKind kind, std::string_view key) const;
    const Entry* find(AssetKind kind, std::string_view key) const;
    /// The index's entries, from the mapping or the memory that holds the file.
    void readIndex(Bytes file, const PackError& damaged);
    bool arrived(const Entry& entry) const;
    const std::uint8_t* start() const;

    std::shared_ptr<void> m_mapping;
    /// Null where the pack is in memory.
    std::shared_ptr<const int> m_file;
    Bytes m_memory;
    std::shared_ptr<PackParts> m_parts;
    /// Null unless it records them.
    std::shared_ptr<Asked> m_asked;
    std::map<std::pair<AssetKind, std::string_view>, Entry> m_entries;
};

/// Collects entries and writes a pack. Equal blobs of one part are stored once. Not thread-safe.
class PackWriter {
public:
    /// A run of the file: [begin, end).
    using Run = std::pair<std::size_t, std::size_t>;
    /// An entry's part; the parts lie in the file in the order of their numbers.
    using PartOf = std::function<std::size_t(AssetKind kind, const std::string& key)>;

    /// False, and nothing is added, if the kind already has this key.
    bool add(AssetKind kind, const std::string& key, const nlohmann::json& meta, Bytes blob = {});
    /// Replaces the file in one step, so that a running app keeps its old pack. Lays the metas and blobs of each part
    /// together, after the index; returns where each part lies, the first from the file's start, with the index.
    /// Throws `PackError`.
    std::vector<Run> write(const std::filesystem::path& file, const PartOf& partOf = {}) const;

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
