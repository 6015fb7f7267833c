#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A line of an authored file.
struct SourceLocation {
    SourceLocation() = default;
    explicit SourceLocation(std::string file, int line = 1);

    SourceLocation AtLine(int otherLine) const;
    /// "file:line".
    std::string ToString() const;

    std::shared_ptr<const std::string> file;  // Shared by every node of the file.
    int line = 0;
};

/// Something wrong with authored or stored data. `what()` reads "file:line: message".
class ContentError : public std::runtime_error {
public:
    ContentError(const SourceLocation& where, std::string_view message);
};

/// One value of a YAML or JSON document, with the place it came from.
struct Node {
    enum class Kind { Null, Scalar, List, Map };

    static Node Scalar(std::string text, bool quoted = false);
    static Node List() { return {.kind = Kind::List}; }
    static Node Map() { return {.kind = Kind::Map}; }

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// These throw a `ContentError` for a node of another kind. Null reads as an empty text, list or map.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Entries() const;
    bool Bool() const;
    long long Integer() const;
    double Number() const;
    float Float() const;

    /// The map's entry under `name`, or none.
    const Node* Find(std::string_view name) const;
    Node* Find(std::string_view name);
    /// As `Find`, but a missing entry is an error.
    const Node& At(std::string_view name) const;
    /// Replaces or appends the map's entry under `name`.
    Node& Set(std::string name, Node value);
    void Remove(std::string_view name);
    /// Lays `patch` over this value: two maps merge key by key, anything else is replaced.
    void Merge(const Node& patch);

    /// Throws a `ContentError` located here.
    [[noreturn]] void Fail(std::string_view message) const;

    Kind kind = Kind::Null;
    std::string key;             // Of a map's entry.
    std::string text;            // Of a scalar.
    bool quoted = false;         // The scalar is text whatever it spells.
    std::vector<Node> children;  // A list's items or a map's entries, in file order.
    SourceLocation location;
};

/// Reads one YAML document, with its aliases and `<<` merges expanded. Throws a `ContentError` naming `fileName`.
Node ParseYaml(std::string_view text, std::string fileName);

}  // namespace Engine
