#pragma once

#include "engine/core/Math.h"
#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

class BossNoteRuleSO;

/// One rule's line in the memo.
class BossNoteRuleEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<BossNoteRuleEntry>& type);

    void SetRuleText(const BossNoteRuleSO& ruleSO, bool isActive);
    void SetColor(Engine::Color color);
    /// For a spare line that stays in the list.
    void HideRuleText() { onRuleHide.Invoke(); }

private:
    Engine::Ref<Engine::Text> ruleText;
    Engine::Ref<Engine::Image> backgroundImage;
    bool strikeThroughOnInactive = true;
    Engine::WiredEvent onRuleActive, onRuleInactive, onRuleHide;
};

}  // namespace Kelmor
