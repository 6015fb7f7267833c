/*
 * Builds a tree of nodes from libyaml's stream of events by recursive descent. Advance replaces
 * the one current event; ReadValue expects it to be the first event of a value and leaves it at
 * the last. A value with an anchor is kept as a finished copy, from which later aliases are copied
 * after their size has been charged. Bad input leaves as a ContentError with the line.
 */
#include <fmt/format.h>
#include <yaml.h>

#include <map>
#include <set>

#include "engine/content/Node.h"

namespace Engine {
namespace {

// Both bound what a hostile file can cost: the first the stack, the second what aliases of aliases can multiply into,
// counted in nodes, with a long key or text as many nodes as it takes the room of.
constexpr int MAX_DEPTH = 100;
constexpr size_t MAX_ALIASED_NODES = 500'000;

std::string ToString(const yaml_char_t* text) {
    return text ? reinterpret_cast<const char*>(text) : "";
}

class YamlParser {
public:
    // libyaml keeps a pointer to the text and does not copy it, so the text must outlive the
    // parser.
    YamlParser(std::string_view text, std::string fileName) : file(std::move(fileName)) {
        yaml_parser_initialize(&parser);
        if (text.empty()) text = "\n";  // libyaml refuses a null pointer even with no length.
        yaml_parser_set_input_string(&parser, reinterpret_cast<const yaml_char_t*>(text.data()), text.size());
    }
    YamlParser(const YamlParser&) = delete;
    YamlParser& operator=(const YamlParser&) = delete;
    ~YamlParser() {
        yaml_event_delete(&event);
        yaml_parser_delete(&parser);
    }

    // The events come as stream start, document start, the value, document end, stream end. A file
    // without a document has its stream end second and gives a null node.
    Node ReadDocument() {
        Advance();
        if (Advance() == YAML_STREAM_END_EVENT) return {.location = file};
        Advance();
        Node root = ReadValue(0);
        Advance();
        if (Advance() != YAML_STREAM_END_EVENT) throw ContentError(Here(), "a file holds only one document");
        return root;
    }

private:
    yaml_event_type_t Advance() {
        // This frees what the last event pointed to, so anchors and texts must be copied out of an
        // event before the next one is read.
        yaml_event_delete(&event);
        if (!yaml_parser_parse(&parser, &event)) {
            // libyaml counts lines from 0.
            throw ContentError(file.AtLine(static_cast<int>(parser.problem_mark.line) + 1),
                               fmt::format("bad YAML: {}", parser.problem ? parser.problem : "out of memory"));
        }
        return event.type;
    }

    SourceLocation Here() const { return file.AtLine(static_cast<int>(event.start_mark.line) + 1); }

    /// Reads the value that the current event begins.
    Node ReadValue(int depth) {
        if (depth > MAX_DEPTH) throw ContentError(Here(), "nested too deeply");
        if (event.type == YAML_ALIAS_EVENT) return ReadAlias(depth);

        Node node{.location = Here()};
        std::string anchor;
        if (event.type == YAML_SCALAR_EVENT) {
            anchor = ToString(event.data.scalar.anchor);
            ReadScalar(node);
        } else if (event.type == YAML_SEQUENCE_START_EVENT) {
            anchor = ToString(event.data.sequence_start.anchor);
            node.kind = Node::Kind::List;
            while (Advance() != YAML_SEQUENCE_END_EVENT) node.children.push_back(ReadValue(depth + 1));
        } else {
            anchor = ToString(event.data.mapping_start.anchor);
            ReadMap(node, depth);
        }
        // Stored only when complete, so an alias inside a value cannot refer to that value and the
        // tree cannot become endless. An anchor name used again replaces the earlier value for the
        // aliases that follow.
        if (!anchor.empty()) anchors[anchor] = node;
        return node;
    }

    void ReadScalar(Node& node) const {
        const auto& scalar = event.data.scalar;
        const std::string_view text(reinterpret_cast<const char*>(scalar.value), scalar.length);
        node.quoted = scalar.style != YAML_PLAIN_SCALAR_STYLE;
        // Only plain text can mean null: a quoted "null" or "" stays a scalar.
        if (!node.quoted && (text.empty() || text == "~" || text == "null")) return;
        node.kind = Node::Kind::Scalar;
        node.text = text;
    }

    void ReadMap(Node& map, int depth) {
        map.kind = Node::Kind::Map;
        std::set<std::string> keys;
        while (Advance() != YAML_MAPPING_END_EVENT) {
            const Node key = ReadValue(depth + 1);
            // Text() refuses a list or a map as a key. A null key counts as the empty name.
            if (!keys.insert(key.Text()).second) key.Fail(fmt::format("'{}' is given twice", key.text));
            Advance();
            Node& entry = map.children.emplace_back(ReadValue(depth + 1));
            entry.key = key.text;
            // Errors should point at the line of the key, even where the value is an alias and
            // carries the line of its anchor.
            entry.location = key.location;
        }
        // The inherited entries form the base and the map's own are laid over them: `<<: {a: 1, b:
        // 2}` beside `b: 3` gives a = 1 and b = 3. They are copied before Remove, which changes
        // the list that `inherited` points into. Merge also gives the result the map's own
        // location.
        if (const Node* inherited = map.Find("<<")) {
            Node merged = Node::Map();
            merged.children = inherited->Entries();
            map.Remove("<<");
            merged.Merge(map);
            map = std::move(merged);
        }
    }

    Node ReadAlias(int depth) {
        const std::string name = ToString(event.data.alias.anchor);
        const auto anchor = anchors.find(name);
        if (anchor == anchors.end()) throw ContentError(Here(), fmt::format("unknown alias '*{}'", name));
        // Charged before the copy is made, and as deep as the alias stands, so that a copy cannot
        // pass the depth limit either.
        ChargeForCopy(anchor->second, depth);
        return anchor->second;
    }

    // Counts one for each node, and more for long texts: a text three times the size of a Node
    // costs 4. The sum runs over the whole file, so ten aliases of a list of ten short scalars
    // cost 10 * 11 = 110.
    void ChargeForCopy(const Node& node, int depth) {
        if (depth > MAX_DEPTH) throw ContentError(Here(), "nested too deeply");
        aliasedNodes += 1 + (node.key.size() + node.text.size()) / sizeof(Node);
        if (aliasedNodes > MAX_ALIASED_NODES) throw ContentError(Here(), "aliases expand to too much");
        for (const Node& child : node.children) ChargeForCopy(child, depth + 1);
    }

    SourceLocation file;
    yaml_parser_t parser{};
    yaml_event_t event{};
    std::map<std::string, Node> anchors;
    size_t aliasedNodes = 0;
};

}  // namespace

Node ParseYaml(std::string_view text, std::string fileName) {
    return YamlParser(text, std::move(fileName)).ReadDocument();
}

}  // namespace Engine
