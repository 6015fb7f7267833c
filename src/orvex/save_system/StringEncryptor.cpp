/*
 * Scrambles text by XOR with the key and then Base64, and undoes the two in reverse order. Both
 * directions fetch the settings asset on every call, so they must find the same key and switch for
 * a text to come back.
 */
#include "orvex/save_system/StringEncryptor.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "engine/text/Base64.h"

namespace Orvex {
namespace {

constexpr size_t KEY_LENGTH = 32;

// XOR undoes itself, so this serves both directions. The key repeats: byte 33 meets key character
// 1. A key shorter than KEY_LENGTH makes at() throw once the text is long enough.
std::string Xor(std::string bytes, const std::string& key) {
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key.at(i % KEY_LENGTH);
    return bytes;
}

}  // namespace

ENGINE_REGISTER(SaveEncryptionSO);

void SaveEncryptionSO::Describe(Engine::Type<SaveEncryptionSO>& type) {
    type.Required("key", &SaveEncryptionSO::key)
        .Field("useEncryption", &SaveEncryptionSO::useEncryption)
        .Rule(&SaveEncryptionSO::CheckKey);
}

void SaveEncryptionSO::CheckKey(Engine::Findings& findings) const {
    if (key.size() != KEY_LENGTH || key.find_first_not_of("0123456789abcdef") != std::string::npos) {
        findings.Error("the key must be 32 lowercase hexadecimal digits", "key");
    }
}

std::string StringEncryptor::Encrypt(std::string_view input) {
    const auto& settings = Engine::Assets().Global<SaveEncryptionSO>();
    if (!settings.useEncryption) return std::string(input);
    // XOR can yield any byte value, and Base64 turns that into plain text characters.
    return Engine::Base64::Encode(Xor(std::string(input), settings.key));
}

std::string StringEncryptor::Decrypt(std::string_view encryptedInput) {
    const auto& settings = Engine::Assets().Global<SaveEncryptionSO>();
    if (!settings.useEncryption) return std::string(encryptedInput);
    std::optional<std::string> bytes = Engine::Base64::Decode(encryptedInput);
    if (!bytes) throw std::runtime_error("it is not Base64");
    return Xor(std::move(*bytes), settings.key);
}

}  // namespace Orvex
