#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace Engine {

/// Small named values that outlast the run, in one file of the data folder. A service. A damaged file (or anything but
/// a file in its place) gives a warning and no values, and is set aside beside the new one. One that cannot be read at
/// the moment (no permission, a disk error) gives the same, but stays as it is, and is read again whenever a value is
/// used, until it can be: then what it holds is taken under what the run has set. Until then it is never written over.
/// A key holds one value; read as another type, it gives the fallback.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    explicit Preferences(std::string_view fileName = "preferences.json");
    /// Flushes, so that nothing set up to the end of the run is lost.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetReal(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const { return values.contains(key); }

    void SetInt(const std::string& key, int value) { Set(key, value); }
    /// A value that is not finite deletes the key.
    void SetReal(const std::string& key, float value);
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Delete(const std::string& key);
    void DeleteAll();

    /// Writes the file if anything has changed. A failure is logged, and the next flush tries again.
    void Flush();

private:
    void Load() const;
    void ReadOnceMore() const;
    void SetAside(std::string_view reason) const;
    void KeepUnread(std::string_view reason) const;
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::filesystem::path file;
    // Read again on use while the file is left unread.
    mutable std::map<std::string, Value, std::less<>> values;
    bool hasChanges = false;
    mutable bool isWriteRefused = false;  // A file that could be neither read nor set aside is never written over.
    mutable bool isLeftUnread = false;
};

}  // namespace Engine
