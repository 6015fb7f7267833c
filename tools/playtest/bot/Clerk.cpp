#include "playtest/bot/Clerk.h"

#include <algorithm>

#include "engine/render/CanvasGroup.h"
#include "kelmor/car/CarTypeSO.h"
#include "kelmor/cashier/CashWindow.h"
#include "kelmor/cashier/uv/UVFlashLight.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "playtest/Sight.h"

namespace Playtest {

using namespace Engine;
using namespace Kelmor;

namespace {

// Seconds.
constexpr float IDLE_STEP = 0.25f;
constexpr float PATIENCE = 25;  // Then it tries Escape, for whatever has no button that it knows.

/// What puts away something that is only in the way, besides every control whose name begins with "Close".
constexpr std::string_view CLOSERS[] = {"DismissSlip",  "LeaveStickerBook", "PutAway",   "PutBack",
                                        "ResumeButton", "ShowPanel",        "ShutWallet"};

/// What leads on through the story.
constexpr std::string_view WAYS_ON[] = {"Choices/Choice", "NextLine",     "NextBalloon",  "TakeVoucher",
                                        "LeaveGame",      "NextCutscene", "Confirm",      "SummaryContinue",
                                        "ReadMemo",       "OpenBooth",    "NewGameButton"};

struct Compartment {
    float value;
    std::string_view name;
};
constexpr Compartment DRAWER[] = {{50, "Compartments/Fifties"}, {20, "Compartments/Twenties"},
                                  {10, "Compartments/Tens"},    {5, "Compartments/Fives"},
                                  {2, "Compartments/Twos"},     {1, "Compartments/Ones"}};

bool IsCloser(const Object& object) {
    return object.Name().starts_with("Close") || std::ranges::count(CLOSERS, object.Name()) > 0;
}

}  // namespace

void Clerk::Step() {
    if (AnswerPrompt() || TidyUp() || Shop() || GoOn() || WorkBooth()) {
        idleSeconds = 0;
    } else {
        Idle();
    }
}

bool Clerk::ChargeTrueClass() {
    const CarTypeSO& type = *Visit().GetCarType();
    if (Desk().GetSelectedCarPrice() == type.price) return false;
    return controls.Press(type.Name().substr(0, type.Name().rfind("Class")) + "Key");
}

float Clerk::ChangeDue() {
    if (Game().GetCurrentActivity()->noChange) return 0;
    return std::max(Desk().GetPaidCash() - Desk().GetTotalCharge(), 0.0f);
}

bool Clerk::CountOut(float change) {
    const float missing = change - Desk().GetOutcomeCash();
    if (missing < 0) return controls.Press("TakeBackKey");
    const Compartment* largest = std::ranges::find_if(DRAWER, [=](Compartment each) { return each.value <= missing; });
    return largest != std::end(DRAWER) && controls.Press(largest->name);
}

GameManager& Clerk::Game() {
    return *Ref(GameManager::FindInstance());
}

CashWindow& Clerk::Desk() {
    return *Game().cashierWindow;
}

PaymentData& Clerk::Visit() {
    return *Game().GetCurrentPaymentData();
}

// Yes to what the story asks, and to the new game that it has asked for itself. No to whatever else was left open.
bool Clerk::AnswerPrompt() {
    const bool hasAsked = !Trail().empty() && Trail().back().ends_with("NewGameButton");
    const bool agrees = hasAsked || controls.Shows("RetryPrompt") || controls.Shows("ThankYouPrompt");
    return (!agrees && controls.Press("No")) || controls.Press("Yes");
}

bool Clerk::TidyUp() {
    if (UVFlashLight::IsActive() && controls.Press("LampKey")) return true;
    if (OffenseManager::IsOffenseActive() && controls.Press("InspectButton")) return true;
    if (OffenseManager::IsDocumentActive() && controls.Press("PenButton")) return true;
    return std::ranges::any_of(Sight::AllObjects(),
                               [this](Object* object) { return IsCloser(*object) && controls.Press(*object); });
}

bool Clerk::GoOn() {
    return std::ranges::any_of(WAYS_ON, [this](std::string_view name) { return controls.Press(name); });
}

bool Clerk::WorkBooth() {
    const auto isBarrierDone = [this] { return !controls.Shows("BarrierButton/Ready"); };
    if (!isBarrierDone()) return controls.HoldUntil("BarrierButton", isBarrierDone);

    if (!controls.IsUnlocked("TillKey")) return false;
    if (!Desk().IsOpened()) return controls.Press("TillKey");
    if (!controls.CanPress("DenyKey") && IsPeeking() && controls.Press("PeekKey")) return true;
    return Visit().hasFinishDialog && Desk().IsAtRest() && ServeCar();
}

// Only a desk that has been seen through comes back with a peek. Keys that a window covers would stay covered, and each
// peek would only fade the desk out and in again.
bool Clerk::IsPeeking() {
    return std::ranges::any_of(controls.All("CashDesk/Counter"), [](const Object* counter) {
        const auto* group = counter->GetComponent<CanvasGroup>();
        return group && !group->IsInteractable();
    });
}

void Clerk::Idle() {
    controls.Wait(IDLE_STEP);
    idleSeconds += IDLE_STEP;
    if (idleSeconds < PATIENCE) return;
    idleSeconds = 0;
    controls.Key("Escape");
}

}  // namespace Playtest
