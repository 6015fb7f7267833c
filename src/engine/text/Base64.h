#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Bytes as text, in the standard alphabet, padded and on one line.
namespace Engine::Base64 {

std::string Encode(std::string_view bytes);
/// Skips white space. Nothing for a text that is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace Engine::Base64
