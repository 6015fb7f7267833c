#pragma once

#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "kelmor/ui/window/BaseWindow.h"
#include "orvex/localization/LocTextHelper.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Kelmor {

/// The verdict on a pair. It fades in, stays a moment and fades out by itself; a new verdict starts that over.
class OffenseResultWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<OffenseResultWindow>& type);

    // The callback runs when the verdict starts to fade out.
    /// `hasUnlock`: the offence had been proved before.
    void ShowResultOffense(const std::string& contentText, float fines, bool hasUnlock, bool isCorrect,
                           Engine::Callback<> onVerdictEnd);
    void ShowResultNoCorrelation(Engine::Callback<> onVerdictEnd);

    /// For a click on a driver who should have papers and has none.
    void ShowResultNoDocument();
    bool CheckCanOpenNoDocument() const;

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void HideMessages() const;
    void PrepareOpenWindow(Engine::Callback<> onVerdictEnd);
    void Hold();
    void PrepareCloseWindow();

    Engine::Ref<Orvex::BaseEventChannelSO> clickDriverChannel;
    Engine::Ref<Engine::Text> offenseText, fineText;
    Engine::Ref<Engine::Object> hasUnlockIndicator;
    Engine::Ref<Engine::Object> incorrectOffenseMessage, documentCorrectMessage, noCorrelationMessage;
    Orvex::LocTextHelper finesTextHelper{"UI/Fines"};
    std::string noDocumentText = "No Documents";

    Engine::Ref<Engine::CanvasGroup> canvasGroup;
    float fadeInDuration = 0.5f, holdDuration = 1, fadeOutDuration = 0.5f;  // seconds

    Engine::Callback<> onClose;
    Engine::Tween fade;
    Engine::RoutineHandle hold;
};

}  // namespace Kelmor
