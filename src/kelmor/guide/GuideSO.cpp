/*
 * Exposes a chapter's fields to the engine and adds a rule that ties two of them together.
 */
#include "kelmor/guide/GuideSO.h"

#include "engine/reflect/Type.h"
#include "engine/render/Sprite.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(GuideSO);

void GuideSO::Describe(Engine::Type<GuideSO>& type) {
    type.Base<DatabaseableSO>()
        .Field("contentPrefabList", &GuideSO::contentPrefabList)
        .Field("isOffenseRelated", &GuideSO::isOffenseRelated)
        .Field("shortcutIcon", &GuideSO::shortcutIcon)
        .Field("isAssociateWithTool", &GuideSO::isAssociateWithTool)
        .Field("onSetToolActiveChannel", &GuideSO::onSetToolActiveChannel)
        .Rule(&GuideSO::CheckToolChannel);
}

void GuideSO::CheckToolChannel(Engine::Findings& findings) const {
    // GuideWindow::SetGuideContent raises this channel for a tool's chapter without testing it, so
    // an empty one has to be reported here. An ordinary chapter may leave it empty.
    if (isAssociateWithTool && !onSetToolActiveChannel) {
        findings.Error("a tool's chapter needs 'onSetToolActiveChannel'", "isAssociateWithTool");
    }
}

}  // namespace Kelmor
