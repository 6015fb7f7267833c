/*
 * Turns comma-separated text into records and back, driven by the field descriptions of each type.
 * Loading takes lines from a `CsvReader`, pairs each text with a field name, from the header or
 * from the line itself, and ends in `SetField`. Saving starts from the nodes that a description
 * writes and joins them into text. A value that does not convert never stops a load. The only
 * shared state is the switch for warnings.
 */
#include "orvex/utility/csv/CsvConverter.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/platform/Files.h"
#include "engine/text/Utf8.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/variable/BoxedValue.h"

namespace Orvex {

using Engine::FieldInfo;
using Engine::Node;
namespace Utf8 = Engine::Utf8;

namespace {

// `CsvReader` splits at commas only. Quoting a semicolon too costs nothing on the way back, since
// the quotes are taken off in reading.
constexpr std::string_view QUOTED_CHARS = ",;\n\r\"";

struct Shared {
    bool surpressWarnings = true;
};

// Goes by whole characters and not bytes, so that white space outside ASCII is dropped too. "Idle
// Time " becomes "IdleTime", which can then match a field name.
std::string RemoveSpaces(std::string_view text) {
    std::string kept;
    for (const char32_t character : Utf8::Characters(text)) {
        if (!Utf8::IsWhiteSpace(character)) Utf8::Append(kept, character);
    }
    return kept;
}

/// The text as the node that a field of this type reads.
Node ParseString(const std::string& text, const Engine::ValueType& type) {
    // Text keeps its outer spaces, while other types are trimmed. A bool is also lowered, so that
    // "TRUE " is read as "true".
    if (type.id == typeid(std::string)) return Node::Scalar(text, true);
    if (type.id == typeid(bool)) return Node::Scalar(Utf8::ToLower(Utf8::Trim(text)));
    return text.empty() ? Node() : Node::Scalar(std::string(Utf8::Trim(text)));
}

// Only a `ContentError` counts as a value that does not fit. Any other exception passes on to the
// caller of the load.
bool TryRead(const FieldInfo& field, void* record, const Node& node) {
    try {
        Engine::Reader reader(nullptr, Engine::Reader::Mode::Stored);
        field.type->read(field.In(record), node, reader);
        return true;
    } catch (const Engine::ContentError&) {
        return false;
    }
}

void Assign(const FieldInfo& field, void* record, const std::string& text) {
    if (TryRead(field, record, ParseString(text, *field.type))) return;
    if (!Engine::Service<Shared>().surpressWarnings) {
        DebugManager::LogWarning(fmt::format("CsvUtil: '{}' is not a valid value for {}", text, field.name));
    }
    // Every type takes one of these as its blank value.
    for (const Node& blank : {Node(), Node::Scalar("0"), Node::Scalar("false")}) {
        if (TryRead(field, record, blank)) return;
    }
}

std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    // Doubles each quote inside, which `ReadQuotedField` undoes: a "b" is written as "a ""b""".
    for (const char character : text) quoted.append(character == '"' ? 2 : 1, character);
    return quoted + '"';
}

/// An absent value is written as nothing. An empty text is quoted, or at the end of a line it would read as missing.
std::string TextOf(const Node& node) {
    BoxedValue value;
    Engine::Reader().Read(value, node);
    const std::string text = value.ToText();
    const bool needsQuotes = text.find_first_of(QUOTED_CHARS) != text.npos || value == "";
    return needsQuotes ? Quoted(text) : text;
}

template <class TextOfField>
std::string Join(const Node& fields, char separator, TextOfField textOf) {
    std::string text;
    for (const Node& field : fields.children) {
        // Compares addresses and not contents, so a later field that equals the first still gets
        // its separator.
        if (&field != &fields.children.front()) text += separator;
        text += textOf(field);
    }
    return text;
}

}  // namespace

void CsvConverter::SetSurpressWarnings(bool surpress) {
    Engine::Service<Shared>().surpressWarnings = surpress;
}

// Keeps for each name its position in the line, with ignored columns counted. When a name is
// repeated, the last column wins: "a,#b,a" gives the single column a at index 2. Here names are
// compared with their case, so "a" and "A" stay two columns that set the same field, the later one
// last.
std::vector<CsvConverter::Column> CsvConverter::ParseHeader(CsvReader& reader) {
    if (reader.AtEnd()) throw std::runtime_error("CsvUtil: the text has no header line");
    const std::vector<std::string> titles = reader.ReadLine().fields;

    std::vector<Column> header;
    for (size_t index = 0; index < titles.size(); ++index) {
        const std::string name = RemoveSpaces(titles[index]);
        // Tested after the spaces are gone, so " # note" is ignored as well.
        if (name.starts_with('#')) continue;
        if (const auto repeated = std::ranges::find(header, name, &Column::name); repeated != header.end()) {
            repeated->index = index;
        } else {
            header.push_back({name, index});
        }
    }
    return header;
}

// The result tells `LoadObjects` whether to keep the record. An empty line has no fields, so it
// sets nothing and is dropped. Fields that a short line lacks keep the values they were
// constructed with.
bool CsvConverter::ParseLineToObject(const CsvLine& line, const std::vector<Column>& header, Record record,
                                     bool strict) {
    bool hasSetAny = false;
    for (const Column& column : header) {
        if (column.index < line.fields.size()) {
            // `|=` evaluates its right side even when a field has already been set. A
            // short-circuiting `||` with the flag first would stop after the first column.
            hasSetAny |= SetField(record, column.name, line.fields[column.index]);
        } else if (strict) {
            DebugManager::LogWarning(fmt::format("CsvUtil: error parsing line '{0}': not enough fields", line.text));
        }
    }
    return hasSetAny;
}

void CsvConverter::ReadNamesAndValues(CsvReader& reader, Record record) {
    // Comments are skipped before each test for the end. Otherwise a text that ends in a comment
    // would give one more, empty line and a warning for it.
    for (reader.SkipComments(); !reader.AtEnd(); reader.SkipComments()) {
        const CsvLine line = reader.ReadLine();
        if (line.fields.size() >= 2) {
            SetField(record, RemoveSpaces(line.fields[0]), line.fields[1]);
        } else {
            DebugManager::LogWarning(fmt::format("CsvUtil: ignoring line '{0}': not enough fields", line.text));
        }
    }
}

// True means that a field of this name exists, even if the text did not convert and the field was
// left blank. So a line of unreadable values still yields a record.
bool CsvConverter::SetField(Record record, const std::string& name, const std::string& text) {
    const auto isNamed = [wanted = Utf8::ToLower(name)](const FieldInfo& field) {
        return Utf8::ToLower(field.name) == wanted;
    };
    bool isSet = false;
    record.type.ForEachLevel(record.address, [&](const Engine::TypeInfo& level, void* part) {
        const auto field = std::ranges::find_if(level.fields, isNamed);
        // The walk over the levels goes on after a match, so this check keeps a field of the same
        // name on a later level from being set too.
        if (isSet || field == level.fields.end()) return;
        Assign(*field, part, text);
        isSet = true;
    });
    return isSet;
}

// `SaveObjects` passes a blank record here, so even an empty list is written with its header.
std::string CsvConverter::WriteHeader(const Node& fields) {
    return Join(fields, ',', [](const Node& field) { return field.key; });
}

// Values carry no names and match the header by position alone. A description must therefore write
// the same fields in the same order for every record.
std::string CsvConverter::WriteObjectToLine(const Node& fields) {
    return Join(fields, ',', TextOf);
}

std::string CsvConverter::WriteNamesAndValues(const Node& fields) {
    return Join(fields, '\n', [](const Node& field) { return field.key + ',' + TextOf(field); });
}

// `CsvReader::Open` takes the mark off again. Text handed straight to `CreateReader` is not
// checked for one.
void CsvConverter::WriteFile(const std::filesystem::path& filename, const std::string& text) {
    Engine::WriteFileDurably(filename, std::string(CsvReader::UTF8_MARK) + text);
}

}  // namespace Orvex
