/*
 * Builds a cut-down font in memory with HarfBuzz. Fixed ranges, a converted Chinese table and the
 * text of the asset files all add code points to the one set that belongs to the subset input, so
 * a character found in several places counts once. The set has to be complete before the cut,
 * whose bytes are then returned. A font that cannot be read or cut throws.
 */
#include "Typeface.h"

#include <hb-subset.h>
#include <iconv.h>

#include <memory>
#include <stdexcept>

#include "Text.h"

namespace lumo::bake {
namespace {

template <typename T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, decltype([](T* held) { Free(held); })>;

// GB 2312's first level, rows 16 to 55, through the C library's converter.
void addCommonChinese(hb_set_t* characters) {
    const iconv_t convert = iconv_open("UTF-32LE", "GB2312");
    if (convert == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("cannot read GB 2312 characters");
    // Each byte is the row or cell number plus 0xa0, so row 16 is 0xb0 and cell 1 is 0xa1.
    for (unsigned row = 0xb0; row <= 0xd7; ++row) {
        for (unsigned cell = 0xa1; cell <= 0xfe; ++cell) {
            char in[2] = {static_cast<char>(row), static_cast<char>(cell)};
            char32_t out = 0;
            char* from = in;
            char* to = reinterpret_cast<char*>(&out);
            std::size_t left = sizeof in, room = sizeof out;
            // A cell that holds no character makes the conversion fail and is passed over, as at
            // the end of row 55.
            if (iconv(convert, &from, &left, &to, &room) != static_cast<std::size_t>(-1)) hb_set_add(characters, out);
        }
    }
    iconv_close(convert);
}

}  // namespace

std::string firstTypeface(const std::string& typeface, const std::filesystem::path& assets) {
    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file_or_fail(typeface.c_str()));
    if (!blob) throw std::runtime_error("cannot read the typeface " + typeface);
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    const Owned<hb_subset_input_t, hb_subset_input_destroy> input(hb_subset_input_create_or_fail());
    if (!input) throw std::runtime_error("cannot cut the typeface");
    hb_set_t* characters = hb_subset_input_unicode_set(input.get());
    for (const auto& [first, last] :
         {std::pair{0x20u, 0x7eu}, {0xa0u, 0xffu}, {0x2000u, 0x206fu}, {0x3000u, 0x303fu}, {0xff00u, 0xffefu}}) {
        hb_set_add_range(characters, first, last);
    }
    addCommonChinese(characters);
    for (const auto& file : std::filesystem::recursive_directory_iterator(assets)) {
        const std::string extension = file.path().extension().string();
        if (!file.is_regular_file() || (extension != ".yaml" && extension != ".html")) continue;
        const std::string text = readFile(file.path());
        // The buffer serves only to decode UTF-8: until it is shaped, its codepoint fields hold
        // Unicode characters, not glyph numbers.
        const Owned<hb_buffer_t, hb_buffer_destroy> decoded(hb_buffer_create());
        hb_buffer_add_utf8(decoded.get(), text.data(), static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
        unsigned count = 0;
        const hb_glyph_info_t* read = hb_buffer_get_glyph_infos(decoded.get(), &count);
        for (unsigned i = 0; i < count; ++i) hb_set_add(characters, read[i].codepoint);
    }
    const Owned<hb_face_t, hb_face_destroy> cut(hb_subset_or_fail(face.get(), input.get()));
    if (!cut) throw std::runtime_error("cannot cut the typeface " + typeface);
    const Owned<hb_blob_t, hb_blob_destroy> bytes(hb_face_reference_blob(cut.get()));
    unsigned size = 0;
    const char* data = hb_blob_get_data(bytes.get(), &size);
    // The string copies the bytes before the blob that holds them is released.
    return {data, size};
}

}  // namespace lumo::bake
