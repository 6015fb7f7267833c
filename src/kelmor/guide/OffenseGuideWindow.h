#pragma once

#include "engine/reflect/WiredEvent.h"
#include "kelmor/guide/GuideWindow.h"

namespace Orvex {
class BoolEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class OffensePageShortcut;

/// The book of offences, with a shortcut to each chapter. Opened for offence mode, it closes when that ends.
class OffenseGuideWindow : public GuideWindow {
public:
    static void Describe(Engine::Type<OffenseGuideWindow>& type);

    void SetGuideContent(const GuideList& guideList) override;
    /// Only in offence mode.
    void ForceOpenWindow() override;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;
    void OnOpenWindow() override;

    bool ShouldSkipGuide(const GuideSO& guide) const override { return !guide.isOffenseRelated; }
    void CreateGuideContent(GuideSO& guide) override;

private:
    void HandleSetActiveOffenseChannel(bool isActive);
    void FinishOpening();
    void TriggerOffenseHighlight() const;

    Engine::Ref<Orvex::BoolEventChannelSO> onSetActiveOffenseChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> onForceOpenOffenseWindowChannel;
    Engine::Ref<Orvex::VoidEventChannelSO> triggerOffenseHighlightChannel;  // Raised once it has opened.

    Engine::Template<OffensePageShortcut> shortcutPrefab;
    Engine::Ref<Engine::Object> shortcutParent;
    int minShortcutToShow = 3;
    Engine::WiredEvent onClickShortcutButton;

    int shortcutCount = 0;
    bool isLastOffenseModeActive = false;  // When it last opened.
};

}  // namespace Kelmor
