#pragma once

#include <string>
#include <string_view>

#include "engine/content/Asset.h"

namespace Orvex {

/// The game's one scrambling key. Files can be read only with the key that wrote them.
class SaveEncryptionSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<SaveEncryptionSO>& type);

    std::string key;  // 32 lowercase hexadecimal digits, used as characters.
    /// Without it texts pass through unchanged.
    bool useEncryption = true;

private:
    void CheckKey(Engine::Findings& findings) const;
};

/// Scrambles the text of save files. That discourages casual editing, and is no secrecy: the key ships with the game.
namespace StringEncryptor {

std::string Encrypt(std::string_view input);
/// Throws when the text is not Base64.
std::string Decrypt(std::string_view encryptedInput);

}  // namespace StringEncryptor
}  // namespace Orvex
