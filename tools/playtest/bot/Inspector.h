#pragma once

namespace Kelmor {
class OffenseSO;
class PaymentData;
}  // namespace Kelmor

namespace Playtest {

class Controls;

/// Proves what is wrong with the car at the barrier, by the means that a player has. It leaves open whatever it used.
class Inspector {
public:
    Inspector(Controls& controls, const Kelmor::PaymentData& visit) : controls(controls), visit(visit) {}

    /// Goes after one offence or piece of contraband. False when it has nothing left to do.
    bool Inspect();

private:
    bool ShineLamp();
    bool ComparePapers();
    bool Accuse(const Kelmor::OffenseSO* offense);
    bool SearchTrunk();

    Controls& controls;
    const Kelmor::PaymentData& visit;
};

}  // namespace Playtest
