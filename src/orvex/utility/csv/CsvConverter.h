#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/reflect/Type.h"
#include "orvex/utility/csv/CsvReader.h"

namespace Orvex {

/// Reads and writes described records as comma-separated text: many as a table under a header of field names, or one
/// as lines of name and value. Names match in any case, and a name that matches no field is ignored.
class CsvConverter {
public:
    static CsvReader CreateReader(std::string text) { return CsvReader(std::move(text)); }

    /// A column whose name starts with # is ignored, and a line that sets no field is left out. `strict` warns of
    /// each column that a line lacks. Throws when there is no header.
    template <class T>
    static std::vector<T> LoadObjects(CsvReader reader, bool strict);
    template <class T>
    static std::vector<T> LoadObjects(const std::filesystem::path& filename, bool strict) {
        return LoadObjects<T>(CsvReader::Open(filename), strict);
    }

    /// A line that starts with # is a comment.
    template <class T>
    static void LoadObject(CsvReader reader, T& destObject) {
        ReadNamesAndValues(reader, {Engine::TypeOf<T>(), &destObject});
    }
    template <class T>
    static void LoadObject(const std::filesystem::path& filename, T& destObject) {
        LoadObject(CsvReader::Open(filename), destObject);
    }

    // The text ends without a line break. A file is UTF-8 with a byte-order mark, and replaces any other.
    template <class T>
    static std::string SaveObjects(const std::vector<T>& objects);
    template <class T>
    static void SaveObjects(const std::vector<T>& objects, const std::filesystem::path& filename) {
        WriteFile(filename, SaveObjects(objects));
    }
    template <class T>
    static std::string SaveObject(const T& object) {
        return WriteNamesAndValues(Engine::TypeOf<T>().Write(&object));
    }
    template <class T>
    static void SaveObject(const T& object, const std::filesystem::path& filename) {
        WriteFile(filename, SaveObject(object));
    }

    /// A value that does not convert leaves its field blank; with this off, that is also logged. On from the start.
    static void SetSurpressWarnings(bool surpress);

private:
    struct Record {
        const Engine::TypeInfo& type;
        void* address;
    };
    struct Column {
        std::string name;
        size_t index;
    };

    static std::vector<Column> ParseHeader(CsvReader& reader);
    static bool ParseLineToObject(const CsvLine& line, const std::vector<Column>& header, Record record, bool strict);
    static void ReadNamesAndValues(CsvReader& reader, Record record);
    static bool SetField(Record record, const std::string& name, const std::string& text);

    // `fields` is a record as its description writes it.
    static std::string WriteHeader(const Engine::Node& fields);
    static std::string WriteObjectToLine(const Engine::Node& fields);
    static std::string WriteNamesAndValues(const Engine::Node& fields);
    static void WriteFile(const std::filesystem::path& filename, const std::string& text);
};

template <class T>
std::vector<T> CsvConverter::LoadObjects(CsvReader reader, bool strict) {
    const std::vector<Column> header = ParseHeader(reader);
    std::vector<T> objects;
    while (!reader.AtEnd()) {
        T object{};
        if (ParseLineToObject(reader.ReadLine(), header, {Engine::TypeOf<T>(), &object}, strict))
            objects.push_back(std::move(object));
    }
    return objects;
}

template <class T>
std::string CsvConverter::SaveObjects(const std::vector<T>& objects) {
    const T blank{};
    std::string text = WriteHeader(Engine::TypeOf<T>().Write(&blank)) + '\n';
    for (const T& object : objects) {
        if (&object != &objects.front()) text += '\n';
        text += WriteObjectToLine(Engine::TypeOf<T>().Write(&object));
    }
    return text;
}

}  // namespace Orvex
