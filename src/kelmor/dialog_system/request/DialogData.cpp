/*
 * Reads a conversation request from content, builds one in code, and checks at validation that its
 * title is known. Content may give a full set of fields or a short form, and both end in the same
 * DialogData.
 */
#include "kelmor/dialog_system/request/DialogData.h"

#include <fmt/format.h>

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "engine/text/Utf8.h"
#include "kelmor/dialog_system/DialogConfigurationSO.h"

namespace Kelmor {

void DialogData::Describe(Engine::Type<DialogData>& type) {
    type.Field("conversationId", &DialogData::conversationId)
        .Field("useBackground", &DialogData::useBackground)
        .Field("background", &DialogData::background)
        .Field("characterSkin", &DialogData::characterSkin)
        .Field("keepActorState", &DialogData::keepActorState)
        .ShortForm([](DialogData& data, const Engine::Node& node, Engine::Reader& reader) {
            // The title alone was written, so the other fields keep their defaults.
            if (node.IsScalar()) return reader.Read(data.conversationId, node);
            reader.ReadItems(node, data.conversationId, data.background, data.characterSkin);
            // The short list has no entry for this flag. Unless it is derived here, GetBackground
            // would return null although a background was given.
            data.useBackground = static_cast<bool>(data.background);
        })
        .Rule(&DialogData::CheckTitle);
}

DialogData::DialogData(std::string conversationId, Engine::Sprite* background, DialogSkin characterSkin)
    : conversationId(std::move(conversationId)),
      useBackground(background != nullptr),
      background(background),
      characterSkin(characterSkin) {}

bool DialogData::IsValid() const {
    return !Engine::Utf8::Trim(conversationId).empty();
}

void DialogData::CheckTitle(Engine::Findings& findings) const {
    // A blank id asks for no conversation, so it is no error.
    if (!IsValid() || Engine::Assets().Global<DialogConfigurationSO>().GetConversation(*this)) return;
    findings.Error(fmt::format("unknown conversation '{}'", conversationId), "conversationId");
}

}  // namespace Kelmor
