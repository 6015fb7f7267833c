/*
 * Builds the tagged ids that records store, and finds assets by them. A lookup tries the id as
 * given, then drops its first tag and tries again, until an asset matches or no tag is left.
 */
#include "orvex/save_system/database/DatabaseableSO.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/text/Utf8.h"

namespace Orvex {
namespace {

constexpr std::string_view TAG_START = "|(";
constexpr std::string_view TAG_END = ")|";

/// The first class tag of the id, or an empty text.
std::string FindTag(const std::string& id) {
    const size_t start = id.find(TAG_START);
    const size_t end = start == std::string::npos ? start : id.find(TAG_END, start + TAG_START.size());
    // In "Day 3 |(DaySO)|" the tag starts at 6 and its end mark at 13, so 13 + 2 - 6 = 9
    // characters are taken.
    return end == std::string::npos ? "" : id.substr(start, end + TAG_END.size() - start);
}

std::string WithoutTag(std::string id, const std::string& tag) {
    // Erasing moves the rest of the text to `at`, so the search resumes there. Trimming then
    // removes the space that ObjectId puts before the tag, without which "Day 3 " would not equal
    // "Day 3".
    for (size_t at = id.find(tag); at != std::string::npos; at = id.find(tag, at)) id.erase(at, tag.size());
    return std::string(Engine::Utf8::Trim(id));
}

}  // namespace

void DatabaseableSO::Describe(Engine::Type<DatabaseableSO>& type) {
    type.Field("objectId", &DatabaseableSO::objectId);
}

std::string DatabaseableSO::ObjectId() const {
    // typeid of the object itself gives its most derived class, not this base.
    return fmt::format("{} {}{}{}", ShortObjectId(), TAG_START, Engine::TypeName(typeid(*this)), TAG_END);
}

DatabaseableSO* DatabaseableSO::FindById(std::span<const Engine::Ref<DatabaseableSO>> assets, std::string_view id) {
    // An empty id finds nothing, and so does one that is empty once its tag is gone.
    for (std::string wanted(id); !wanted.empty();) {
        const std::string tag = FindTag(wanted);
        for (const Engine::Ref<DatabaseableSO>& asset : assets) {
            // While a tag remains, the class must match too. A bare id matches any class, so the
            // first in the list wins.
            if (asset && (tag.empty() ? asset->ShortObjectId() : asset->ObjectId()) == wanted) return asset.Get();
        }
        if (tag.empty()) break;
        wanted = WithoutTag(wanted, tag);
    }
    return nullptr;
}

}  // namespace Orvex
