/*
 * Turns a picture source into a self-contained SVG tree with the styles and definitions it uses.
 * Text sources go to `lettering`, the others to a Loader, which serves a single load. Its `copy`
 * walks the source elements, and references lead through copyReferenced back into `copy`. What a
 * `use` or image shows lands in the tree, while paint and clips go through `define` into a map
 * keyed by content. Afterwards `write` gives an element's text and `complete` wraps it with the
 * definitions it reaches. The Loader keeps pointers into the SvgFiles, which must stay in place
 * meanwhile.
 */
#include "Drawing.h"

#include <algorithm>
#include <utility>

#include "Cache.h"

namespace lumo::bake {
namespace {

// References nested deeper than this are taken for a cycle.
constexpr int deepestReference = 24;
constexpr std::string_view definitionPrefix = "def-";

// Inside a group, a child with another tag, such as a gradient or loose text, is not copied. It
// can still enter the drawing as a definition when something refers to it.
const std::set<std::string> drawnTags = {"g",    "a",      "svg",     "use",  "image",    "path",   "rect",
                                         "line", "circle", "ellipse", "text", "polyline", "polygon"};

std::string escaped(const std::string& text) {
    if (text.find_first_of("&<\"") == text.npos) return text;
    // The ampersand has to go first, or the "&lt;" made from "<" would become "&amp;lt;".
    return replaceAll(replaceAll(replaceAll(text, "&", "&amp;"), "<", "&lt;"), "\"", "&quot;");
}

void erase(SvgElement& element, std::initializer_list<const char*> attributes) {
    for (const char* name : attributes) element.attributes.erase(name);
}

// Makes a plain group of a `use`, an image, a symbol or a root. The attributes that place or size
// it are dropped because they mean nothing on a group; copyUsed and copyImage turn them into
// transforms and frames. Dropping `href` also keeps resolveAttributes from making a definition of
// the target.
SvgElement groupLike(const SvgElement& element) {
    SvgElement group{"g", "", element.attributes, {}, element.where, false};
    erase(group, {"x", "y", "width", "height", "viewBox", "preserveAspectRatio", "href", "version", "space"});
    return group;
}

void reveal(SvgElement& element) {
    erase(element, {"display", "visibility"});
    // A partly transparent element keeps its opacity; only a value of 0 would go on hiding it.
    if (element.number("opacity", 1) == 0) erase(element, {"opacity"});
}

void setPivot(SvgElement& element, Point pivot) {
    element.attributes["data-pivot"] = formatNumber(pivot.x) + " " + formatNumber(pivot.y);
}

Point originOf(const SvgFile& file) {
    const Box box = file.viewBox();
    // A box from 0 0 with size 100 x 80 has its origin in the middle, at 50 40. A box that starts
    // elsewhere, such as -50 -40, is taken to have been drawn around its own zero point.
    return box.x == 0 && box.y == 0 ? box.middle() : Point{};
}

// Holds the state of one load. `styled` has the files whose css is taken care of, `defined` the
// names of elements already turned into definitions, and `metIds` the list items that matched
// something. `load` moves the drawing out, so a Loader is good for one call.
class Loader {
public:
    Loader(const Yaml& options, SvgFiles& files) : options(options), files(files) {}

    Drawing load(const Yaml& name) {
        const size_t hash = name.text().find('#');
        const SvgFile& file = files.find(name.scalar.substr(0, hash), name.where);
        // Marked before anything is copied, so that a reference back into this file does not add
        // its css early; it is appended below, after the borrowed styles.
        styled.insert(&file);
        if (hash == std::string::npos) {
            drawing.viewBox = file.viewBox();
            drawing.origin = originOf(file);
            drawing.root = copy(file.root, file, !file.isProp);
        } else {
            select(wayTo(name.scalar.substr(hash + 1), file, name.where), file);
        }
        if (!file.root.get("viewBox").empty()) drawing.viewport = {file.viewBox().width, file.viewBox().height};
        // What is borrowed gives way to the file's own styles, and those to the source's.
        const std::string own = withDefinitions(file.css, file, file.root.where);
        const Yaml* style = options.find("style");
        drawing.css += own + (style ? withDefinitions(style->text(), file, style->where) : "");
        // Has to come last, because copying is what fills `metIds` and `styled`.
        checkListedIds();
        return std::move(drawing);
    }

private:
    // One element keeps what it inherits, but nothing of where it and its ancestors stand.
    void select(const std::vector<const SvgElement*>& way, const SvgFile& file) {
        // The last element of the way is the chosen one and those before it are its ancestors. A
        // copy is changed here, since the file is shared with other loads.
        SvgElement chosen = *way.back();
        erase(chosen, {"transform"});
        reveal(chosen);
        if (!chosen.get("data-pivot").empty()) {
            const auto pivot = chosen.numbers("data-pivot", 2);
            drawing.origin = {pivot[0], pivot[1]};
        }
        drawing.root = copy(chosen, file, true);
        // The chosen element is the whole drawing now, but it was copied as a possible part so
        // that named elements inside it can be parts.
        drawing.root.isPart = false;
        // Wraps from the nearest ancestor outwards, so that the root ends up outermost and a
        // nearer fill or font still overrides a farther one.
        for (auto ancestor = way.rbegin() + 1; ancestor != way.rend(); ++ancestor) {
            SvgElement group = groupLike(**ancestor);
            // Opacity, clips, masks and filters act on an ancestor's whole group and are not
            // inherited, so they go as well, while fill, stroke and font attributes stay.
            erase(group, {"transform", "opacity", "display", "visibility", "clip-path", "mask", "filter"});
            resolveAttributes(group, file);
            group.children.push_back(std::move(drawing.root));
            drawing.root = std::move(group);
        }
    }

    // Copies an element and what it refers to, leaving the source untouched. `mayBePart` is handed
    // down through groups only, so a named element inside, say, a clip path or a nested svg does
    // not become a part.
    SvgElement copy(const SvgElement& source, const SvgFile& file, bool mayBePart) {
        const std::string& id = source.get("id");
        const bool isWhole = &source == &file.root || source.tag == "symbol";
        const bool isGroup = isWhole || source.tag == "g" || source.tag == "a";
        // Within a clip path a `use` stays a `use`, and its href then leads to a definition. An
        // image with embedded data needs no lookup and is copied as it stands.
        const bool isReplaced =
            (source.tag == "use" && !inClipPath) || (source.tag == "image" && !source.get("href").starts_with("data:"));
        SvgElement element = isGroup || isReplaced
                                 ? groupLike(source)
                                 : SvgElement{source.tag, source.text, source.attributes, {}, source.where, false};
        element.isPart = mayBePart && !isWhole && !id.empty();
        source.transform();
        resolveAttributes(element, file);
        if (isListed("show", id)) reveal(element);

        if (isReplaced && source.tag == "use") {
            copyUsed(source, file, element);
        } else if (isReplaced) {
            copyImage(source, element);
        } else {
            const bool drawsChildren = isGroup || source.tag == "svg";
            for (const SvgElement& child : source.children) {
                // The tag filter holds for groups and nested svg elements only. Elsewhere children
                // belong to their parent, like the stops of a gradient or the words of a text, and
                // are kept unless listed.
                if ((drawsChildren && !drawnTags.contains(child.tag)) || isListed("without", child.get("id"))) continue;
                element.children.push_back(copy(child, file, mayBePart && isGroup));
            }
        }
        return element;
    }

    void copyUsed(const SvgElement& use, const SvgFile& file, SvgElement& group) {
        const auto [target, home] = follow(use.get("href"), file, use.where);
        const Point at{use.number("x"), use.number("y")};
        if (at.x != 0 || at.y != 0) {
            // In SVG, x and y of a `use` shift its content before its own transform applies, so
            // the translation is the right-hand factor.
            group.attributes["transform"] = (use.transform() * Matrix::translation(at.x, at.y)).text();
        }
        if (!use.get("data-pivot").empty()) {
            const auto pivot = use.numbers("data-pivot", 2);
            // The pivot was given without the shift, which the group's transform now contains:
            // with x = 10 a pivot at 15 moves to 5.
            setPivot(group, {pivot[0] - at.x, pivot[1] - at.y});
        }
        // Leaves the group itself in place, but empty.
        if (isListed("without", target->get("id"))) return;

        SvgElement used = copyReferenced(*target, *home, group.isPart && !home->isProp, use.where);
        // The group already stands for the part; otherwise one shape would count as two.
        used.isPart = false;
        if (target == &home->root) {
            // A whole file is placed by its origin: a viewBox of 0 0 100 80 is shifted by -50 -40,
            // so that its middle lands on the spot of the `use`.
            used.attributes["transform"] = Matrix::translation(-originOf(*home).x, -originOf(*home).y).text();
        } else if (target->tag == "symbol" && !target->get("viewBox").empty()) {
            const auto box = target->numbers("viewBox", 4);
            const Point size{use.number("width", box[2]), use.number("height", box[3])};
            const double scale = std::min(size.x / box[2], size.y / box[3]);
            // Read from right to left: the middle of the viewBox goes to zero, is scaled, and then
            // goes to the middle of the target size. A viewBox of 0 0 20 10 in 100 x 100 is scaled
            // by min(5, 10) = 5, and its middle 10 5 lands on 50 50.
            const Matrix fit = Matrix::translation(size.x / 2, size.y / 2) * Matrix::scaling(scale, scale) *
                               Matrix::translation(-box[0] - box[2] / 2, -box[1] - box[3] / 2);
            used.attributes["transform"] = fit.text();
        }
        group.children.push_back(std::move(used));
    }

    void copyImage(const SvgElement& image, SvgElement& group) {
        const SvgFile& file = files.find(image.get("href"), image.where);
        const Box view = file.viewBox();
        // A missing side follows from the other by the proportions of the picture. For a 200 x 100
        // picture, a height of 50 alone gives a width of 100, and with neither side given it keeps
        // 200 x 100.
        const double width = image.number("width", image.number("height", view.height) * view.width / view.height);
        const Box box{image.number("x"), image.number("y"), width,
                      image.number("height", width * view.height / view.width)};
        if (image.get("data-pivot").empty()) setPivot(group, box.middle());

        // A picture inherits no paint from the drawing that it is placed in.
        SvgElement& frame = group.children.emplace_back();
        frame.tag = "svg";
        frame.attributes = {{"x", formatNumber(box.x)},
                            {"y", formatNumber(box.y)},
                            {"width", formatNumber(box.width)},
                            {"height", formatNumber(box.height)},
                            {"viewBox", view.text()},
                            {"style", "fill:#000;stroke:none;stroke-width:1;fill-opacity:1;stroke-dasharray:none"}};
        const std::string& fit = image.get("preserveAspectRatio");
        if (!fit.empty()) frame.attributes["preserveAspectRatio"] = fit;
        frame.children.push_back(copyReferenced(file.root, file, false, image.where));
    }

    SvgElement copyReferenced(const SvgElement& target, const SvgFile& file, bool mayBePart, const Where& where) {
        // A cycle would otherwise recurse without end. The count is not lowered on a throw, which
        // does no harm as the failure ends this load.
        if (++depth > deepestReference) throw Error(where, "this refers to itself");
        // Adds the css of a borrowed file once. The file is marked before its css is resolved, so
        // a url() in it that leads back to the same file does not start over.
        if (styled.insert(&file).second) drawing.css += withDefinitions(file.css, file, file.root.where);
        SvgElement element = copy(target, file, mayBePart);
        --depth;
        return element;
    }

    void resolveAttributes(SvgElement& element, const SvgFile& file) {
        for (auto& [name, value] : element.attributes) {
            if (name == "href" && !value.starts_with("data:")) value = "#" + define(value, file, element.where);
            if (contains(value, "url(")) value = withDefinitions(value, file, element.where);
        }
    }

    std::string withDefinitions(std::string text, const SvgFile& file, const Where& where) {
        for (size_t at = text.find("url("); at != text.npos; at = text.find("url(", at)) {
            // Skips past "url(" so that the next search starts at the replacement and does not
            // resolve it again. The split strips quotes and blanks: url('#glow') is looked up as
            // #glow.
            at += 4;
            const size_t size = text.find(')', at) - at;
            text.replace(at, size, "#" + define(join(split(text.substr(at, size), "'\" ")), file, where));
        }
        return text;
    }

    std::string define(const std::string& href, const SvgFile& file, const Where& where) {
        const auto [target, home] = follow(href, file, where);
        // Spares copying the same element again. Two different elements with equal content still
        // meet below, since their names come from that content.
        if (const auto known = defined.find(target); known != defined.end()) return known->second;
        // A clip path may hold a <use> but no group.
        const bool wasInClipPath = std::exchange(inClipPath, target->tag == "clipPath");
        SvgElement element = copyReferenced(*target, *home, false, where);
        inClipPath = wasInClipPath;
        // The source's id must not enter the hash, or equal paint under two ids would get two
        // names. The new id is put in after hashing, right behind the tag: after "<clipPath" that
        // is position 1 + 8.
        element.attributes.erase("id");
        std::string text = drawing.write(element);
        const std::string name = std::string(definitionPrefix) + hashOf(text);
        drawing.definitions[name] = text.insert(1 + element.tag.size(), " id=\"" + name + "\"");
        return defined[target] = name;
    }

    std::pair<const SvgElement*, const SvgFile*> follow(const std::string& href, const SvgFile& file,
                                                        const Where& where) {
        const size_t hash = href.find('#');
        // "#id" stays in the same file, "file#id" looks in another one, and a name without "#"
        // means the whole root of that file.
        const SvgFile& home = hash == 0 ? file : files.find(href.substr(0, hash), where);
        return {hash == href.npos ? &home.root : wayTo(href.substr(hash + 1), home, where).back(), &home};
    }

    static const std::vector<const SvgElement*>& wayTo(const std::string& id, const SvgFile& file, const Where& where) {
        const auto found = file.ids.find(id);
        if (found == file.ids.end()) throw Error(where, "unknown id " + inQuotes(id) + " in " + file.source.path);
        return found->second;
    }

    bool isListed(const char* option, const std::string& id) {
        const Yaml* list = id.empty() ? nullptr : options.find(option);
        if (!list) return false;
        bool listed = false;
        for (const Yaml* item : list->each()) {
            if (!matches(item->text(), id)) continue;
            // Goes on after the first match, so that a second item that fits the same id also
            // counts as met.
            metIds.insert(item);
            listed = true;
        }
        return listed;
    }

    // An id inside something that was left out is never met, but is no mistake.
    void checkListedIds() const {
        for (const char* option : {"without", "show"}) {
            if (!options.find(option)) continue;
            for (const Yaml* id : options.at(option).each()) {
                const auto hasIt = [&](const SvgFile* file) { return file->ids.contains(id->text()); };
                if (!metIds.contains(id) && std::ranges::none_of(styled, hasIt)) {
                    id->fail("unknown id " + inQuotes(id->scalar));
                }
            }
        }
    }

    const Yaml& options;
    SvgFiles& files;
    Drawing drawing;
    std::set<const SvgFile*> styled;
    std::map<const SvgElement*, std::string> defined;
    std::set<const Yaml*> metIds;
    int depth = 0;
    bool inClipPath = false;
};

Drawing lettering(const Yaml& source) {
    constexpr double defaultSize = 64;
    constexpr double lineHeight = 1.25;
    constexpr double baselineBelowMiddle = .36;
    source.allowOnly({"text", "size", "color"});
    const double size = source.find("size") ? source.at("size").positive() : defaultSize;
    const Words lines = split(source.at("text").text(), "\n");
    Drawing drawing;
    drawing.root.tag = "g";
    drawing.root.attributes = {{"font-size", formatNumber(size)},
                               {"font-weight", "bold"},
                               {"text-anchor", "middle"},
                               {"fill", source.find("color") ? source.at("color").text() : "#4a3528"}};
    // Centres the block of lines on y = 0. Two lines at size 64 have baselines at 64 * (.36 -
    // .625) = -16.96 and, 80 further down, 63.04.
    double y = size * (baselineBelowMiddle - lineHeight * (static_cast<double>(lines.size()) - 1) / 2);
    for (const std::string& line : lines) {
        SvgElement& text = drawing.root.children.emplace_back();
        text.tag = "text";
        text.attributes["y"] = formatNumber(y);
        // An element without a tag is bare text, which `write` escapes and puts out as it is.
        text.children.emplace_back().text = line;
        y += size * lineHeight;
    }
    return drawing;
}

void collectDefinitions(const Drawing& drawing, const std::string& text, std::map<std::string, std::string>& needed) {
    for (size_t at = text.find(definitionPrefix); at != text.npos; at = text.find(definitionPrefix, at + 1)) {
        // A name ends at the bracket of a url() or at the quote of an attribute. Something that
        // merely looks like a name is not found and is passed over.
        const auto found = drawing.definitions.find(text.substr(at, text.find_first_of(")\"", at) - at));
        // The insertion succeeds once per name, which ends the recursion even though a definition
        // contains its own id.
        if (found != drawing.definitions.end() && needed.insert(*found).second) {
            collectDefinitions(drawing, found->second, needed);
        }
    }
}

}  // namespace

Drawing Drawing::load(const Yaml& source, SvgFiles& files) {
    if (source.find("text")) return lettering(source);
    if (!source.isMap()) return Loader(source, files).load(source);
    // `size` and `scale` are allowed but not read here.
    source.allowOnly({"from", "size", "scale", "style", "without", "show"});
    return Loader(source, files).load(source.at("from"));
}

std::string Drawing::openTag(const SvgElement& element) const {
    std::string text = "<" + element.tag;
    for (const auto& [name, value] : element.attributes) {
        // Only styles still care for ids; without them, copies of one shape come out alike.
        if (name.starts_with("data-") || (name == "id" && !contains(css, "#" + value))) continue;
        text += " " + name + "=\"" + escaped(value) + "\"";
    }
    return text + ">";
}

std::string Drawing::write(const SvgElement& element) const {
    if (element.tag.empty()) return escaped(element.text);
    std::string text = openTag(element);
    for (const SvgElement& child : element.children) text += write(child);
    return text + "</" + element.tag + ">";
}

std::string Drawing::complete(const std::string& body) const {
    std::map<std::string, std::string> needed;
    // The css may refer to definitions just as the body does. The map keeps them sorted by name,
    // so the same needs give the same text.
    collectDefinitions(*this, css, needed);
    collectDefinitions(*this, body, needed);
    std::string text = css.empty() ? "<defs>" : "<style>" + escaped(css) + "</style><defs>";
    for (const auto& [name, definition] : needed) text += definition;
    text += "</defs>" + body;
    // The size of the outer svg decides what percentages mean, so the file's own is used where a
    // "%" occurs and a size is known.
    const Point size = contains(text, "%") && viewport.x > 0 ? viewport : Point{1536, 2048};
    return "<svg overflow=\"visible\" width=\"" + formatNumber(size.x) + "\" height=\"" + formatNumber(size.y) + "\">" +
           text + "</svg>";
}

}  // namespace lumo::bake
