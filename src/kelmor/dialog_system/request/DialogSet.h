#pragma once

#include <string>
#include <vector>

#include "kelmor/dialog_system/request/DialogRandomPoolSO.h"
#include "kelmor/gameplay/configuration/DialogBalloonFeedback.h"
#include "kelmor/pamphlet/PamphletType.h"

namespace Kelmor {

/// What the driver of one visit says, and how patient he is. Each line is fixed, or drawn from its pool where its
/// switch is set. A line that is not there has an empty id.
struct DialogSet {
    using Pool = Engine::Ref<DialogRandomPoolSO>;

    static void Describe(Engine::Type<DialogSet>& type);

    DialogData GetArrivedDialog() const;
    DialogData GetSuccessDialog() const;
    DialogData GetRejectDialog() const;
    DialogData GetDetainDialog() const;
    // These four fall back on the driver configuration's lines.
    DialogData GetNoticeCorruptionDialog() const;
    DialogData GetNoticeConfiscateDialog() const;
    DialogData GetAcceptPamphletRespondDialog() const;
    DialogData GetRejectPamphletRespondDialog() const;

    std::string note;

    bool useRandomArrivedDialog = false;
    DialogData arrivedDialog;
    Pool arrivedDialogPool;

    bool useRandomSuccesDialog = false;
    DialogData successDialog;
    Pool successDialogPool;

    bool useRandomRejectDialog = false;
    DialogData rejectDialog;
    Pool rejectDialogPool;

    bool useRandomNoticeCorruptionDialog = false;
    DialogData noticeCorruptionDialog;
    Pool noticeCorruptionDialogPool;

    bool useRandomNoticeConfiscateDialog = false;
    DialogData noticeConfiscateDialog;
    Pool noticeConfiscateDialogPool;

    bool useRandomDetainDialog = false;
    DialogData detainDialog;
    Pool detainDialogPool;

    bool randomPamphletRespondDialog = false;
    DialogData acceptPamphletRespondDialog;
    DialogData rejectPamphletRespondDialog;
    Pool acceptPamphletRespondDialogPool;
    Pool rejectPamphletRespondDialogPool;

    bool overrideDialogFeedback = false;
    std::vector<DialogBalloonFeedbackSet> dialogBalloonFeedbackSetList;
    DialogBalloonFeedback driverBridgeDialogFeedback;
    DialogBalloonFeedback maraBridgeDialogFeedback;

    bool checkCorruption = true;  ///< The driver reports money that Mara keeps.
    bool checkConfiscate = true;  ///< The driver reports a confiscation.
    bool interruptible = true;    ///< Mara may decide before the arrival conversation has ended.
    bool directGiveMoney = true;  ///< The driver pays before it has ended.
    PamphletType canReceivePamphlet = PamphletType::All;
    bool replaceSuccessDialog = false;  ///< The answer to a flyer takes the place of the success line.
};

}  // namespace Kelmor
