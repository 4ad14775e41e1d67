/*
 * Writes assets into one file and finds them again by kind and key. PackWriter shares equal chunks
 * and lays out header, records, keys and then the chunks part by part; Pack checks the header and
 * builds a sorted map of views into the mapping or memory. PackParts keeps track of which byte
 * ranges have come, and Pack asks it before it hands out an entry's bytes. The map holds views,
 * not copies, so the mapping or memory must stay in place as long as they are used.
 */
#include "engine/pack/Pack.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <array>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Ranges.h"

namespace lumo {
namespace {

// The file is a header and a body. The body is one record per entry, then the bytes that the records point at.
constexpr std::array<char, 8> kMagic{'L', 'U', 'M', 'O', 'P', 'K', '0', '1'};

// Copied byte for byte to and from the file, so the order and size of the fields are the format: 8
// + 4 + 4 bytes, which puts the body at byte 16.
struct Header {
    std::array<char, 8> magic;
    std::uint32_t entryCount;
    /// Of the body, started from the entry count so as to cover that too.
    std::uint32_t checksum;
};

// The offset counts from the start of the body, not of the file: 0 is byte 16 of the file.
struct Slice {
    std::uint32_t offset;
    std::uint32_t size;
};

// Also copied as it lies in memory: seven 32-bit numbers, 28 bytes.
struct Record {
    std::uint32_t kind;
    Slice key, meta, blob;
};

std::string_view asText(Bytes bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Passing the last result as the start continues the sum, so a body summed in pieces gives the
// same value as one summed whole.
std::uint32_t checksum(std::string_view text, std::uint32_t start) {
    return crc32_z(start, reinterpret_cast<const Bytef*>(text.data()), text.size());
}

/// Reads the file rather than its mapping, so that checking leaves none of it resident.
std::uint32_t checksumOfBody(const std::filesystem::path& file, std::uint32_t sum) {
    std::ifstream in(file, std::ios::binary);
    in.seekg(sizeof(Header));
    std::string buffer(1 << 16, '\0');
    // The last read falls short and fails the stream, yet gcount still tells what came: 100000
    // bytes come as 65536 and 34464, and the next read gives 0 and ends the loop.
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
    // Owns the descriptor from here on, so the throws below close it too. It stays open after the
    // mapping is made because copy reads through it.
    m_file = std::shared_ptr<const int>(new int(fd), [](const int* open) {
        ::close(*open);
        delete open;
    });
    // A file too short for a header is never mapped, as the header is copied from the mapping
    // below.
    void* address = size < sizeof(Header) ? MAP_FAILED : ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    if (address == MAP_FAILED) throw damaged;
    m_mapping = {address, [size](void* mapped) { ::munmap(mapped, size); }};

    Header header;
    std::memcpy(&header, address, sizeof header);
    // The magic is compared first, so a file of another format is turned away without being read
    // through.
    if (header.magic != kMagic || header.checksum != checksumOfBody(file, header.entryCount)) throw damaged;
    readIndex(Bytes(static_cast<const std::uint8_t*>(address), size), damaged);
}

Pack::Pack(std::span<const std::uint8_t> memory, std::shared_ptr<PackParts> parts, bool recordsAsked)
    : m_memory(memory), m_parts(std::move(parts)), m_asked(recordsAsked ? std::make_shared<Asked>() : nullptr) {
    const PackError damaged("the asset pack is damaged");
    // With parts, only the first is in place now, so the index must end within it; without them
    // the whole memory counts.
    const std::size_t indexEnd = m_parts && !m_parts->all().empty() ? m_parts->all().front().end : memory.size();
    if (memory.size() < sizeof(Header) || indexEnd > memory.size()) throw damaged;
    Header header;
    std::memcpy(&header, memory.data(), sizeof header);
    if (header.magic != kMagic) throw damaged;
    readIndex(memory, damaged);
    // The keys are read at once, so they must be in the first part.
    for (const auto& [name, entry] : m_entries) {
        if (static_cast<std::size_t>(reinterpret_cast<const std::uint8_t*>(name.second.data()) + name.second.size() -
                                     memory.data()) > indexEnd) {
            throw damaged;
        }
    }
}

void Pack::readIndex(Bytes file, const PackError& damaged) {
    Header header;
    std::memcpy(&header, file.data(), sizeof header);
    const Bytes body = file.subspan(sizeof header);
    // Dividing avoids a product that could overflow. A body of 100 bytes has room for 3 records,
    // so a count of 4 is refused.
    if (header.entryCount > body.size() / sizeof(Record)) throw damaged;

    const auto bytesOf = [&](Slice slice) {
        if (std::size_t{slice.offset} + slice.size > body.size()) throw damaged;
        return body.subspan(slice.offset, slice.size);
    };
    for (std::size_t i = 0; i < header.entryCount; ++i) {
        Record record;
        std::memcpy(&record, &body[i * sizeof record], sizeof record);
        const std::pair name{static_cast<AssetKind>(record.kind), asText(bytesOf(record.key))};
        // The writer stores records in ascending order, so the hint at the end makes each
        // insertion cheap. Records in another order would still be sorted in, and of two with the
        // same name the first stays.
        m_entries.emplace_hint(m_entries.end(), name, Entry{bytesOf(record.meta), bytesOf(record.blob)});
    }
}

const std::uint8_t* Pack::start() const {
    return m_file ? static_cast<const std::uint8_t*>(m_mapping.get()) : m_memory.data();
}

bool Pack::arrived(const Entry& entry) const {
    if (!m_parts) return true;
    // Empty bytes have nothing to wait for, and their offset may lie at the very end of the file,
    // where at returns -1 and here would say no.
    return ranges::all_of(std::array{entry.meta, entry.blob}, [this](Bytes bytes) {
        return bytes.empty() || m_parts->here(m_parts->at(static_cast<std::size_t>(bytes.data() - start())));
    });
}

std::vector<int> Pack::partsOf(AssetKind kind, std::string_view key) const {
    const Entry* entry = m_parts ? find(kind, key) : nullptr;
    if (!entry) return {};
    std::vector<int> parts;
    for (const Bytes bytes : {entry->meta, entry->blob}) {
        if (bytes.empty()) continue;
        const int part = m_parts->at(static_cast<std::size_t>(bytes.data() - start()));
        // Meta and blob often share a part, which is then listed once.
        if (part >= 0 && ranges::find(parts, part) == parts.end()) parts.push_back(part);
    }
    return parts;
}

bool Pack::arrived(AssetKind kind, std::string_view key) const {
    const Entry* entry = find(kind, key);
    // An unknown key counts as arrived, so that nobody waits for bytes that will never come.
    return !entry || arrived(*entry);
}

const Pack::Entry* Pack::find(AssetKind kind, std::string_view key) const {
    if (m_asked) {
        std::lock_guard lock(m_asked->mutex);
        // The transparent Less compares views, so a string is built only for a key not asked for
        // before.
        if (!m_asked->keys.contains(std::pair{kind, key})) m_asked->keys.emplace(kind, key);
    }
    // Needs no lock, as the map is filled in the constructors and not changed after.
    const auto found = m_entries.find({kind, key});
    return found == m_entries.end() ? nullptr : &found->second;
}

bool Pack::has(AssetKind kind, std::string_view key) const {
    return find(kind, key) != nullptr;
}

const Pack::Entry* Pack::arrivedEntry(AssetKind kind, std::string_view key) const {
    const Entry* entry = find(kind, key);
    // An unknown key leaves here as null, so what is recorded below are entries that exist but
    // have not come.
    if (!entry || arrived(*entry)) return entry;
    if (m_asked) {
        std::lock_guard lock(m_asked->mutex);
        if (!m_asked->early.contains(std::pair{kind, key})) m_asked->early.emplace(kind, key);
    }
    return nullptr;
}

nlohmann::json Pack::meta(AssetKind kind, std::string_view key) const {
    const Entry* entry = arrivedEntry(kind, key);
    return entry ? nlohmann::json::from_cbor(copy(entry->meta)) : nlohmann::json();
}

Bytes Pack::blob(AssetKind kind, std::string_view key) const {
    const Entry* entry = arrivedEntry(kind, key);
    return entry ? entry->blob : Bytes();
}

std::set<std::pair<AssetKind, std::string>> Pack::asked() const {
    if (!m_asked) return {};
    std::lock_guard lock(m_asked->mutex);
    return {m_asked->keys.begin(), m_asked->keys.end()};
}

std::set<std::pair<AssetKind, std::string>> Pack::readBeforeArrival() const {
    if (!m_asked) return {};
    std::lock_guard lock(m_asked->mutex);
    return {m_asked->early.begin(), m_asked->early.end()};
}

std::vector<std::uint8_t> Pack::copy(Bytes bytes) const {
    std::vector<std::uint8_t> read(bytes.size());
    copy(bytes, read);
    return read;
}

void Pack::copy(Bytes bytes, std::span<std::uint8_t> into) const {
    if (!m_file) {
        std::memcpy(into.data(), bytes.data(), into.size());
        return;
    }
    // The mapping begins at the file's first byte, so a distance in it is also an offset in the
    // file. The bytes must therefore be a view into this very pack.
    const auto start = bytes.data() - static_cast<const std::uint8_t*>(m_mapping.get());
    for (std::size_t done = 0; done < into.size();) {
        // pread takes its own offset and leaves the descriptor's position alone, so several
        // threads can copy at once. It may return less than asked: if 60 of 100 bytes come, the
        // next round reads 40 from 60 further on.
        const ssize_t count =
            ::pread(*m_file, into.data() + done, into.size() - done, start + static_cast<off_t>(done));
        if (count <= 0) throw PackError("the asset pack cannot be read: " + std::string(std::strerror(errno)));
        done += static_cast<std::size_t>(count);
    }
}

std::vector<std::string> Pack::keys(AssetKind kind) const {
    std::vector<std::string> keys;
    // The map is sorted by kind and then by key, which gives the ascending order.
    for (const auto& [name, entry] : m_entries) {
        if (name.first == kind) keys.emplace_back(name.second);
    }
    return keys;
}

const std::string* PackWriter::share(Bytes bytes) {
    // The map's keys are views of the very strings it owns. Each string sits behind a unique_ptr,
    // so its address, and with it the views and the entries' pointers, survives a rehash.
    if (const auto found = m_chunks.find(asText(bytes)); found != m_chunks.end()) return found->second.get();
    auto chunk = std::make_unique<std::string>(asText(bytes));
    const std::string* stored = chunk.get();
    m_chunks.emplace(*stored, std::move(chunk));
    return stored;
}

bool PackWriter::add(AssetKind kind, const std::string& key, const nlohmann::json& meta, Bytes blob) {
    // Checked before share, so a refused entry leaves no chunk behind.
    if (m_entries.contains({kind, key})) return false;
    m_entries[{kind, key}] = {share(nlohmann::json::to_cbor(meta)), share(blob)};
    return true;
}

std::vector<PackWriter::Run> PackWriter::write(const std::filesystem::path& file, const PartOf& partOf) const {
    // Leaves room for the records, which can be filled in only once all slices are known. Three
    // entries reserve 84 bytes, so the first key has offset 84.
    std::string body(m_entries.size() * sizeof(Record), '\0');
    const auto atEnd = [&](const std::string* chunk) {
        const Slice slice{static_cast<std::uint32_t>(body.size()), static_cast<std::uint32_t>(chunk->size())};
        body += *chunk;
        return slice;
    };
    // Keys first and together, so that opening the pack touches few of its pages.
    std::map<std::pair<AssetKind, std::string>, Slice> keys;
    for (const auto& [name, entry] : m_entries) keys[name] = atEnd(&name.second);

    // Points at the nodes of m_entries, which stay put during the write. Without partOf every
    // entry falls into part 0.
    std::map<std::size_t, std::vector<const std::pair<const std::pair<AssetKind, std::string>, Entry>*>> parts;
    for (const auto& named : m_entries)
        parts[partOf ? partOf(named.first.first, named.first.second) : 0].push_back(&named);
    std::vector<Run> runs;
    std::map<std::pair<AssetKind, std::string>, Record> records;
    // Counts through unused numbers too, so that runs[i] is part i: with entries in parts 0 and 2
    // only, part 1 gets an empty run.
    for (std::size_t part = 0; !parts.empty() && part <= parts.rbegin()->first; ++part) {
        // The first run starts at 0 to take in header, records and keys; the others start where
        // the one before ended, as PackParts::read demands.
        const std::size_t begin = runs.empty() ? 0 : sizeof(Header) + body.size();
        // A chunk that two parts share is in each, so that a part never waits for another's bytes.
        std::unordered_map<const std::string*, Slice> placed;
        const auto place = [&](const std::string* chunk) {
            // The first call for a chunk in this part appends it; later ones get the same slice
            // back.
            const auto [where, isNew] = placed.try_emplace(chunk);
            if (isNew) where->second = atEnd(chunk);
            return where->second;
        };
        if (const auto found = parts.find(part); found != parts.end()) {
            for (const auto* named : found->second) {
                const auto& [name, entry] = *named;
                records[name] =
                    Record{static_cast<std::uint32_t>(name.first), keys.at(name), place(entry.meta), place(entry.blob)};
            }
        }
        runs.emplace_back(begin, sizeof(Header) + body.size());
    }
    std::size_t index = 0;
    // Records are sorted like m_entries, so they fill the reserved room exactly and in the order
    // that readIndex's hint counts on.
    for (const auto& [name, record] : records) std::memcpy(&body[index++ * sizeof record], &record, sizeof record);

    const auto count = static_cast<std::uint32_t>(m_entries.size());
    // Summed only now that the records are in the body, and started from the count just as the
    // reader does.
    const Header header{kMagic, count, checksum(body, count)};
    const std::filesystem::path temporary = file.string() + ".tmp";
    std::ofstream out(temporary, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(body.data(), std::ssize(body));
    out.close();
    // Tested after the close, which flushes, so that a write failing late is noticed before the
    // rename replaces the old pack.
    if (!out || std::rename(temporary.c_str(), file.c_str()) != 0) {
        throw PackError("cannot write the asset pack " + file.string());
    }
    return runs;
}

std::vector<PackParts::Part> PackParts::read(std::string_view json) {
    // With exceptions off, bad syntax gives a discarded value; at("parts") then throws on it, so
    // bad syntax and missing fields both end in the catch below.
    const nlohmann::json list = nlohmann::json::parse(json, nullptr, false);
    std::vector<Part> parts;
    try {
        for (const nlohmann::json& part : list.at("parts")) {
            parts.push_back({part.at("name").get<std::string>(), part.at("begin").get<std::size_t>(),
                             part.at("end").get<std::size_t>(), part.value("needs", std::vector<int>{})});
        }
    } catch (const nlohmann::json::exception& failure) {
        throw PackError(std::string("the list of the pack's parts is damaged: ") + failure.what());
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        // The parts must touch, as at relies on it: 0 to 100 and 100 to 250 pass, 0 to 100 and 120
        // to 250 do not. A part may be empty.
        const bool inOrder = parts[i].begin == (i == 0 ? 0 : parts[i - 1].end) && parts[i].end >= parts[i].begin;
        const bool needsKnown =
            ranges::all_of(parts[i].needs, [&](int need) { return need >= 0 && need < std::ssize(parts); });
        if (!inOrder || !needsKnown) throw PackError("the list of the pack's parts is damaged");
    }
    return parts;
}

std::string PackParts::write(const std::vector<Part>& parts) {
    nlohmann::json list = nlohmann::json::array();
    for (const Part& part : parts) {
        list.push_back({{"name", part.name}, {"begin", part.begin}, {"end", part.end}, {"needs", part.needs}});
    }
    return nlohmann::json{{"parts", list}}.dump(1) + "\n";
}

// Atomics can be neither copied nor moved, hence an array of fixed size instead of a vector. Its
// size is read from m_parts, which is declared first and so already filled.
PackParts::PackParts(std::vector<Part> parts) : m_parts(std::move(parts)), m_coming(new Coming[m_parts.size()]) {
    if (!m_parts.empty()) arrived(0);
}

int PackParts::at(std::size_t offset) const {
    // Finds the first part that begins after the offset; the one before it is the candidate. With
    // parts 0 to 100 and 100 to 250, offset 100 gives 1 and offset 250 gives -1.
    const auto after = ranges::upper_bound(m_parts, offset, {}, &Part::begin);
    if (after == m_parts.begin() || offset >= std::prev(after)->end) return -1;
    return static_cast<int>(std::prev(after) - m_parts.begin());
}

bool PackParts::here(int part) const {
    // The range check lets callers pass the -1 of at straight in.
    return part >= 0 && part < std::ssize(m_parts) && m_coming[part].here;
}

std::vector<int> PackParts::missing(std::vector<int> parts) const {
    std::vector<bool> seen(m_parts.size());
    std::vector<int> missing;
    while (!parts.empty()) {
        const int part = parts.back();
        parts.pop_back();
        // Marking parts as seen ends the walk even where parts need each other in a circle.
        if (part < 0 || part >= std::ssize(m_parts) || seen[part]) continue;
        seen[part] = true;
        if (!here(part)) missing.push_back(part);
        // Followed also for a part that is here, since what it needs may still be missing.
        ranges::copy(m_parts[part].needs, std::back_inserter(parts));
    }
    ranges::sort(missing);
    return missing;
}

float PackParts::progress(const std::vector<int>& parts) const {
    std::size_t total = 0;
    std::size_t come = 0;
    for (const int part : parts) {
        if (part < 0 || part >= std::ssize(m_parts)) continue;
        const std::size_t size = m_parts[part].end - m_parts[part].begin;
        total += size;
        // Capped, so that a count above the part's size cannot push the fraction past 1. With 100
        // bytes here and 50 of another 150 received, the result is 150 / 250 = 0.6.
        come += here(part) ? size : std::min(size, m_coming[part].received.load());
    }
    // With no bytes to wait for, the parts count as complete.
    return total == 0 ? 1.f : static_cast<float>(static_cast<double>(come) / static_cast<double>(total));
}

void PackParts::hurry(const std::vector<int>& parts) const {
    std::function<void(const std::vector<int>&)> hurried;
    {
        // Copied under the lock but called outside it, so the callback may itself call hurry or
        // onHurry without a deadlock. One replaced meanwhile may thus still run once more.
        const std::lock_guard lock(m_mutex);
        hurried = m_hurried;
    }
    if (hurried) hurried(parts);
}

void PackParts::receiving(int part, std::size_t bytes) {
    if (part >= 0 && part < std::ssize(m_parts)) m_coming[part].received = bytes;
}

void PackParts::arrived(int part) {
    if (part < 0 || part >= std::ssize(m_parts)) return;
    m_coming[part].received = m_parts[part].end - m_parts[part].begin;
    // Set last: a thread that sees it true may read the part's bytes at once, so they must be in
    // place before this method is called.
    m_coming[part].here = true;
}

void PackParts::onHurry(std::function<void(const std::vector<int>&)> hurried) {
    const std::lock_guard lock(m_mutex);
    m_hurried = std::move(hurried);
}

}  // namespace lumo
