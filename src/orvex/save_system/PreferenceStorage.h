#pragma once

#include <string>

/// The guarded front of the stored preferences. A failing store never breaks the caller: the failure is logged, and a
/// read gives its default.
namespace Orvex::PreferenceStorage {

std::string GetString(const std::string& key, const std::string& defaultValue = {});
int GetInt(const std::string& key, int defaultValue = 0);
float GetFloat(const std::string& key, float defaultValue = 0);

void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);

/// These write only when the key is absent or holds another value.
void SetPreference(const std::string& key, const std::string& value);
void SetPreference(const std::string& key, int value);
void SetPreference(const std::string& key, float value);

/// Writes the pending changes to disk now.
void Save();

}  // namespace Orvex::PreferenceStorage
