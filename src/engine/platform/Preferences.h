#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/platform/FileWriter.h"

namespace Engine {

/// Small named values that outlast the run, in one file of the data folder. A service. A damaged file (or anything but
/// a file in its place) gives a warning and no values, and is set aside beside the new one. One that cannot be read at
/// the moment (no permission, a disk error) gives the same, but stays as it is, and is read again whenever a value is
/// used (after a while, where failing took long), until it can be: then what it holds is taken under what the run has
/// set, or merged with it as the owner says. Until then it is never written over. A key holds one value; read as
/// another type, it gives the fallback. The file is written on a thread of its own, since waiting for the disk may take
/// long, and a frame is not held up for it.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;
    /// What a key comes to when the file, read at last, holds one value and the run has set another.
    using Merge = std::function<Value(const std::string& key, const Value& held, const Value& set)>;

    explicit Preferences(std::string_view fileName = "preferences.json", Merge merge = {});
    /// Flushes and waits for the file, so that nothing set up to the end of the run is lost.
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int fallback = 0) const;
    float GetReal(std::string_view key, float fallback = 0) const;
    std::string GetText(std::string_view key, std::string fallback = {}) const;
    bool HasKey(std::string_view key) const;

    void SetInt(const std::string& key, int value) { Set(key, value); }
    /// A value that is not finite deletes the key.
    void SetReal(const std::string& key, float value);
    void SetText(const std::string& key, std::string value) { Set(key, std::move(value)); }
    void Delete(const std::string& key);
    void DeleteAll();

    /// Starts writing the file if anything has changed. A failure is logged by the next flush, which tries again, or
    /// by `AwaitWrite`.
    void Flush();
    /// Waits until the file is written as last flushed.
    void AwaitWrite();
    /// Whether what the run has set waits, unwritten, since the file is kept as it is: it holds only for this run,
    /// unless the file can be read before the end.
    bool IsHeldBack() const { return hasChanges && isWriteRefused; }

private:
    void ReportFailedWrite();
    void Load() const;
    void ReadOnceMore() const;
    void HoldOffAfterFailing(std::chrono::steady_clock::time_point start) const;
    void SetAside(std::string_view reason) const;
    void KeepUnread(std::string_view reason) const;
    void Set(const std::string& key, Value value);
    template <class T>
    T Get(std::string_view key, T fallback) const;

    std::filesystem::path file;
    Merge merge;
    // Read again on use while the file is left unread.
    mutable std::map<std::string, Value, std::less<>> values;
    bool hasChanges = false;
    mutable bool isWriteRefused = false;  // A file that could be neither read nor set aside is never written over.
    mutable bool isLeftUnread = false;
    mutable std::chrono::steady_clock::time_point nextRead;
    FileWriter writer;  // Last: it ends, having written what was given, before the rest is gone.
};

}  // namespace Engine
