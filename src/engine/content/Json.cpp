#include "engine/content/Json.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <unordered_map>

namespace Engine {
namespace {

using Json = nlohmann::ordered_json;

/// Hears the parser's tokens, and so can stop at the depth limit before any deep tree exists.
class NodeBuilder final : public Json::json_sax_t {
public:
    explicit NodeBuilder(SourceLocation location) : location(std::move(location)) {}

    Node TakeDocument() { return std::move(document); }

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return Add(Node::Scalar(fmt::to_string(value))); }
    bool number_integer(number_integer_t value) override { return Add(Node::Scalar(fmt::to_string(value))); }
    bool number_unsigned(number_unsigned_t value) override { return Add(Node::Scalar(fmt::to_string(value))); }
    bool number_float(number_float_t, const std::string& spelling) override { return Add(Node::Scalar(spelling)); }
    bool string(std::string& value) override { return Add(Node::Scalar(std::move(value), true)); }
    bool binary(binary_t&) override { return Add({}); }

    bool start_object(size_t) override { return Open(Node::Map()); }
    bool start_array(size_t) override { return Open(Node::List()); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    bool key(std::string& name) override {
        nextKey = std::move(name);
        return true;
    }

    bool parse_error(size_t position, const std::string&, const Json::exception&) override {
        throw ContentError(location, fmt::format("not valid JSON at byte {}", position));
    }

private:
    Node& Place(Node node) {
        node.key = std::exchange(nextKey, {});
        node.location = location;
        return open.empty() ? document = std::move(node) : open.back()->children.emplace_back(std::move(node));
    }

    bool Add(Node node) {
        Place(std::move(node));
        return true;
    }

    bool Open(Node container) {
        if (open.size() == MAX_JSON_DEPTH) throw ContentError(location, "nested too deeply");
        open.push_back(&Place(std::move(container)));
        return true;
    }

    bool Close() {
        open.pop_back();
        return true;
    }

    SourceLocation location;
    Node document;
    std::vector<Node*> open;  // Only the innermost grows, so none of them moves.
    std::string nextKey;
};

// A real goes through its shortest text: widened as it is, the float 0.1 would print as 0.10000000149.
Json FromScalar(const Node& node) {
    if (node.quoted) return node.text;
    Json value = Json::parse(node.text, nullptr, false);
    if (value.is_discarded()) throw std::runtime_error(fmt::format("'{}' cannot be {} in JSON", node.key, node.text));
    return value;
}

Json FromNode(const Node& node);

/// The object's own lookup by name would search all the members before it, and so cost the square of their number.
/// A name met twice keeps its first place and takes its last value.
Json FromMap(const Node& node) {
    Json object = Json::object();
    auto& members = object.get_ref<Json::object_t&>();
    members.reserve(node.children.size());
    std::unordered_map<std::string_view, size_t> places;
    for (const Node& child : node.children) {
        const auto [place, isNew] = places.try_emplace(child.key, members.size());
        if (isNew) {
            members.Container::emplace_back(child.key, FromNode(child));
        } else {
            (members.begin() + static_cast<std::ptrdiff_t>(place->second))->second = FromNode(child);
        }
    }
    return object;
}

Json FromNode(const Node& node) {
    if (node.IsNull()) return nullptr;
    if (node.IsScalar()) return FromScalar(node);
    if (node.IsMap()) return FromMap(node);
    Json list = Json::array();
    for (const Node& child : node.children) list.push_back(FromNode(child));
    return list;
}

}  // namespace

Node ParseJson(std::string_view text, std::string fileName) {
    NodeBuilder builder{SourceLocation(std::move(fileName))};
    Json::sax_parse(text, &builder);
    return builder.TakeDocument();
}

std::string ToJson(const Node& node) {
    return FromNode(node).dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine
