/*
 * Reads plain values and enums from nodes, and writes plain values back. PlainCodec forwards to
 * the ReadPlain or WritePlain overload for the value's type, and these overloads define the
 * notations. Vectors, rects and colours may be read from lists or from maps keyed by letter, but
 * are written as maps. Bad input ends in node.Fail, which throws, so the code after such a check
 * can count on good input.
 */
#include "engine/reflect/Codec.h"

#include <fmt/format.h>

#include <charconv>
#include <utility>

#include "engine/content/ContentFiles.h"
#include "engine/core/TypeName.h"

namespace Engine {
namespace {

constexpr std::string_view PALETTE_FILE = "palette.yaml";

struct Palette {
    Node colors = Files().Has(PALETTE_FILE) ? Files().ReadYaml(PALETTE_FILE) : Node();
};

/// A list of numbers in content; in a stored record, a map with one letter for each.
template <size_t COUNT>
std::array<float, COUNT> ReadNumbers(const Node& node, std::string_view letters, std::string_view expected) {
    std::array<float, COUNT> numbers{};
    // The count is checked for lists; a map is read by letter instead, so the order of its entries
    // does not matter. A scalar has no children and fails here.
    if (!node.IsMap() && node.children.size() != COUNT) node.Fail(fmt::format("expected {}", expected));
    for (size_t i = 0; i < COUNT; ++i) {
        numbers[i] = (node.IsMap() ? node.At(letters.substr(i, 1)) : node.children[i]).Float();
    }
    return numbers;
}

Node WriteNumbers(std::string_view letters, std::initializer_list<float> numbers) {
    Node map = Node::Map();
    // The number of entries so far picks the next letter: with "xy", the first number goes under x
    // and the second under y. There must be at least as many letters as numbers, and no letter
    // twice.
    for (float number : numbers) map.Set(std::string(1, letters[map.children.size()]), Codec<float>::Write(number));
    return map;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    // Parsing stops at the first character that is not a hex digit, so "#12345g" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, text.end(), bits, 16).ptr != text.end()) return std::nullopt;
    // Six digits get an opaque alpha: "#ff8000" becomes 0xff8000ff, which gives 1, 0.502, 0 and 1.
    if (text.size() == 7) bits = bits << 8 | 0xff;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

void ReadPlain(bool& value, const Node& node) {
    value = node.Bool();
}

template <std::integral Whole>
void ReadPlain(Whole& value, const Node& node) {
    // Read at the widest type and then checked, so that 3000000000 for a 32-bit int fails instead
    // of wrapping round.
    const long long number = node.Integer();
    if (!std::in_range<Whole>(number)) node.Fail(fmt::format("{} is out of range", number));
    value = static_cast<Whole>(number);
}

void ReadPlain(float& value, const Node& node) {
    value = node.Float();
}

void ReadPlain(double& value, const Node& node) {
    value = node.Number();
}

void ReadPlain(std::string& value, const Node& node) {
    value = node.Text();
}

void ReadPlain(Node& value, const Node& node) {
    value = node;
}

void ReadPlain(Vec2& value, const Node& node) {
    if (node.IsScalar()) return void(value = Vec2(node.Float()));
    const auto [x, y] = ReadNumbers<2>(node, "xy", "[x, y]");
    value = {x, y};
}

void ReadPlain(Vec3& value, const Node& node) {
    if (node.IsScalar()) return void(value = Vec3(node.Float()));
    const auto [x, y, z] = ReadNumbers<3>(node, "xyz", "[x, y, z]");
    value = {x, y, z};
}

void ReadPlain(Rect& value, const Node& node) {
    const auto [left, bottom, right, top] = ReadNumbers<4>(node, "lbrt", "[left, bottom, right, top]");
    value = {{left, bottom}, {right, top}};
}

void ReadPlain(Color& value, const Node& node) {
    if (!node.IsScalar()) {
        const auto [r, g, b, a] = ReadNumbers<4>(node, "rgba", "a colour (\"#rrggbb\" needs its quotes)");
        return void(value = {r, g, b, a});
    }
    // For "ink 0.5" the name is "ink" and the alpha text "0.5". With no space, substr takes the
    // whole text as the name.
    const size_t space = node.text.find(' ');
    const std::string name = node.text.substr(0, space);
    const Node* named = name.starts_with('#') ? nullptr : Service<Palette>().colors.Find(name);
    // A palette entry must itself be a hex colour, since its text is not looked up again. A name
    // that is not in the palette is tried as hex, and fails for want of a '#'.
    const std::optional<Color> color = ParseHexColor(named ? named->Text() : name);
    if (!color) node.Fail(fmt::format("unknown colour '{}'", name));
    value = *color;
    if (space == std::string::npos) return;
    Node alpha = node;
    alpha.text.erase(0, space + 1);
    // Replaces the alpha that came with the colour, rather than multiplying it: "#ff000080 0.5"
    // ends with 0.5.
    value.a = alpha.Float();
}

// Takes bool as well, which fmt writes as "true" or "false".
template <std::integral Whole>
Node WritePlain(Whole value) {
    return Node::Scalar(fmt::to_string(value));
}

// The shortest text that reads back exactly, and that never passes for a whole number.
template <std::floating_point Real>
Node WritePlain(Real value) {
    std::string text = fmt::to_string(value);
    // Text made of digits and a minus sign alone gets a fraction: "3" becomes "3.0", while "2.5"
    // and "1e+20" stay as they are.
    if (text.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    return Node::Scalar(std::move(text));
}

Node WritePlain(const std::string& value) {
    return Node::Scalar(value, true);
}

Node WritePlain(const Node& value) {
    return value;
}

Node WritePlain(Vec2 value) {
    return WriteNumbers("xy", {value.x, value.y});
}

Node WritePlain(Vec3 value) {
    return WriteNumbers("xyz", {value.x, value.y, value.z});
}

Node WritePlain(Rect value) {
    return WriteNumbers("lbrt", {value.min.x, value.min.y, value.max.x, value.max.y});
}

Node WritePlain(Color value) {
    return WriteNumbers("rgba", {value.r, value.g, value.b, value.a});
}

}  // namespace

template <class V>
void PlainCodec<V>::Read(V& value, const Node& node, Reader&) {
    ReadPlain(value, node);
}

template <class V>
Node PlainCodec<V>::Write(const V& value) {
    return WritePlain(value);
}

// The template bodies are visible only in this source file, so each type that Plain admits needs
// its line here, or code using it will not link. It also needs a ReadPlain and a WritePlain that
// fit.
template struct PlainCodec<bool>;
template struct PlainCodec<int>;
template struct PlainCodec<long>;
template struct PlainCodec<long long>;
template struct PlainCodec<float>;
template struct PlainCodec<double>;
template struct PlainCodec<std::string>;
template struct PlainCodec<Vec2>;
template struct PlainCodec<Vec3>;
template struct PlainCodec<Rect>;
template struct PlainCodec<Color>;
template struct PlainCodec<Node>;

int Detail::ReadEnum(std::span<const Enumerator> all, const Node& node, const Reader& reader) {
    int number = 0;
    if (node.IsList()) {
        // Flags are combined bit by bit: names numbered 1 and 4 give 5, and an empty list gives 0.
        for (const Node& flag : node.children) number |= ReadEnum(all, flag, reader);
    } else if (const Enumerator* found = FindEnumerator(all, node.Text())) {
        number = found->number;
    } else if (reader.GetMode() == Reader::Mode::Stored) {
        // Codec<E>::Write stores enums by number, so a stored record may hold one where authored
        // content must use a name. The number is not checked against the enumerators.
        ReadPlain(number, node);
    } else {
        std::vector<std::string_view> names;
        for (const Enumerator& enumerator : all) {
            // Enumerators without a name cannot be written in content, so the message leaves them
            // out.
            if (!enumerator.name.empty()) names.push_back(enumerator.name);
        }
        node.Fail(fmt::format("'{}' is not one of {}", node.text, fmt::join(names, ", ")));
    }
    return number;
}

// A null type means the node named none, which calls for a different message from naming one of
// the wrong kind.
void Detail::FailWrongType(const Node& node, const TypeInfo* given, const std::type_info& wanted) {
    node.Fail(given ? fmt::format("{} is not a {}", given->name, TypeName(wanted))
                    : fmt::format("expected the name of a kind of {}", TypeName(wanted)));
}

}  // namespace Engine
