/*
 * Breaks a text greedily into lines and measures them once, when the layout is made. Painting adds
 * up the same advances again, so each line fits the measured width, and only then are design
 * pixels scaled to those of the picture.
 */
#include "engine/draw/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Font.h"

namespace lumo {
namespace {

constexpr float kLineHeight = 1.3f;
constexpr std::u32string_view kNeverStartsLine = U" ，。、！？；：）》」』”’…,.!?;:)";
constexpr std::u32string_view kNeverEndsLine = U"（《「『“‘(";

}  // namespace

bool mayBreakBetween(char32_t before, char32_t after) {
    // Any ASCII character above the space counts as part of a word, so nothing breaks inside `3.5`
    // or `a-b`.
    const auto inWord = [](char32_t c) { return c > U' ' && c < 0x80; };
    return !(inWord(before) && inWord(after)) && kNeverStartsLine.find(after) == std::u32string_view::npos &&
           kNeverEndsLine.find(before) == std::u32string_view::npos;
}

TextLayout::TextLayout(Font& font, const TextStyle& style)
    : m_font(font), m_fontSize(style.size), m_lineHeight(style.size * kLineHeight), m_align(style.align) {
    const std::u32string text = decodeUtf8(style.text);
    std::u32string_view rest = text;
    // Runs once even for an empty text, which thus has one empty line and its height.
    do {
        std::u32string_view line = rest.substr(0, firstLineLength(rest, style.wrapWidth));
        rest.remove_prefix(line.size());
        if (line.ends_with(U'\n')) line.remove_suffix(1);
        while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
        m_lines.emplace_back(line);
        m_width = std::max(m_width, widthOf(line));
    } while (!rest.empty());
}

float TextLayout::widthOf(std::u32string_view text) const {
    float width = 0;
    for (const char32_t character : text) width += m_font.advance(character) * m_fontSize;
    return width;
}

std::size_t TextLayout::firstLineLength(std::u32string_view text, float wrapWidth) const {
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') return i + 1;
        // Noted before the width is checked, so the character that overflows may itself begin the
        // next line.
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += widthOf(text.substr(i, 1));
        // A space may overrun, as the constructor strips it where more text follows. A word wider
        // than the line is cut at `i`; `i > 0` leaves each line at least one character, or the
        // constructor's loop would never end.
        if (i > 0 && wrapWidth > 0 && width > wrapWidth && text[i] != U' ') return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

Pixels TextLayout::paint(glm::ivec2 pixelSize) const {
    Pixels pixels(pixelSize);
    if (m_width <= 0) return pixels;
    const Vec2 scale = Vec2(pixelSize) / size();
    const int glyphSize = static_cast<int>(std::lround(m_fontSize * scale.y));
    const float shareOfSlack = m_align == TextAlign::Left ? 0 : m_align == TextAlign::Centre ? 0.5f : 1;
    // The baseline that centres ascent and descent in the line: at size 20, ascent 0.9 and descent
    // 0.2 give (26 + 14) / 2 = 20, which leaves 2 above and below.
    Vec2 pen{0, (m_lineHeight + (m_font.ascent() - m_font.descent()) * m_fontSize) / 2};
    for (const std::u32string& line : m_lines) {
        pen.x = (m_width - widthOf(line)) * shareOfSlack;
        for (const char32_t character : line) {
            m_font.paint(pixels, character, glyphSize, pen * scale + 0.5f, kWhite);
            pen.x += m_font.advance(character) * m_fontSize;
        }
        pen.y += m_lineHeight;
    }
    return pixels;
}

}  // namespace lumo
