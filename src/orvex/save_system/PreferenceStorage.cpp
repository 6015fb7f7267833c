/*
 * Reads and writes preferences through two templates that catch a failing store, log it and carry
 * on. The typed functions only choose which member of Preferences is called. SetPreference reads
 * before it writes, so that an unchanged value causes no write.
 */
#include "orvex/save_system/PreferenceStorage.h"

#include "engine/core/Application.h"
#include "engine/platform/Preferences.h"
#include "orvex/utility/DebugManager.h"
#include "orvex/utility/ExtensionMethods.h"

namespace Orvex::PreferenceStorage {
namespace {

using Engine::Preferences;

void GenerateErrorMessage(const std::string& key, bool isSave) {
    DebugManager::LogError(fmt::format("{} {} preferences with key {}", ExtensionMethods::ColorRed("[ERROR]"),
                                       isSave ? "saving" : "loading", key));
}

// Value is deduced from the default and the getter is passed as a member pointer, so one guard
// serves all three types. The service is fetched inside the try, so a standard exception from that
// is caught as well.
template <class Value, class Getter>
Value Read(Getter get, const std::string& key, const Value& defaultValue) {
    try {
        return (Engine::Service<Preferences>().*get)(key, defaultValue);
    } catch (const std::exception&) {
        GenerateErrorMessage(key, false);
        return defaultValue;
    }
}

// A failed write is logged and not reported to the caller, who cannot tell it from a successful
// one.
template <class Value, class Setter>
void Write(Setter set, const std::string& key, const Value& value) {
    try {
        (Engine::Service<Preferences>().*set)(key, value);
    } catch (const std::exception&) {
        GenerateErrorMessage(key, true);
    }
}

}  // namespace

std::string GetString(const std::string& key, const std::string& defaultValue) {
    return Read(&Preferences::GetText, key, defaultValue);
}

int GetInt(const std::string& key, int defaultValue) {
    return Read(&Preferences::GetInt, key, defaultValue);
}

float GetFloat(const std::string& key, float defaultValue) {
    return Read(&Preferences::GetReal, key, defaultValue);
}

void SetString(const std::string& key, const std::string& value) {
    Write(&Preferences::SetText, key, value);
}

void SetInt(const std::string& key, int value) {
    Write(&Preferences::SetInt, key, value);
}

void SetFloat(const std::string& key, float value) {
    Write(&Preferences::SetReal, key, value);
}

// Each compares against a default that is not the value, so that an absent key never passes for an equal one.

void SetPreference(const std::string& key, const std::string& value) {
    if (GetString(key, value.empty() ? "default" : "") != value) SetString(key, value);
}

void SetPreference(const std::string& key, int value) {
    // For the value 0 the default is 1: an absent key reads as 1 and is written, while a stored 0
    // reads as 0 and is left alone. A failed read also returns the default, so the write is still
    // tried.
    if (GetInt(key, value == 0 ? 1 : 0) != value) SetInt(key, value);
}

// The comparison is exact, so the smallest change is written. A NaN equals nothing, itself
// included, and is written on each call.
void SetPreference(const std::string& key, float value) {
    if (GetFloat(key, value == 0 ? 1.0f : 0.0f) != value) SetFloat(key, value);
}

void Save() {
    Engine::Service<Preferences>().Flush();
}

}  // namespace Orvex::PreferenceStorage
