/*
 * Finds slow results on disk by the hash of their recipe, running make when there is no file yet,
 * and provides scratch directories.
 */
#include "Cache.h"

#include <glib.h>

#include <random>

#include "Text.h"

namespace lumo::bake {

namespace fs = std::filesystem;

std::string hashOf(std::string_view bytes) {
    constexpr size_t digits = 20;
    gchar* sum =
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // Keeps the first 20 of the 32 hex digits; the copy lets GLib's string be freed.
    std::string hash(sum, digits);
    g_free(sum);
    return hash;
}

std::string Cache::get(const std::string& recipe, const std::function<std::string()>& make) {
    return readFile(file(recipe, make));
}

fs::path Cache::file(const std::string& recipe, const std::function<std::string()>& make) {
    const std::string hash = hashOf(recipe);
    const fs::path path = root / hash.substr(0, 2) / hash.substr(2);
    if (fs::exists(path)) return path;

    const std::string bytes = make();
    fs::create_directories(path.parent_path());
    // The random suffix keeps two bakes from writing to one partial file. It lies beside its
    // target, so the rename stays within one file system and readers see a whole file or none.
    const fs::path partial = path.string() + "." + std::to_string(std::random_device()());
    writeFile(partial, bytes);
    fs::rename(partial, path);
    ++made;
    return path;
}

TempDirectory::TempDirectory() : path(fs::temp_directory_path() / "lumo-bake-XXXXXX") {
    // mkdtemp replaces the X's in place, so path then holds the real name.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
}

TempDirectory::~TempDirectory() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

}  // namespace lumo::bake
