/*
 * Picks the line that a driver says at a given point of a visit, and describes the fields that
 * make up a set of lines. Each getter goes through Choose, which takes the fixed line or draws
 * from the pool, as the switch for that line says. The two notices and the two pamphlet answers
 * then pass through OrDefault, which replaces a blank line with one from the global driver
 * configuration. The getters keep no result, so with a switch set two calls may give different
 * lines.
 */
#include "kelmor/dialog_system/request/DialogSet.h"

#include "engine/content/AssetLibrary.h"
#include "engine/reflect/Type.h"
#include "kelmor/gameplay/configuration/DriverConfigurationSO.h"

namespace Kelmor {
namespace {

// The switch decides alone. When it is set, the fixed line is not a reserve for the pool: with a
// fixed line "A" and no pool, the result is an empty request, not "A".
DialogData Choose(bool useRandom, const DialogData& fixed, const DialogSet::Pool& pool) {
    if (!useRandom) return fixed;
    // A missing pool and a draw that yields null end alike, in a request with an empty id.
    const DialogData* drawn = pool ? pool->GetRandomItem() : nullptr;
    return drawn ? *drawn : DialogData();
}

// The fallback is a pointer to a member, so the caller names the configuration line that suits it,
// and the configuration is looked up just when the line is blank.
DialogData OrDefault(const DialogData& line, DialogData DriverConfigurationSO::*fallback) {
    // IsValid trims, so an id of spaces falls back too. The request is replaced as a whole,
    // background and skin included.
    return line.IsValid() ? line : Engine::Assets().Global<DriverConfigurationSO>().*fallback;
}

}  // namespace

void DialogSet::Describe(Engine::Type<DialogSet>& type) {
    type.Field("note", &DialogSet::note)
        .Field("useRandomArrivedDialog", &DialogSet::useRandomArrivedDialog)
        .Field("arrivedDialog", &DialogSet::arrivedDialog)
        .Field("arrivedDialogPool", &DialogSet::arrivedDialogPool)
        .Field("useRandomSuccesDialog", &DialogSet::useRandomSuccesDialog)
        .Field("successDialog", &DialogSet::successDialog)
        .Field("successDialogPool", &DialogSet::successDialogPool)
        .Field("useRandomRejectDialog", &DialogSet::useRandomRejectDialog)
        .Field("rejectDialog", &DialogSet::rejectDialog)
        .Field("rejectDialogPool", &DialogSet::rejectDialogPool)
        .Field("useRandomNoticeCorruptionDialog", &DialogSet::useRandomNoticeCorruptionDialog)
        .Field("noticeCorruptionDialog", &DialogSet::noticeCorruptionDialog)
        .Field("noticeCorruptionDialogPool", &DialogSet::noticeCorruptionDialogPool)
        .Field("useRandomNoticeConfiscateDialog", &DialogSet::useRandomNoticeConfiscateDialog)
        .Field("noticeConfiscateDialog", &DialogSet::noticeConfiscateDialog)
        .Field("noticeConfiscateDialogPool", &DialogSet::noticeConfiscateDialogPool)
        .Field("useRandomDetainDialog", &DialogSet::useRandomDetainDialog)
        .Field("detainDialog", &DialogSet::detainDialog)
        .Field("detainDialogPool", &DialogSet::detainDialogPool)
        .Field("randomPamphletRespondDialog", &DialogSet::randomPamphletRespondDialog)
        .Field("acceptPamphletRespondDialog", &DialogSet::acceptPamphletRespondDialog)
        .Field("rejectPamphletRespondDialog", &DialogSet::rejectPamphletRespondDialog)
        .Field("acceptPamphletRespondDialogPool", &DialogSet::acceptPamphletRespondDialogPool)
        .Field("rejectPamphletRespondDialogPool", &DialogSet::rejectPamphletRespondDialogPool)
        .Field("overrideDialogFeedback", &DialogSet::overrideDialogFeedback)
        .Field("dialogBalloonFeedbackSetList", &DialogSet::dialogBalloonFeedbackSetList)
        .Field("driverBridgeDialogFeedback", &DialogSet::driverBridgeDialogFeedback)
        .Field("maraBridgeDialogFeedback", &DialogSet::maraBridgeDialogFeedback)
        .Field("checkCorruption", &DialogSet::checkCorruption)
        .Field("checkConfiscate", &DialogSet::checkConfiscate)
        .Field("interruptible", &DialogSet::interruptible)
        .Field("directGiveMoney", &DialogSet::directGiveMoney)
        .Field("canReceivePamphlet", &DialogSet::canReceivePamphlet)
        .Field("replaceSuccessDialog", &DialogSet::replaceSuccessDialog);
}

// Has no fallback, like the success, reject and detain lines. If nothing is drawn the id is empty,
// which RaiseAutoResolveEvent takes as a conversation that has ended.
DialogData DialogSet::GetArrivedDialog() const {
    return Choose(useRandomArrivedDialog, arrivedDialog, arrivedDialogPool);
}

DialogData DialogSet::GetSuccessDialog() const {
    return Choose(useRandomSuccesDialog, successDialog, successDialogPool);
}

DialogData DialogSet::GetRejectDialog() const {
    return Choose(useRandomRejectDialog, rejectDialog, rejectDialogPool);
}

DialogData DialogSet::GetDetainDialog() const {
    return Choose(useRandomDetainDialog, detainDialog, detainDialogPool);
}

// Does not look at checkCorruption; whether the driver reports is up to the caller. With the
// switch set and no pool, Choose gives an empty request and the configuration's line is returned.
DialogData DialogSet::GetNoticeCorruptionDialog() const {
    return OrDefault(Choose(useRandomNoticeCorruptionDialog, noticeCorruptionDialog, noticeCorruptionDialogPool),
                     &DriverConfigurationSO::noticeCorruptionDialog);
}

DialogData DialogSet::GetNoticeConfiscateDialog() const {
    return OrDefault(Choose(useRandomNoticeConfiscateDialog, noticeConfiscateDialog, noticeConfiscateDialogPool),
                     &DriverConfigurationSO::noticeConfiscateDialog);
}

// One switch, randomPamphletRespondDialog, governs this answer and the rejecting one: both are
// fixed or both are drawn, each from its own pool.
DialogData DialogSet::GetAcceptPamphletRespondDialog() const {
    return OrDefault(Choose(randomPamphletRespondDialog, acceptPamphletRespondDialog, acceptPamphletRespondDialogPool),
                     &DriverConfigurationSO::acceptPamphletRespondDialog);
}

DialogData DialogSet::GetRejectPamphletRespondDialog() const {
    return OrDefault(Choose(randomPamphletRespondDialog, rejectPamphletRespondDialog, rejectPamphletRespondDialogPool),
                     &DriverConfigurationSO::rejectPamphletRespondDialog);
}

}  // namespace Kelmor
