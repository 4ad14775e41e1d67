#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/platform/Pixels.h"

namespace lumo {

/// One typeface. It measures in fractions of the font size, so that a layout is the same on every screen.
class Font {
public:
    /// Fills `into` with the file's bytes from `offset` on; it may throw. The font reads what it needs as it goes and
    /// keeps only that, which for a large typeface is far less than the file.
    using Reader = std::function<void(std::size_t offset, std::span<std::uint8_t> into)>;

    /// Throws `PlatformError` if the file is no font.
    Font(std::size_t fileSize, Reader read);
    ~Font();

    /// From now on reads another file of the same typeface, such as the whole of one of which a part came first, so
    /// that what was laid out before stays right. Throws `PlatformError` if the file is no font.
    void replace(std::size_t fileSize, Reader read);

    float advance(char32_t character);
    float ascent() const;
    float descent() const;
    /// Paints a character over `target`, with its baseline starting at `pen`, in pixels from the top left.
    void paint(Pixels& target, char32_t character, int pixelSize, glm::ivec2 pen, const Color& color);

private:
    struct Face;
    std::unique_ptr<Face> m_face;
};

/// Bad bytes become U+FFFD.
std::u32string decodeUtf8(std::string_view text);

}  // namespace lumo
