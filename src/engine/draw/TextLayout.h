#pragma once

#include <string>
#include <vector>

#include "engine/draw/Picture.h"

namespace lumo {

/// Chinese breaks between any two characters but for punctuation; Latin words and numbers stay whole.
bool mayBreakBetween(char32_t before, char32_t after);

/// A text broken into lines, measured in design pixels.
class TextLayout {
public:
    TextLayout(Font& font, const TextStyle& style);

    Vec2 size() const { return {m_width, m_lineHeight * m_lines.size()}; }
    /// White, stretched over `pixelSize`.
    Pixels paint(glm::ivec2 pixelSize) const;

private:
    float widthOf(std::u32string_view text) const;
    std::size_t firstLineLength(std::u32string_view text, float wrapWidth) const;

    Font& m_font;
    float m_fontSize;
    float m_lineHeight;
    TextAlign m_align;
    std::vector<std::u32string> m_lines;
    float m_width = 0;
};

}  // namespace lumo
