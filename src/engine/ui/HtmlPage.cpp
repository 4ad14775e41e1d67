/*
 * Lays out a page of HTML once, at a fixed width, and later paints horizontal strips of it as
 * pictures. litehtml does the parsing and layout and calls back into `Document` for fonts, text
 * widths and drawing. The strips share that document, so the page lives as long as one of them
 * does. Three measures meet here: design pixels outside, CSS pixels inside litehtml and canvas
 * pixels while painting. The canvas and its placement are fields of the document that `paint`
 * sets, so two paints must not overlap.
 */
#include "engine/ui/HtmlPage.h"

#include <litehtml/litehtml.h>
#include <litehtml/utf8_strings.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <glm/common.hpp>

#include "engine/base/Ranges.h"
#include "engine/draw/TextLayout.h"
#include "engine/platform/Font.h"

namespace lumo {
namespace {

/// Design pixels to the CSS pixel.
constexpr float kZoom = 2.75f;
constexpr int kDefaultFontSize = 16;
constexpr int kMaxFontSize = 200;
/// Longer words, such as addresses, may be broken.
constexpr std::size_t kMaxWordBytes = 20;

// litehtml has no looks for tags by itself: without these display rules even paragraphs would run
// on in one line. `head`, `script` and the like are hidden so that their text does not show on the
// page.
constexpr const char* kDefaultStyle = R"(
html, body, div, p, h1, h2, h3, h4, h5, h6, ul, ol, dl, dt, dd, blockquote, pre, hr, center,
section, article, header, footer, main { display: block }
head, script, style, title, link, meta, iframe, object, img, template { display: none }
body { margin: 20px; color: #4a3528; line-height: 1.6 }
p, ul, ol, h1, h2, h3, h4, h5, h6, hr { margin: 0.6em 0 }
h1 { font-size: 1.6em } h2 { font-size: 1.35em } h3 { font-size: 1.15em }
h1, h2, h3, h4, h5, h6, b, strong, th { font-weight: bold }
ul, ol, dd, blockquote { padding-left: 1.8em }
ul { list-style-type: disc } ol { list-style-type: decimal }
li { display: list-item } br { display: block } center { text-align: center } pre { white-space: pre-wrap }
table { display: table } tbody, thead, tfoot { display: table-row-group } tr { display: table-row }
td, th { display: table-cell; padding: 4px }
)";

/// litehtml recurses once for each level of nesting, so that a page nested deeply enough overflows the stack.
constexpr int kMaxNesting = 1000;

/// About as deep as the elements nest, or deeper: each start tag of an element that may hold others opens one, but for
/// those that a sibling closes, which could count a long list as deep.
int nestingOf(std::string_view html) {
    static constexpr std::string_view kNoDepth[] = {"area",  "base", "br",   "col",    "embed", "hr",  "img",
                                                    "input", "link", "meta", "source", "track", "wbr", "p",
                                                    "li",    "dt",   "dd",   "tr",     "td",    "th",  "option"};
    int depth = 0;
    int deepest = 0;
    for (std::size_t at = html.find('<'); at != html.npos; at = html.find('<', at + 1)) {
        if (html.substr(at + 1).starts_with('/')) {
            depth = std::max(depth - 1, 0);
            continue;
        }
        std::string name;
        // The name ends at the first character that is neither letter nor digit, so a comment or
        // doctype gives an empty one and does not count. The casts matter, as these functions are
        // undefined for negative values.
        for (std::size_t i = at + 1; i < html.size() && std::isalnum(static_cast<unsigned char>(html[i])); ++i) {
            name += static_cast<char>(std::tolower(static_cast<unsigned char>(html[i])));
        }
        if (!name.empty() && ranges::find(kNoDepth, name) == std::end(kNoDepth)) deepest = std::max(deepest, ++depth);
    }
    return deepest;
}

/// The page, or only its text if it nests too deeply to be laid out.
std::string laidOut(const std::string& html) {
    if (nestingOf(html) <= kMaxNesting) return html;
    std::string text;
    for (std::size_t at = 0; at < html.size();) {
        // Copies up to the next tag and goes on behind its end; where a tag never closes, the rest
        // is dropped. Entities stay as written and are decoded when the result is parsed.
        const std::size_t tag = std::min(html.find('<', at), html.size());
        text.append(html, at, tag - at);
        at = std::min(html.find('>', tag), html.size()) + 1;
    }
    return "<p>" + text + "</p>";
}

Color colorOf(litehtml::web_color color) {
    return Color(color.red, color.green, color.blue, color.alpha) / 255.f;
}

}  // namespace

/// litehtml reaches the outside only through these calls; those for pictures, style sheets and links do nothing.
class HtmlPage::Document final : public litehtml::document_container {
public:
    Document(Pictures& pictures, const std::string& html, float width) : pictures(pictures), width(width) {
        // The style sheet has to be in the context before parsing, which applies it. litehtml
        // calls back into this object during construction already, for fonts and text widths.
        m_context.load_master_stylesheet(kDefaultStyle);
        m_document = litehtml::document::createFromUTF8(laidOut(html).c_str(), this, &m_context);
        m_document->render(cssWidth());
    }
    // litehtml's document calls its container as it goes, so it goes while this object is still
    // whole.
    ~Document() { m_document.reset(); }

    float height() const { return m_document->height() * kZoom; }

    Pixels paint(float top, float height, glm::ivec2 pixelSize) {
        m_canvas = Pixels(pixelSize);
        m_canvasTop = top / kZoom;
        // Canvas pixels to the CSS pixel: 1100 design pixels painted 2200 wide give 2 * 2.75 =
        // 5.5.
        m_canvasScale = Vec2(pixelSize) / Vec2(width, height) * kZoom;
        // Whole CSS pixels with a margin, to make up for the fractions cut off: a strip at 1000 of
        // height 1000 spans 363.6 to 727.3, and its clip 362 to 728.
        const litehtml::position clip(0, static_cast<int>(m_canvasTop) - 1, cssWidth(),
                                      static_cast<int>(height / kZoom) + 3);
        m_document->draw(0, 0, 0, &clip);
        return std::move(m_canvas);
    }

    // Must outlive the page and its strips, as just a reference is kept.
    Pictures& pictures;
    const float width;

private:
    using Handle = litehtml::uint_ptr;

    /// A font's handle is its place in `m_faces`, counted from one.
    struct Face {
        int size;
        bool bold;
    };

    int cssWidth() const { return static_cast<int>(width / kZoom); }
    // Rounding edges rather than sizes lets boxes that touch in CSS touch on the canvas too.
    glm::ivec2 onCanvas(Vec2 css) const { return glm::round((css - Vec2(0, m_canvasTop)) * m_canvasScale); }

    Handle create_font(const char*, int size, int weight, litehtml::font_style, unsigned,
                       litehtml::font_metrics* metrics) override {
        const Face& face = m_faces.emplace_back(Face{std::clamp(size, 1, kMaxFontSize), weight >= 600});
        metrics->ascent = std::lround(pictures.font().ascent() * face.size);
        metrics->descent = std::lround(pictures.font().descent() * face.size);
        metrics->height = metrics->ascent + metrics->descent;
        metrics->x_height = face.size / 2;
        return m_faces.size();
    }

    int text_width(const char* text, Handle font) override {
        float advance = 0;
        for (const char32_t character : decodeUtf8(text)) advance += pictures.font().advance(character);
        // Rounded once for the whole text, so that errors do not pile up. Bold counts the same as
        // plain, as the extra strikes in `draw_text` do not move the pen.
        return std::lround(advance * m_faces.at(font - 1).size);
    }

    void draw_text(Handle, const char* text, Handle handle, litehtml::web_color color,
                   const litehtml::position& at) override {
        Font& font = pictures.font();
        const Face& face = m_faces.at(handle - 1);
        // A size of 16 at 5.5 canvas pixels gives 88, and with it 2 + 88 / 40 = 4 strikes for
        // bold.
        const int pixelSize = std::lround(face.size * m_canvasScale.x);
        // There is one weight only, so bold is struck again a little to the right.
        const int strikes = face.bold ? 2 + pixelSize / 40 : 1;
        // The pen stands on the baseline, one ascent below the top that litehtml gives. It moves
        // in CSS pixels and each glyph is rounded to the canvas from there, so that rounding does
        // not add up along the line.
        Vec2 pen(at.x, at.y + font.ascent() * face.size);
        for (const char32_t character : decodeUtf8(text)) {
            for (int i = 0; i < strikes; ++i) {
                font.paint(m_canvas, character, pixelSize, onCanvas(pen) + glm::ivec2(i, 0), colorOf(color));
            }
            pen.x += font.advance(character) * face.size;
        }
    }

    using OnPiece = std::function<void(const char*)>;

    void split_text(const char* text, const OnPiece& onWord, const OnPiece& onSpace) override {
        std::string word;
        const auto endWord = [&] {
            if (!word.empty()) onWord(word.c_str());
            word.clear();
        };
        char32_t previous = 0;
        for (const char32_t character : decodeUtf8(text)) {
            const bool space = character <= U' ';
            // The word ends before this character. The limit cuts 50 plain letters into 20, 20 and
            // 10; a character of several bytes may take a word a little past it, but is not split.
            if (space || mayBreakBetween(previous, character) || word.size() >= kMaxWordBytes) endWord();
            const std::string bytes = static_cast<const char*>(litehtml::wchar_to_utf8(std::wstring(1, character)));
            if (space) {
                onSpace(bytes.c_str());
            } else {
                word += bytes;
            }
            previous = character;
        }
        endWord();
    }

    void draw_list_marker(Handle, const litehtml::list_marker& marker) override {
        const Face& face = m_faces.at(marker.font - 1);
        const int x = marker.pos.x + (marker.pos.width - text_width("•", marker.font)) / 2;
        // Whatever its kind, a marker that comes here is drawn as a bullet, with its top 3/5 of
        // the font size above the middle of its box: 9 for a size of 16.
        draw_text(0, "•", marker.font, marker.color,
                  {x, marker.pos.y + marker.pos.height / 2 - face.size * 3 / 5, 0, 0});
    }

    void draw_background(Handle, const litehtml::background_paint& background) override {
        const litehtml::position& box = background.clip_box;
        // The clip reaches past the canvas, and so may the box. Once cut to the canvas, a box
        // wholly outside leaves an empty range and paints nothing.
        const glm::ivec2 from = glm::max(onCanvas({box.left(), box.top()}), 0);
        const glm::ivec2 to = glm::min(onCanvas({box.right(), box.bottom()}), m_canvas.size);
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) m_canvas.blend(x, y, colorOf(background.color));
        }
    }

    // There is no window here, so the width also serves as the height, for lengths that depend on
    // the viewport.
    void get_client_rect(litehtml::position& client) const override { client = {0, 0, cssWidth(), cssWidth()}; }

    void get_media_features(litehtml::media_features& media) const override {
        media.type = litehtml::media_type_screen;
        media.width = media.height = media.device_width = media.device_height = cssWidth();
    }

    // 12 points give 16 pixels; fractions are cut off, so 10 points give 13.
    int pt_to_px(int points) const override { return points * 4 / 3; }
    int get_default_font_size() const override { return kDefaultFontSize; }
    const char* get_default_font_name() const override { return "main"; }
    void get_language(std::string& language, std::string&) const override { language = "zh"; }

    void delete_font(Handle) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    // Borders still take up room in the layout, but are not drawn.
    void draw_borders(Handle, const litehtml::borders&, const litehtml::position&, bool) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void import_css(std::string&, const std::string&, std::string&) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
    void del_clip() override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // Null leaves the choice of element to litehtml.
        return nullptr;
    }

    std::vector<Face> m_faces;
    litehtml::context m_context;
    litehtml::document::ptr m_document;
    Pixels m_canvas;
    float m_canvasTop = 0;
    Vec2 m_canvasScale{1, 1};
};

class HtmlPage::Strip : public Picture {
public:
    // The base is set up before the members, so `document` can still be asked for its width there
    // and is moved from afterwards.
    Strip(std::shared_ptr<Document> document, float top, float height)
        : Picture({}, Rect::around({0, 0}, {document->width, height})), m_document(std::move(document)), m_top(top) {}

private:
    float maxScale() const override { return 2; }
    float restingScale() const override { return m_document->pictures.screenScale() * 1.5f; }
    Pixels paint(float scale) override { return m_document->paint(m_top, rect().size().y, pixelSizeAt(scale)); }

    std::shared_ptr<Document> m_document;
    float m_top;
};

HtmlPage::HtmlPage(Pictures& pictures, const std::string& html, float width)
    : m_document(std::make_shared<Document>(pictures, html, width)) {}

float HtmlPage::height() const {
    return m_document->height();
}

// Both are in design pixels, `top` from the top of the page. They are not checked against
// `height()`; past the end of the page there is no content to draw.
PictureRef HtmlPage::strip(float top, float height) const {
    return std::make_shared<Strip>(m_document, top, height);
}

}  // namespace lumo
