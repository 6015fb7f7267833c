#pragma once

namespace Kelmor {

/// Everything that can lock the desk's controls. Each control asks one of the questions below, so lifting one lock
/// never undoes another.
struct CashDeskLocks {
    /// For the lamp itself, and for what may be done by its light.
    bool AllowsExamining() const { return !isCarDecided && !isOffenseModeActive && !isDocumentModeActive; }
    /// For all the rest.
    bool AllowsHandling() const { return AllowsExamining() && !isUVModeActive; }

    bool isCarDecided = false;  // From the first Print, Deny or detain until the next car.
    bool isOffenseModeActive = false;
    bool isDocumentModeActive = false;
    bool isUVModeActive = false;
};

}  // namespace Kelmor
