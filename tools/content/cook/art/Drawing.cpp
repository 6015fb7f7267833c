/*
 * Parses an SVG file into the pieces to be cut from it, and writes it out again as SVG text for
 * one variant. The constructor checks the canvas first, then reads the pieces, then gathers the
 * variant names. The parsed document stays unchanged afterwards, as each request for SVG text
 * edits a copy. Bad input is reported as a ContentError that carries a place in the file.
 */
#include "content/cook/art/Drawing.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <sstream>

namespace Cook {

using Engine::ContentError;
using Engine::SourceLocation;

namespace {

// A style element with a value for this attribute applies to that variant alone; other style
// elements are left in place for every variant.
constexpr const char* VARIANT = "data-variant";

const xmlChar* Xml(const char* text) {
    return reinterpret_cast<const xmlChar*>(text);
}

/// Copies and frees a text that libxml2 has allocated.
std::string Take(xmlChar* text) {
    const std::unique_ptr<xmlChar, xmlFreeFunc> owner(text, xmlFree);
    return text ? reinterpret_cast<const char*>(text) : "";
}

// Gives an empty text for a missing attribute too, so callers that must tell the two apart ask
// xmlHasProp.
std::string Attribute(const xmlNode* element, const char* name) {
    return Take(xmlGetProp(element, Xml(name)));
}

bool IsNamed(const xmlNode* element, const char* name) {
    return xmlStrEqual(element->name, Xml(name));
}

SourceLocation Locate(const xmlNode* element, const SourceLocation& file) {
    return file.AtLine(static_cast<int>(xmlGetLineNo(element)));
}

template <std::size_t COUNT>
std::optional<std::array<double, COUNT>> Numbers(const xmlNode* element, const char* name, const SourceLocation& file) {
    // Nothing is returned only if the attribute is missing; one that is present but malformed is
    // an error.
    if (!xmlHasProp(element, Xml(name))) return std::nullopt;
    std::string text = Attribute(element, name);
    std::ranges::replace(text, ',', ' ');
    std::istringstream stream(text);
    std::array<double, COUNT> numbers{};
    for (double& number : numbers) stream >> number;
    // Too few numbers leave the stream failed, and anything after the last one lands in `rest`.
    // For four numbers, "0,0 64 32" passes, while "0 0 64" and "0 0 64 32 5" both throw.
    if (std::string rest; !stream || stream >> rest) {
        throw ContentError(Locate(element, file), fmt::format("{} takes {} {}, not '{}'", name, COUNT,
                                                              COUNT == 1 ? "number" : "numbers", text));
    }
    return numbers;
}

std::optional<SvgRect> Rectangle(const xmlNode* element, const char* name, const SourceLocation& file) {
    const auto numbers = Numbers<4>(element, name, file);
    if (!numbers) return std::nullopt;
    const auto [x, y, width, height] = *numbers;
    if (width <= 0 || height <= 0) throw ContentError(Locate(element, file), fmt::format("{} has no area", name));
    return SvgRect{x, y, width, height};
}

/// `piece` holds the defaults.
Piece ReadPiece(const xmlNode* element, Piece piece, const SourceLocation& file) {
    // The location is always the element's own, even where the other values are inherited, so that
    // errors point at the right line.
    piece.location = Locate(element, file);
    if (const auto frame = Rectangle(element, "data-frame", file)) piece.frame = frame;
    if (const auto border = Numbers<4>(element, "data-border", file)) piece.border = *border;
    if (const auto resolution = Numbers<1>(element, "data-resolution", file)) piece.resolution = resolution->front();
    // Checked after the defaults and the element's own values are merged, so both are covered.
    if (std::ranges::min(piece.border) < 0) throw ContentError(piece.location, "data-border is negative");
    if (piece.resolution <= 0) throw ContentError(piece.location, "data-resolution must be above 0");
    if (xmlHasProp(element, Xml("data-atlas"))) {
        const std::string placement = Attribute(element, "data-atlas");
        if (placement == "small") {
            piece.placement = Placement::Small;
        } else if (placement == "none") {
            piece.placement = Placement::Absent;
        } else {
            throw ContentError(piece.location, fmt::format("data-atlas is small or none, not '{}'", placement));
        }
    }
    return piece;
}

// Gathers the elements in document order before anyone alters the tree; Svg unlinks them, which
// would break a walk through siblings still under way.
void FindVariantStyles(xmlNode* parent, std::vector<xmlNode*>& styles) {
    for (xmlNode* child = xmlFirstElementChild(parent); child; child = xmlNextElementSibling(child)) {
        if (!IsNamed(child, "style")) {
            FindVariantStyles(child, styles);
        } else if (!Attribute(child, VARIANT).empty()) {
            styles.push_back(child);
        }
    }
}

std::vector<xmlNode*> VariantStyles(const xmlDoc* document) {
    std::vector<xmlNode*> styles;
    FindVariantStyles(xmlDocGetRootElement(document), styles);
    return styles;
}

std::shared_ptr<xmlDoc> ParseXml(std::string_view text, const SourceLocation& file) {
    // The first fault is the one to show: those after it mostly follow from it.
    std::optional<ContentError> fault;
    // Stores the fault instead of throwing it, because an exception must not pass through
    // libxml2's C code.
    auto noteFault = [&](const xmlError& error) {
        if (fault || error.level == XML_ERR_WARNING) return;
        const std::string_view message = error.message;
        fault.emplace(file.AtLine(error.line), fmt::format("bad XML: {}", message.substr(0, message.find('\n'))));
    };
    xmlSetStructuredErrorFunc(&noteFault,
                              [](void* note, auto* error) { (*static_cast<decltype(noteFault)*>(note))(*error); });
    // NONET bars network access while parsing, and BIG_LINES lets line numbers above 65535 be
    // reported correctly.
    std::shared_ptr<xmlDoc> document(xmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, nullptr,
                                                   XML_PARSE_NONET | XML_PARSE_BIG_LINES),
                                     xmlFreeDoc);
    // The handler refers to locals of this function, so it must be removed before they go out of
    // scope.
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    // Comes before the check for a document, since libxml2 can report an error and the reason
    // would otherwise be lost.
    if (fault) throw *fault;
    if (!document) throw ContentError(file, "bad XML: the file is empty");
    return document;
}

}  // namespace

// `document` is parsed with `location`, so the class must declare `location` first: members are
// initialised in the order of declaration.
Drawing::Drawing(std::string_view text, const std::string& fileName)
    : location(fileName), document(ParseXml(text, location)) {
    ReadCanvas();
    ReadPieces();
    for (const xmlNode* style : VariantStyles(document.get())) variants.insert(Attribute(style, VARIANT));
}

std::string Drawing::Svg(const std::string& variant) const {
    const std::shared_ptr<xmlDoc> copy(xmlCopyDoc(document.get(), 1), xmlFreeDoc);
    xmlNode* root = xmlDocGetRootElement(copy.get());
    // Without a fixed width and height, the viewBox alone determines the drawing's proportions,
    // and the renderer can choose the scale.
    xmlUnsetProp(root, Xml("width"));
    xmlUnsetProp(root, Xml("height"));
    // Every variant style leaves the tree, and only those of the wanted variant return, in their
    // old order. A name that matches none gives the drawing with just its plain styles.
    for (xmlNode* style : VariantStyles(copy.get())) {
        xmlUnlinkNode(style);
        if (Attribute(style, VARIANT) == variant) {
            xmlAddChild(root, style);  // Last, so that it wins over the plain style sheets.
        } else {
            // Once unlinked, the node is no longer freed along with the document.
            xmlFreeNode(style);
        }
    }
    xmlChar* text = nullptr;
    int size = 0;
    xmlDocDumpMemory(copy.get(), &text, &size);
    return Take(text);
}

void Drawing::ReadCanvas() {
    const xmlNode* root = xmlDocGetRootElement(document.get());
    const auto box = Rectangle(root, "viewBox", location);
    if (!IsNamed(root, "svg") || !box) throw ContentError(Locate(root, location), "expected an <svg> with a viewBox");
    viewBox = *box;
    const std::array centre{viewBox.x + viewBox.width / 2, viewBox.y + viewBox.height / 2};
    // Without data-origin, the origin is the middle of the viewBox: "0 0 64 32" gives (32, 16).
    origin = Numbers<2>(root, "data-origin", location).value_or(centre);
}

void Drawing::ReadPieces() {
    xmlNode* root = xmlDocGetRootElement(document.get());
    // The root's own data attributes serve as defaults for each group: data-resolution="2" on the
    // root holds for every group that doesn't set its own.
    const Piece whole = ReadPiece(root, {}, location);
    std::set<std::string> ids;
    for (xmlNode* child = xmlFirstElementChild(root); child; child = xmlNextElementSibling(child)) {
        const std::string id = Attribute(child, "id");
        // Only groups directly under the root that have an id become pieces; ids on nested or
        // other elements are neither cut nor checked for duplicates.
        if (!IsNamed(child, "g") || id.empty()) continue;
        if (!ids.insert(id).second) throw ContentError(Locate(child, location), fmt::format("'{}' is given twice", id));
        pieces.push_back(ReadPiece(child, whole, location));
        pieces.back().id = id;
    }
    // A drawing without such groups is a single piece with the root's settings.
    if (pieces.empty()) pieces.push_back(whole);
}

}  // namespace Cook
