#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/base/Math.h"
#include "engine/platform/Pixels.h"

namespace lumo {

/// One typeface. It measures in fractions of the font size, so that a layout is the same on every screen.
class Font {
public:
    /// The bytes must outlive the font. Throws `PlatformError` if they are no font.
    explicit Font(std::span<const std::uint8_t> file);
    ~Font();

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
