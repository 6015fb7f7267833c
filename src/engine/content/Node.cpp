/*
 * Holds the tree of values that the parsers fill, with typed reads on top of it. The reads of
 * single values go through Text, which checks the kind first, and a mismatch ends in Fail, which
 * puts the node's own file and line before the message. Merge and Set change a tree in place and
 * keep each entry's key in step with its parent.
 */
#include "engine/content/Node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>

namespace Engine {
namespace {

template <class Value>
Value ParseNumber(const Node& node, std::string_view expected) {
    std::string_view text = node.Text();
    // `from_chars` accepts no leading plus, so "+5" is parsed as "5".
    if (text.starts_with('+')) text.remove_prefix(1);
    Value value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12px" fails, as does "1.5" for a whole number. "inf" and
    // "nan" do parse as floating point and are refused by the last test. A null node fails too,
    // since its empty text has no digits.
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(static_cast<double>(value))) {
        node.Fail(fmt::format("expected {}, not '{}'", expected, node.text));
    }
    return value;
}

}  // namespace

SourceLocation::SourceLocation(std::string file, int line)
    : file(std::make_shared<const std::string>(std::move(file))), line(line) {}

SourceLocation SourceLocation::AtLine(int otherLine) const {
    SourceLocation other = *this;
    other.line = otherLine;
    return other;
}

std::string SourceLocation::ToString() const {
    return fmt::format("{}:{}", file ? *file : "?", line);
}

ContentError::ContentError(const SourceLocation& where, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", where.ToString(), message)) {}

Node Node::Scalar(std::string text, bool quoted) {
    return {.kind = Kind::Scalar, .text = std::move(text), .quoted = quoted};
}

const std::string& Node::Text() const {
    if (IsList() || IsMap())
        Fail(IsList() ? "expected a single value, not a list" : "expected a single value, not a map");
    return text;
}

const std::vector<Node>& Node::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

const std::vector<Node>& Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map of names and values");
    return children;
}

bool Node::Bool() const {
    // Text() goes first for its check of the kind. Only these exact spellings pass, so "True" or a
    // null fails.
    if (Text() != "true" && text != "false") Fail(fmt::format("expected true or false, not '{}'", text));
    return text == "true";
}

long long Node::Integer() const {
    return ParseNumber<long long>(*this, "a whole number");
}

double Node::Number() const {
    return ParseNumber<double>(*this, "a number");
}

float Node::Float() const {
    return ParseNumber<float>(*this, "a number");
}

const Node* Node::Find(std::string_view name) const {
    if (!IsMap()) return nullptr;
    const auto entry = std::ranges::find(children, name, &Node::key);
    return entry == children.end() ? nullptr : &*entry;
}

Node* Node::Find(std::string_view name) {
    return const_cast<Node*>(std::as_const(*this).Find(name));
}

const Node& Node::At(std::string_view name) const {
    const Node* entry = Find(name);
    if (!entry) Fail(fmt::format("'{}' is missing", name));
    return *entry;
}

Node& Node::Set(std::string name, Node value) {
    // Called for its check alone: a scalar or a list throws, while a null passes and becomes a map
    // below.
    Entries();
    kind = Kind::Map;
    Node* entry = Find(name);
    value.key = std::move(name);
    return entry ? *entry = std::move(value) : children.emplace_back(std::move(value));
}

void Node::Remove(std::string_view name) {
    std::erase_if(children, [name](const Node& entry) { return entry.key == name; });
}

void Node::Merge(const Node& patch) {
    if (!IsMap() || !patch.IsMap()) {
        // The patch brings its own key, but the parent finds this value under the present one, so
        // that has to survive the copy.
        std::string ownKey = std::move(key);
        *this = patch;
        key = std::move(ownKey);
        return;
    }
    location = patch.location;  // What the merged value still lacks is for the patch's author to supply.
    // {a: 1, b: {c: 2}} under {b: {d: 3}} becomes {a: 1, b: {c: 2, d: 3}}. Known keys keep their
    // place and new ones go to the end. A null in the patch replaces the value and does not remove
    // the entry.
    for (const Node& entry : patch.children) {
        if (Node* existing = Find(entry.key)) {
            existing->Merge(entry);
        } else {
            children.push_back(entry);
        }
    }
}

void Node::Fail(std::string_view message) const {
    throw ContentError(location, message);
}

}  // namespace Engine
