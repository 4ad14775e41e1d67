/*
 * Finds a drawing or prop by name, parses it with libxml2 and turns it into a plain tree of
 * SvgElement that no longer needs the library. find() picks the file and has it parsed through the
 * memo; parse() converts the nodes, gathers the CSS and then indexes the ids. The index and each
 * element's `where` point into the SvgFile itself, so it stays in one place on the heap and is
 * handed out as const. Attributes are read through get(), on which the number and transform
 * readers build their checks.
 */
#include "SvgFiles.h"

#include <libxml/parser.h>

#include <algorithm>

#include "Names.h"

namespace lumo::bake {
namespace {

// libxml2 has null for absent text, from which no std::string may be made.
std::string textOf(const xmlChar* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

// What editors keep in their own namespaces is of no use here.
bool isForeign(const xmlNs* space) {
    // An element or attribute without a namespace counts as the drawing's own. SVG and XLink pass
    // too, as their namespaces lie under that host.
    return space && !contains(textOf(space->href), "www.w3.org");
}

// Taking a drawing apart must see these properties, also where an editor has put them in `style`.
void liftStyle(SvgElement& element) {
    static const std::set<std::string> lifted = {"opacity", "display", "visibility", "clip-path", "mask", "filter"};
    Words kept;
    // From `opacity:.5;fill:red` come an attribute `opacity` of .5 and a `style` of `fill:red`. A
    // lifted value replaces an attribute of the same name, just as style wins over such attributes
    // in CSS.
    for (const std::string& declaration : split(element.get("style"), ";")) {
        const size_t colon = declaration.find(':');
        const std::string name = trim(declaration.substr(0, colon));
        if (lifted.contains(name)) {
            element.attributes[name] = trim(declaration.substr(colon + 1));
        } else {
            kept.push_back(declaration);
        }
    }
    element.attributes.erase("style");
    if (!kept.empty()) element.attributes["style"] = join(kept, ";");
}

SvgElement convert(const xmlNode& node, SvgFile& file) {
    SvgElement element;
    element.tag = textOf(node.name);
    element.where = {&file.source, static_cast<int>(xmlGetLineNo(&node))};
    for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
        if (isForeign(attribute->ns) || !attribute->children) continue;
        // The name comes without its prefix, so `xlink:href` is stored as `href`.
        element.attributes[textOf(attribute->name)] = textOf(attribute->children->content);
    }
    // This must follow the loop above, or a plain attribute read later would overwrite what was
    // lifted.
    liftStyle(element);
    const bool holdsText = element.tag == "text" || element.tag == "tspan" || element.tag == "textPath";
    for (const xmlNode* child = node.children; child; child = child->next) {
        const bool isText = child->type == XML_TEXT_NODE || child->type == XML_CDATA_SECTION_NODE;
        if (isText && element.tag == "style") file.css += textOf(child->content);
        // Text becomes a child with an empty tag, in order among its sibling elements. Elsewhere
        // it is dropped, being mostly the blanks between shapes.
        if (isText && holdsText) element.children.emplace_back().text = textOf(child->content);
        if (child->type == XML_ELEMENT_NODE && !isForeign(child->ns)) element.children.push_back(convert(*child, file));
    }
    return element;
}

// Parts of different groups may share an id (two fish, each with a `tail`); a reference takes the first.
void indexIds(const SvgElement& element, std::vector<const SvgElement*>& way, SvgFile& file) {
    way.push_back(&element);
    // The way is copied with the element itself as its last entry, and emplace leaves an id that
    // is already there alone. The pointers lead into the `children` vectors, so the tree must not
    // change once it is indexed.
    if (!element.get("id").empty()) file.ids.emplace(element.get("id"), way);
    for (const SvgElement& child : element.children) indexIds(child, way, file);
    way.pop_back();
}

std::unique_ptr<SvgFile> parse(const SourceFile& source, const std::string& text, bool isProp) {
    static std::once_flag started;
    std::call_once(started, xmlInitParser);

    auto file = std::make_unique<SvgFile>();
    file->source = source;
    file->isProp = isProp;
    // Later complaints follow from the first.
    struct Complaint {
        int line = 0;
        std::string reason;
    } first;
    // The handler writes to a local variable, so it is taken off again as soon as the parser
    // returns. Warnings and errors that the parser can recover from are passed over.
    xmlSetStructuredErrorFunc(&first, [](void* data, auto error) {
        auto& complaint = *static_cast<Complaint*>(data);
        if (error->level == XML_ERR_FATAL && complaint.reason.empty()) complaint = {error->line, trim(error->message)};
    });
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr, XML_PARSE_NONET), xmlFreeDoc);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Without a fatal complaint the line is still 0, so the first line is named instead.
    if (!document) throw Error({&source, std::max(1, first.line)}, "broken SVG: " + first.reason);

    // `source` has been set by now, and convert() copies all strings, so the document can be freed
    // on return.
    file->root = convert(*xmlDocGetRootElement(document.get()), *file);
    if (file->root.tag != "svg") file->root.fail("broken SVG: it must start with <svg>");
    std::vector<const SvgElement*> way;
    indexIds(file->root, way, *file);
    return file;
}

}  // namespace

const std::string& SvgElement::get(const std::string& name) const {
    // A static string lets a reference be returned for a missing attribute as well.
    static const std::string none;
    const auto found = attributes.find(name);
    return found == attributes.end() ? none : found->second;
}

double SvgElement::number(const std::string& name, double otherwise) const {
    return get(name).empty() ? otherwise : numbers(name, 1)[0];
}

std::vector<double> SvgElement::numbers(const std::string& name, size_t count) const {
    std::vector<double> values;
    const Words words = split(replaceAll(get(name), "px", ""), " ,");
    for (const std::string& word : words) {
        if (const auto value = parseNumber(word)) values.push_back(*value);
    }
    // Both counts are needed: for two numbers, `10 x 20` yields two values but three words, and
    // must fail.
    if (values.size() != count || words.size() != count) fail("broken " + name + " " + inQuotes(get(name)));
    return values;
}

Matrix SvgElement::transform() const {
    try {
        return Matrix::parse(get("transform"));
    } catch (const std::exception& error) {
        // The parser knows nothing of the element, so its message is thrown again with the
        // element's place.
        fail(error.what());
    }
}

bool SvgElement::hasParts() const {
    return std::ranges::any_of(children, [](const SvgElement& child) { return child.isPart || child.hasParts(); });
}

Box SvgFile::viewBox() const {
    Box box;
    if (root.get("viewBox").empty()) {
        // A missing width or height counts as 0 here.
        box = {0, 0, root.number("width"), root.number("height")};
    } else {
        const auto values = root.numbers("viewBox", 4);
        box = {values[0], values[1], values[2], values[3]};
    }
    if (box.empty()) root.fail("the drawing needs a viewBox");
    return box;
}

const SvgFile& SvgFiles::find(std::string name, const Where& where) {
    // Dropping the ending first lets `fish` and `fish.svg` lead to the same entry.
    if (name.ends_with(".svg")) name.resize(name.size() - 4);
    if (name.starts_with(Props::prefix)) {
        const auto& prop = files.get(name, [&]() -> std::unique_ptr<SvgFile> {
            const auto text = props.svg(name.substr(Props::prefix.size()));
            return text ? parse({name, ""}, *text, true) : nullptr;
        });
        if (!prop) throw Error(where, "unknown prop " + inQuotes(name));
        return *prop;
    }
    for (const std::string& candidate : candidates(name + ".svg", where)) {
        // Normalizing makes `a/../fish.svg` and `fish.svg` one key, so that they share one parsed
        // file. The first candidate that exists wins.
        const auto relative = std::filesystem::path(candidate).lexically_normal();
        const auto path = root / relative;
        if (!std::filesystem::exists(path)) continue;
        return *files.get(path, [&] { return parse({path, relative.parent_path()}, readFile(path), false); });
    }
    throw Error(where, "unknown drawing " + inQuotes(name));
}

}  // namespace lumo::bake
