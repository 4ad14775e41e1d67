#include "engine/pack/Pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

namespace lumo {
namespace {

// The file is a header and a body. The body is one record per entry, then the bytes that the records point at.
constexpr std::array<char, 8> kMagic{'L', 'U', 'M', 'O', 'P', 'K', '0', '1'};

struct Header {
    std::array<char, 8> magic;
    std::uint32_t entryCount;
    /// Of the body, started from the entry count so as to cover that too.
    std::uint32_t checksum;
};

struct Slice {
    std::uint32_t offset;
    std::uint32_t size;
};

struct Record {
    std::uint32_t kind;
    Slice key, meta, blob;
};

std::string_view asText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

std::uint32_t checksum(std::string_view text, std::uint32_t start) {
    return crc32_z(start, reinterpret_cast<const Bytef*>(text.data()), text.size());
}

/// Reads the file rather than its mapping, so that checking leaves none of it resident.
std::uint32_t checksumOfBody(const std::filesystem::path& file, std::uint32_t sum) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(sizeof(Header));
    std::string buffer(1 << 16, '\0');
    while (in.read(buffer.data(), std::ssize(buffer)).gcount() > 0) {
        sum = checksum({buffer.data(), static_cast<std::size_t>(in.gcount())}, sum);
    }
    return sum;
}

}  // namespace

Pack::Pack(const std::filesystem::path& file, bool recordsAsked)
    : m_asked(recordsAsked ? std::make_shared<Asked>() : nullptr) {
    const PackError damaged("the asset pack " + file.string() + " is damaged");
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw PackError("cannot open the asset pack " + file.string() + ": " + std::strerror(errno));
    const std::size_t size = ::lseek(fd, 0, SEEK_END);
    m_file = std::shared_ptr<const int>(new int(fd), [](const int* open) {
        ::close(*open);
        delete open;
    });
    void* address = size < sizeof(Header) ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (address == MAP_FAILED) throw damaged;
    m_mapping = {address, [size](void* mapped) { ::munmap(mapped, size); }};

    Header header;
    std::memcpy(&header, address, sizeof header);
    const Bytes body = Bytes(static_cast<const std::uint8_t*>(address), size).subspan(sizeof header);
    if (header.magic != kMagic || header.checksum != checksumOfBody(file, header.entryCount)) throw damaged;
    if (header.entryCount > body.size() / sizeof(Record)) throw damaged;

    const auto bytesOf = [&](Slice slice) {
        if (std::size_t{slice.offset} + slice.size > body.size()) throw damaged;
        return body.subspan(slice.offset, slice.size);
    };
    for (std::size_t i = 0; i < header.entryCount; ++i) {
        Record record;
        std::memcpy(&record, &body[i * sizeof record], sizeof record);
        const std::pair name{static_cast<AssetKind>(record.kind), asText(bytesOf(record.key))};
        m_entries.emplace_hint(m_entries.end(), name, Entry{bytesOf(record.meta), bytesOf(record.blob)});
    }
}

const Pack::Entry* Pack::find(AssetKind kind, std::string_view key) const {
    if (m_asked) {
        std::lock_guard lock(m_asked->mutex);
        if (!m_asked->keys.contains(std::pair{kind, key})) m_asked->keys.emplace(kind, key);
    }
    const auto found = m_entries.find({kind, key});
    return found == m_entries.end() ? nullptr : &found->second;
}

bool Pack::has(AssetKind kind, std::string_view key) const {
    return find(kind, key) != nullptr;
}

nlohmann::json Pack::meta(AssetKind kind, std::string_view key) const {
    const Entry* entry = find(kind, key);
    return entry ? nlohmann::json::from_cbor(copy(entry->meta)) : nlohmann::json();
}

Bytes Pack::blob(AssetKind kind, std::string_view key) const {
    const Entry* entry = find(kind, key);
    return entry ? entry->blob : Bytes();
}

std::set<std::pair<AssetKind, std::string>> Pack::asked() const {
    if (!m_asked) return {};
    std::lock_guard lock(m_asked->mutex);
    return {m_asked->keys.begin(), m_asked->keys.end()};
}

std::vector<std::uint8_t> Pack::copy(Bytes bytes) const {
    std::vector<std::uint8_t> read(bytes.size());
    copy(bytes, read);
    return read;
}

void Pack::copy(Bytes bytes, std::span<std::uint8_t> into) const {
    const auto start = bytes.data() - static_cast<const std::uint8_t*>(m_mapping.get());
    for (std::size_t done = 0; done < into.size();) {
        const ssize_t count =
            ::pread(*m_file, into.data() + done, into.size() - done, start + static_cast<off_t>(done));
        if (count <= 0) throw PackError("the asset pack cannot be read: " + std::string(std::strerror(errno)));
        done += static_cast<std::size_t>(count);
    }
}

std::vector<std::string> Pack::keys(AssetKind kind) const {
    std::vector<std::string> keys;
    for (const auto& [name, entry] : m_entries) {
        if (name.first == kind) keys.emplace_back(name.second);
    }
    return keys;
}

const std::string* PackWriter::share(Bytes bytes) {
    if (const auto found = m_chunks.find(asText(bytes)); found != m_chunks.end()) return found->second.get();
    auto chunk = std::make_unique<std::string>(asText(bytes));
    const std::string* stored = chunk.get();
    m_chunks.emplace(*stored, std::move(chunk));
    return stored;
}

bool PackWriter::add(AssetKind kind, const std::string& key, const nlohmann::json& meta, Bytes blob) {
    if (m_entries.contains({kind, key})) return false;
    m_entries[{kind, key}] = {share(nlohmann::json::to_cbor(meta)), share(blob)};
    return true;
}

void PackWriter::write(const std::filesystem::path& file) const {
    std::string body(m_entries.size() * sizeof(Record), '\0');
    std::unordered_map<const std::string*, Slice> placed;
    const auto place = [&](const std::string* chunk) {
        const Slice atEnd{static_cast<std::uint32_t>(body.size()), static_cast<std::uint32_t>(chunk->size())};
        const auto [where, isNew] = placed.emplace(chunk, atEnd);
        if (isNew) body += *chunk;
        return where->second;
    };
    // Keys first and together, so that opening the pack touches few of its pages.
    for (const auto& [name, entry] : m_entries) place(&name.second);
    std::size_t index = 0;
    for (const auto& [name, entry] : m_entries) {
        const Record record{static_cast<std::uint32_t>(name.first), place(&name.second), place(entry.meta),
                            place(entry.blob)};
        std::memcpy(&body[index++ * sizeof record], &record, sizeof record);
    }

    const auto count = static_cast<std::uint32_t>(m_entries.size());
    const Header header{kMagic, count, checksum(body, count)};
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(body.data(), std::ssize(body));
    out.close();
    if (!out || std::rename(temporary.c_str(), file.c_str()) != 0) {
        throw PackError("cannot write the asset pack " + file.string());
    }
}

}  // namespace lumo
