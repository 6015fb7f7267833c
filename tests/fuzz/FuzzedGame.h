#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Application.h"
#include "support/TemporaryFolder.h"

namespace Fuzzing {

/// The game, headless, on its shipped content, for the whole run. Its data folder is a new temporary one that goes
/// when the run ends. Nothing that it logs is printed, since a damaged file is expected to be reported.
class FuzzedGame {
public:
    FuzzedGame();

    std::filesystem::path DataFolder() const { return temporary / "data"; }

private:
    Testing::TemporaryFolder temporary;
    Engine::Application application;
};

/// The input as text.
inline std::string_view Text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A plain write, with none of the care of a real save: the reader under test should not care how a file came to be.
void WriteQuickly(const std::filesystem::path& file, std::string_view bytes);

/// Stops the run, so that the fuzzer keeps the input, when something that must hold does not.
void Require(bool condition, const char* what);

}  // namespace Fuzzing
