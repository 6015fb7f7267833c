#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "orvex/save_system/database/DatabaseableSO.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Orvex {
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

/// A chapter of the guide. Unlocking one also brings into play the offences, fines and tools that refer to it.
class GuideSO : public Orvex::DatabaseableSO {
public:
    static void Describe(Engine::Type<GuideSO>& type);

    /// Its pages, in order.
    const std::vector<Engine::Template<>>& GetContents() const { return contentPrefabList; }

    /// It belongs to the offence guide, and not to the rule book.
    bool isOffenseRelated = false;
    /// Without one, its shortcut in the offence guide shows a number.
    Engine::Ref<Engine::Sprite> shortcutIcon;

    bool isAssociateWithTool = false;
    /// Raised whenever the pages of a tool's chapter are built into a window.
    Engine::Ref<Orvex::VoidEventChannelSO> onSetToolActiveChannel;

private:
    void CheckToolChannel(Engine::Findings& findings) const;

    std::vector<Engine::Template<>> contentPrefabList;
};

using GuideList = std::vector<Engine::Ref<GuideSO>>;

}  // namespace Kelmor
