#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Orvex {

struct CsvLine {
    /// As it was written, without its line break.
    std::string text;
    /// A comma at the very end adds no field, and an empty line has none.
    std::vector<std::string> fields;
};

/// Reads comma-separated text line by line. A quoted field may hold commas, line breaks and doubled quotes; a quote
/// that is never closed is ordinary text.
class CsvReader {
public:
    static constexpr std::string_view UTF8_MARK = "\xEF\xBB\xBF";

    explicit CsvReader(std::string text) : text(std::move(text)) {}

    /// Takes the encoding from the byte-order mark, UTF-8 without one. Throws when the file cannot be opened.
    static CsvReader Open(const std::filesystem::path& filename);

    bool AtEnd() const { return position >= text.size(); }
    CsvLine ReadLine();
    /// Passes over the lines that start with #, whatever quotes they hold.
    void SkipComments();

private:
    std::optional<std::string> ReadQuotedField();
    std::string ReadUpToAnyOf(const char* stops);
    bool AtLineEnd() const;
    bool Skip(char character);
    void SkipLineBreak();

    std::string text;
    size_t position = 0;
};

}  // namespace Orvex
