#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/Player.h"
#include "support/TraceTest.h"

namespace Kelmor {
class ActivitySO;
class CashWindow;
class PaymentData;
}  // namespace Kelmor

namespace Testing {

/// The shipped cash desk on its own, with the wallet and the lamp unlocked and Rb 12.9 saved. It notes each outcome
/// ("accepted", "denied", "detained") and each feedback. A refused car leaves the money where the player put it, unless
/// the test chooses the profile "Undo".
class DeskTest : public TraceTest {
protected:
    using Values = std::vector<int>;

    DeskTest();
    /// Add any files first.
    void LoadDesk();
    /// A car, whose toll is Rb 25, whose driver has those notes ready and can always find more.
    void NextCar(const Values& genuine, const Values& counterfeit = {});
    void ToggleDesk();
    /// Opens the desk and waits for the payment.
    void OpenDesk();
    /// All of the above, and the car's class is chosen.
    void Serve(const Values& genuine, const Values& counterfeit = {});

    static void Click(std::string_view path) { Player::Click(Find(path)); }
    static void Drag(std::string_view from, std::string_view to) { Player::Drag(Find(from), Find(to)); }
    static bool IsUnlocked(std::string_view button);
    static std::string TextOf(std::string_view path);
    static void Raise(std::string_view channel);
    static void Raise(std::string_view channel, bool value);
    /// Takes the lamp, holds it over a note long enough, and leaves it on.
    void Examine(std::string_view note);
    void Settle() { RunSeconds(3); }
    static Kelmor::CashWindow& Window();
    /// Net, in Rb: from the driver into the wallet, from the till into the wallet, from the driver into the till.
    Values Books() const;

    std::shared_ptr<Kelmor::PaymentData> visit;
    std::shared_ptr<Kelmor::ActivitySO> activity;
};

}  // namespace Testing
