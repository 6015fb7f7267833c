/*
 * Converts between bytes and Base64 by shifting input into a bit buffer and taking out 6 bits at a
 * time to encode, or 8 to decode. Only the lowest `bitCount` bits are still pending; older ones
 * may shift off the top.
 */
#include "engine/text/Base64.h"

#include <cstdint>

namespace Engine::Base64 {
namespace {

constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view WHITE_SPACE = " \t\r\n";

}  // namespace

std::string Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6;) text += ALPHABET[bits >> (bitCount -= 6) & 63];
    }
    // Pads the last bits with zeros: "Hi" leaves 1001, which becomes 100100, or 36, so the text is
    // "SGk=".
    if (bitCount > 0) text += ALPHABET[bits << (6 - bitCount) & 63];
    while (text.size() % 4 != 0) text += '=';
    return text;
}

std::optional<std::string> Decode(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char character) { return WHITE_SPACE.find(character) != std::string_view::npos; });
    if (digits.size() % 4 != 0) return std::nullopt;
    // At most two are padding; a third stays and fails the lookup below.
    for (int padding = 0; padding < 2 && digits.ends_with('='); ++padding) digits.pop_back();

    std::string bytes;
    std::uint32_t bits = 0;
    int bitCount = 0;
    for (const char digit : digits) {
        const size_t value = ALPHABET.find(digit);
        if (value == std::string_view::npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        bitCount += 6;
        if (bitCount >= 8) bytes += static_cast<char>(bits >> (bitCount -= 8));
    }
    return bytes;
}

}  // namespace Engine::Base64
