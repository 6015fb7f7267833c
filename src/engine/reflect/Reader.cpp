/*
 * Fills described records from nodes and runs their rules. ReadRecord tries the short form first
 * and otherwise goes entry by entry, handing this Reader to each field's codec. Every entry is
 * read inside an Attempt, and Report decides by mode whether a mistake is logged or thrown on.
 * Rules run only on behalf of CheckRecord, which raises a flag that ReadRecord looks at for the
 * records nested inside.
 */
#include "engine/reflect/Reader.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/content/AssetLibrary.h"
#include "engine/content/ContentCheck.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectPath.h"

namespace Engine {
namespace {

// Tagged keeps its fields by reference, so the empty node given for a bare type name has to
// outlive the call.
const Node NO_FIELDS;

const TypeInfo& TypeNamed(const std::string& name, const Node& where) {
    const TypeInfo* type = TypeInfo::Find(name);
    // A type without `create`, being no Tracked or having no default constructor, counts as
    // unknown here even if it is registered.
    if (!type || !type->create) where.Fail(fmt::format("unknown type '{}'", name));
    return *type;
}

/// "Type" of "Namespace.Type, Product", so that a stored record outlives a move to another namespace.
std::string BareName(const std::string& storedName) {
    // "Game.Items.Sword, Product" is cut at the comma and then after the last dot, leaving
    // "Sword". With no comma the whole text is kept, and with no dot `npos + 1` wraps to 0, so a
    // bare name comes through unchanged.
    const std::string qualified = storedName.substr(0, storedName.find(','));
    return qualified.substr(qualified.rfind('.') + 1);
}

// Each level of the type that has a short form reads the same node into its own part. False tells
// ReadRecord to read fields instead.
bool ReadShortForm(const TypeInfo& type, void* record, const Node& node, Reader& reader) {
    if (!node.IsScalar() && !node.IsList()) return false;
    bool isRead = false;
    type.ForEachLevel(record, [&](const TypeInfo& level, void* part) {
        if (!level.readShortForm) return;
        level.readShortForm(part, node, reader, level.shortForm);
        isRead = true;
    });
    return isRead;
}

}  // namespace

void Findings::Error(std::string_view message, std::string_view field) const {
    Log::Error(At(message, field).what());
}

void Findings::Warning(std::string_view message, std::string_view field) const {
    Log::Warning(At(message, field).what());
}

ContentError Findings::At(std::string_view message, std::string_view field) const {
    const Node* entry = node.Find(field);
    return {entry ? entry->location : node.location, message};
}

void Reader::ReadRecord(const TypeInfo& type, void* record, const Node& node) {
    ContentCheck::NoteUse(type);
    if (!ReadShortForm(type, record, node, *this)) ReadFields(type, record, node);
    // Set only while CheckRecord reads its scratch copy. The rules come last because they look at
    // the filled record.
    if (runsRules) RunRules(type, record, node);
}

// The records inside are read once more, into a scratch copy, since only reading pairs each with its line.
void Reader::CheckRecord(Tracked& instance, const Node& node) {
    const TypeInfo& type = TypeInfo::Of(instance);
    runsRules = true;
    // Calls ReadFields and not ReadRecord, which would also run the outer type's rules on the
    // scratch copy; those run on the real instance below. The temporary from `create` lives until
    // the end of the statement, and so through the whole read.
    if (node.IsMap()) ReadFields(type, RecordOf(*type.create()), node);
    if (node.IsScalar() || node.IsList()) Attempt([&] { ReadShortForm(type, RecordOf(*type.create()), node, *this); });
    runsRules = false;
    RunRules(type, RecordOf(instance), node);
}

void Reader::ReadFields(const TypeInfo& type, void* record, const Node& node) {
    // With one Attempt for each entry, a logged mistake costs that entry alone and its neighbours
    // are still read.
    for (const Node& entry : node.Entries()) Attempt([&] { ReadField(type, record, entry); });
    if (mode != Mode::Content) return;
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) {
            const Node* entry = field.required ? node.Find(field.name) : nullptr;
            // An entry that is present but null counts as missing. Required fields of the bases
            // are checked too, and reported under the outermost type's name.
            if (field.required && (!entry || entry->IsNull())) {
                Report({node.location, fmt::format("{} needs '{}'", type.name, field.name)});
            }
        }
    }
}

void Reader::ReadField(const TypeInfo& type, void* record, const Node& entry) {
    // Searches from the derived type towards its bases, so a derived field hides a base field of
    // the same name.
    for (const TypeInfo* level = &type; level; level = level->base) {
        for (const FieldInfo& field : level->fields) {
            if (field.name != entry.key) continue;
            // What is never written, such as a reference, is not to be taken from a stored file either.
            if (mode == Mode::Stored && !field.type->write) return;
            return field.type->read(field.In(record), entry, *this);
        }
        // The pointer moves along with the level, since a field is located from its own class's
        // part of the record. This uses the `toBase` of the level being left, so it must come
        // before `level` advances.
        if (level->base) record = level->toBase(record);
    }
    if (mode != Mode::Stored) entry.Fail(fmt::format("{} has no field '{}'", type.name, entry.key));
}

void Reader::RunRules(const TypeInfo& type, void* record, const Node& node) {
    Findings findings(node);
    type.ForEachLevel(record, [&findings](const TypeInfo& level, const void* part) {
        for (const RuleInfo& rule : level.rules) {
            try {
                rule.run(part, findings, rule.operation);
            } catch (const ContentError& error) {
                // Already carries its own location, unlike other exceptions, which are given the
                // record's. Either way the remaining rules still run.
                Log::Error(error.what());
            } catch (const std::exception& error) {
                findings.Error(error.what());
            }
        }
    });
}

const Node* Reader::ExactItems(const Node& node, size_t count) {
    // ReadItems steps through the returned pointer without a bounds check and relies on this
    // count: two values take "[1, 5]" but not "[1, 5, 9]".
    if (!node.IsList() || node.children.size() != count) node.Fail(fmt::format("expected a list of {} values", count));
    return node.children.data();
}

void Reader::Report(const ContentError& error) const {
    // Every enclosing Attempt catches this and throws it again, so the first mistake ends the
    // whole read.
    if (mode == Mode::Stored) throw error;
    Log::Error(error.what());
}

Reader::Tagged Reader::ReadTag(const Node& node) const {
    const auto isTypeName = [](const std::string& text) { return std::isupper(static_cast<unsigned char>(text[0])); };
    if (const Node* tag = node.Find("$type")) {
        const TypeInfo& type = TypeNamed(BareName(tag->Text()), *tag);
        if (mode == Mode::Stored && !type.isPlainRecord) tag->Fail(fmt::format("a {} cannot be stored", type.name));
        return {&type, node};
    }
    // The spellings below are for content only. In a stored file such nodes stay plain data.
    if (mode == Mode::Stored) return {nullptr, node};
    // Text that names no registered type is not a mistake here; it goes back untagged.
    if (node.IsScalar() && TypeInfo::Find(node.text)) return {&TypeNamed(node.text, node), NO_FIELDS};
    // "{Sword: {damage: 5}}" gives the type Sword and the inner node as its fields, while
    // "{damage: 5}" starts in lower case and is taken as fields. A capitalised key that names no
    // type fails.
    if (node.IsMap() && node.children.size() == 1 && isTypeName(node.children[0].key)) {
        return {&TypeNamed(node.children[0].key, node), node.children[0]};
    }
    return {nullptr, node};
}

Tracked* Reader::ReadAssetReference(const Node& node, const std::type_info& wanted, Filter isWanted) {
    if (node.IsNull()) return nullptr;
    Asset* asset = Assets().Find(wanted, node.Text());
    if (!asset) node.Fail(fmt::format("unknown {} '{}'", TypeName(wanted), node.text));
    if (!isWanted(*asset)) {
        node.Fail(fmt::format("'{}' is a {}, not a {}", node.text, TypeName(typeid(*asset)), TypeName(wanted)));
    }
    return asset;
}

Tracked* Reader::FindOn(Object& object, Filter isWanted) {
    // The object itself goes before its components, and among those the first match wins.
    if (isWanted(object)) return &object;
    for (const auto& component : object.Components()) {
        if (isWanted(*component)) return component.get();
    }
    return nullptr;
}

Tracked* Reader::ReadSceneReference(const Node& node, const std::type_info& wanted, Filter isWanted) const {
    if (node.IsNull()) return nullptr;
    if (!scope) node.Fail("only a scene or a template can refer to an object");
    Object* object = FindNearest(*scope, node.Text(), node.location,
                                 [isWanted](Object& candidate) { return FindOn(candidate, isWanted) != nullptr; });
    // The template's user may supply the object later, so a null result here need not mean a null
    // node. An object that is found but lacks the wanted part still fails below.
    if (!object && mode == Mode::Fragment) return nullptr;
    if (!object) node.Fail(fmt::format("unknown object '{}'", node.text));
    Tracked* found = FindOn(*object, isWanted);
    if (!found) node.Fail(fmt::format("'{}' has no {}", object->Path(), TypeName(wanted)));
    return found;
}

}  // namespace Engine
