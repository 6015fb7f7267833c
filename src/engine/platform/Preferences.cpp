/*
 * Keeps settings in memory as texts, whole numbers and reals by key, and stores them as one JSON
 * file. The constructor loads the file: a damaged one is renamed out of the way, while one that
 * cannot be read for now stays, and later calls try it again through ReadOnceMore. Changes stay in
 * memory until Flush hands the whole map to the writer's thread. A write that fails is therefore
 * noticed at a later Flush or AwaitWrite, which marks the values as changed again.
 */
#include "engine/platform/Preferences.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Paths.h"

namespace Engine {
namespace {

using Json = nlohmann::json;

/// Far more than any game's settings could fill: a larger file is none that the game wrote.
constexpr std::uintmax_t LARGEST_FILE = 1 << 20;
/// A read that fails as slowly as this (a failing disk) holds up a frame, and is not tried again for a while.
constexpr auto SLOW_FAILURE = std::chrono::milliseconds(20);
constexpr int HOLD_OFF_FACTOR = 20;  // times as long as failing took

template <class T>
bool Fits(const Json& number) {
    // A double holds the limits of both int and float exactly, so 3000000000 is found too large
    // for an int before it is converted.
    const auto value = number.get<double>();
    return value >= std::numeric_limits<T>::lowest() && value <= std::numeric_limits<T>::max();
}

// 1 becomes an int and 1.0 a float. Anything else, such as true, null or a list, throws, and the
// whole file then counts as damaged.
Preferences::Value ToValue(const std::string& key, const Json& json) {
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_integer() && Fits<int>(json)) return json.get<int>();
    if (json.is_number_float() && Fits<float>(json)) return json.get<float>();
    throw std::runtime_error(fmt::format("'{}' has a value of the wrong kind", key));
}

}  // namespace

Preferences::Preferences(std::string_view fileName, Merge merge)
    : file(Paths::DataFolder() / fileName), merge(std::move(merge)) {
    std::error_code ignored;
    // No file is the usual first start. The link itself is looked at, so one that leads nowhere is
    // not taken for a missing file.
    if (std::filesystem::symlink_status(file, ignored).type() == std::filesystem::file_type::not_found) return;
    const auto start = std::chrono::steady_clock::now();
    try {
        Load();
    } catch (const std::system_error& error) {
        // Load may have stored some entries before it threw; the defaults are to apply to all of
        // them.
        values.clear();
        IsRefusedFile(error) ? SetAside(error.what()) : KeepUnread(error.what());
        HoldOffAfterFailing(start);
    } catch (const std::exception& error) {
        values.clear();
        SetAside(error.what());
    }
}

Preferences::~Preferences() {
    Flush();
    AwaitWrite();
}

template <class T>
T Preferences::Get(std::string_view key, T fallback) const {
    ReadOnceMore();
    const auto entry = values.find(key);
    // The kind must match: an int 3 read with GetReal gives the fallback.
    const T* value = entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

bool Preferences::HasKey(std::string_view key) const {
    ReadOnceMore();
    return values.contains(key);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return Get(key, fallback);
}

float Preferences::GetReal(std::string_view key, float fallback) const {
    return Get(key, fallback);
}

std::string Preferences::GetText(std::string_view key, std::string fallback) const {
    return Get(key, std::move(fallback));
}

void Preferences::SetReal(const std::string& key, float value) {
    // JSON has no NaN or infinity. They would be written as null, which ToValue rejects at the
    // next start.
    if (!std::isfinite(value)) return Delete(key);
    Set(key, value);
}

void Preferences::Delete(const std::string& key) {
    ReadOnceMore();
    if (values.erase(key) > 0) hasChanges = true;
}

void Preferences::DeleteAll() {
    // A file that can be read by now is taken in first and cleared with the rest, so that no later
    // read brings it back.
    ReadOnceMore();
    values.clear();
    hasChanges = true;
}

void Preferences::Flush() {
    // First, as a failed write sets hasChanges and so makes this very call write again.
    ReportFailedWrite();
    ReadOnceMore();
    // While writing is refused, hasChanges stays set, so a Flush after a later successful read
    // still saves the values.
    if (!hasChanges || isWriteRefused) return;
    Json json = Json::object();
    for (const auto& entry : values) std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw.
    writer.Write(file, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
    hasChanges = false;
}

void Preferences::AwaitWrite() {
    writer.Await();
    ReportFailedWrite();
}

void Preferences::ReportFailedWrite() {
    const std::vector<FileWriter::Failure> failures = writer.TakeFailures();
    if (failures.empty()) return;
    hasChanges = true;
    Log::Guard(nullptr, [&failures] { throw std::runtime_error(failures.back().reason); });
}

void Preferences::Load() const {
    const Json json = Json::parse(ReadFile(file, LARGEST_FILE));
    if (!json.is_object()) throw std::runtime_error("it holds no names and values");
    for (const auto& [key, value] : json.items()) values[key] = ToValue(key, value);
}

/// What the run has set stays over what the file holds, unless the owner merges the two.
void Preferences::ReadOnceMore() const {
    if (!isLeftUnread) return;
    const auto start = std::chrono::steady_clock::now();
    if (start < nextRead) return;
    // Load fills an empty map, and what the run has set is laid over it afterwards.
    std::map<std::string, Value, std::less<>> set = std::exchange(values, {});
    isWriteRefused = false;
    try {
        Load();
    } catch (const std::system_error& error) {
        values.clear();
        const bool isGone = error.code() == std::errc::no_such_file_or_directory;
        // A file that has gone meanwhile leaves nothing to protect, so writing is allowed again.
        if (!IsRefusedFile(error) && !isGone) {
            isWriteRefused = true;
            values = std::move(set);
            return HoldOffAfterFailing(start);
        }
        if (!isGone) SetAside(error.what());
    } catch (const std::exception& error) {
        values.clear();
        SetAside(error.what());
    }
    isLeftUnread = false;
    for (auto& [key, value] : set) {
        const auto held = values.find(key);
        if (held == values.end()) {
            values.emplace(key, std::move(value));
        } else {
            // For achievement steps, a held 5 and 2 added in this run merge to 7 if the goal is
            // higher; without a merge, the run's 2 would replace the 5.
            held->second = merge ? merge(key, held->second, value) : std::move(value);
        }
    }
}

void Preferences::HoldOffAfterFailing(std::chrono::steady_clock::time_point start) const {
    const auto took = std::chrono::steady_clock::now() - start;
    // Counted from the start of the read, hence the one more: a failure that took 50 ms allows the
    // next read after 1050 ms, which is 1000 ms after it ended.
    if (took >= SLOW_FAILURE) nextRead = start + took * (HOLD_OFF_FACTOR + 1);
}

void Preferences::SetAside(std::string_view reason) const {
    std::string outcome;
    try {
        outcome = "was set aside as " + Engine::SetAside(file).filename().string();
    } catch (const std::filesystem::filesystem_error& error) {
        // The file still stands at its name, and a write would replace it. As isLeftUnread is not
        // set here, no later read lifts this.
        isWriteRefused = true;
        outcome = fmt::format("cannot be set aside ({}), so it is never written over", error.code().message());
    }
    Log::Warning(fmt::format("{} is damaged and {}, and the defaults apply: {}", file.string(), outcome, reason));
}

void Preferences::KeepUnread(std::string_view reason) const {
    isWriteRefused = isLeftUnread = true;  // It may be whole, and only out of reach for now.
    Log::Warning(
        fmt::format("{} cannot be read, so it is left as it is, never written over, and the defaults apply: {}",
                    file.string(), reason));
}

void Preferences::Set(const std::string& key, Value value) {
    ReadOnceMore();
    // `value` is copied here, so it is still whole for the comparison. Setting an equal value
    // leaves hasChanges alone, and the next Flush has nothing to write for it.
    const auto [entry, isNew] = values.try_emplace(key, value);
    if (isNew || entry->second != value) hasChanges = true;
    entry->second = std::move(value);
}

}  // namespace Engine
