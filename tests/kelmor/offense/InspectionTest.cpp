/*
 * Plays a booth shift and checks what the inspection desk lets a player see, pair up and prove.
 * StartShift brings the van to the barrier; ServeVisits then swaps visit after visit into that
 * same car through Replace and compares the planted offences with what Suspect reads off the booth
 * and what Prove gets by pairing holders. The remaining tests drive the windows, the memo and the
 * handset directly, with simulated time passing through RunSeconds and RunFrames. They work on
 * scene objects found by path, so the booth must be started before any helper is called.
 */
#include <fmt/format.h>

#include <set>

#include "engine/core/Application.h"
#include "engine/localization/Localization.h"
#include "engine/text/Text.h"
#include "kelmor/boss_note/BossNoteSO.h"
#include "kelmor/boss_note/BossNoteWindow.h"
#include "kelmor/boss_note/window/HandTransceiver.h"
#include "kelmor/car/CarManager.h"
#include "kelmor/car/CarSO.h"
#include "kelmor/car/RigCar.h"
#include "kelmor/document/DocumentWindow.h"
#include "kelmor/environment/WeightScale.h"
#include "kelmor/gameplay/GameManager.h"
#include "kelmor/gameplay/configuration/GameConfigurationSO.h"
#include "kelmor/gameplay/day/DaySO.h"
#include "kelmor/gameplay/player/PlayerDataManager.h"
#include "kelmor/gameplay/visit/ActivitySO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/guide/GuideWindow.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "kelmor/offense/inspection/OffenseManager.h"
#include "kelmor/setting/GameSettingManager.h"
#include "support/BoothTest.h"
#include "support/Player.h"

namespace Kelmor {
namespace {

using Names = std::set<std::string>;
namespace Player = Testing::Player;

/// The shipped booth with every chapter read, and Odo's honest van at the barrier.
class InspectionTest : public Testing::BoothTest {
protected:
    void StartShift(bool withPapers = true) {
        // The text goes through fmt::format, so literal braces are doubled and the single empty
        // pair takes withPapers as true or false. Both scheduled visits are Honest, so any offence
        // seen later comes from Replace or from the test itself.
        AddAssets(fmt::format(R"(
DayDatabaseSO: {{StoryDays: [Shift]}}
DaySO:
  Shift:
    bossNoteSO: Day3Memo
    unlockGuide: true
    newUnlockedGuides: [DetainingGuide, PlatesGuide, WeightGuide, CounterfeitGuide, OddEvenGuide, PermitsGuide]
    unlockCitizenDocument: {}
    activities: [Honest, Honest]
ActivitySO:
  Honest: {{customDriverStatus: true, driverStatusSO: OdoStatus}}
  Anybody: {{like: Commuter, carPool: AllCarsPool, offenseSetupRandomPoolSO: LateTrafficSetupPool}}
)",
                              withPapers));
        StartNewGame();
        CloseMorningWindow();
        RunSeconds(1);
        // Both books are shut here before the wait for the driver, so tests that look at
        // OffenseBook begin with it closed.
        Find<GuideWindow>("RuleBook").CloseWindow();
        Find<GuideWindow>("OffenseBook").CloseWindow();
        WaitForDriver();
    }

    static OffenseManager& Manager() { return Find<OffenseManager>("Inspection"); }
    static OffenseHolder& Holder(std::string_view path) { return Find<OffenseHolder>(path); }
    // Looks up the current car on every call. A reference kept from here belongs to that car's
    // object and must not be used after the car has left.
    static OffenseHolder& Plate() {
        return *Find<CarManager>("CarManager").CurrentCar()->GetObject().GetComponentInChildren<OffenseHolder>();
    }
    static bool Shows(std::string_view path) { return Find(path).IsActive(); }

    // Clearing first matters: a half-finished selection left by an earlier step would otherwise
    // pair with the first holder, and the second would then start a new pair.
    static void Pair(OffenseHolder& first, OffenseHolder& second) {
        Manager().ClearHolder();
        first.SelectOffense();
        second.SelectOffense();
    }

    /// Puts another visit in the place of the one at the barrier, without the drive.
    static PaymentData& Replace(const ActivitySO& activity) {
        // The record is overwritten in place, so the returned reference is the game's own current
        // visit. The car and the scale are refreshed afterwards because their holders would
        // otherwise still show the previous visit's plate and weight.
        PaymentData& visit = *Game().GetCurrentPaymentData();
        visit = *activity.CreatePaymentData(Playthrough());
        Raise("StartActivityChannel");
        Find<CarManager>("CarManager").CurrentCar()->Initialize(visit);
        Find<WeightScale>("Desk/Scale").SetCurrentCarWeight();
        return visit;
    }

    /// What the guide teaches a player to see without tapping anything.
    static Names Suspect(PaymentData& visit) {
        // The checks mirror how offences may combine. Parity is judged just for a readable plate
        // that matches the visit, so PlateOffense and OddEvenOffense never appear together, while
        // weight and counterfeit notes are independent of both.
        Names seen;
        const Engine::Object& plate = Plate().GetObject();
        const Engine::Object& number = *plate.FindChild("Look/Number");
        const std::string& letters = number.GetComponent<Engine::Text>()->GetText();
        if (!number.IsActive() || plate.FindChild("Look/Mud")->IsActive() || letters != visit.carPlateNumber) {
            seen.insert("PlateOffense");
        } else if (letters.back() % 2 != std::stoi(Find<Engine::Text>("Calendar/Look/Day").GetText()) % 2) {
            seen.insert("OddEvenOffense");
        }
        // The comparison is strict: a car weighing exactly its maximum is not overloaded.
        if (visit.GetWeight() > visit.carSO->GetMaxWeight()) seen.insert("WeightOffense");
        if (!visit.initialCounterfeitCashList.empty()) seen.insert("CounterfeitOffense");
        return seen;
    }

    /// Tries every pair that a player could, but for the notes.
    static Names Prove(const PaymentData& visit) {
        std::vector<OffenseHolder*> lines = Find("Spread").GetComponentsInChildren<OffenseHolder>();
        // The order of these three is relied on below, where the plate is read as the third from
        // the end and the scale as the second from the end. Append nothing after the calendar
        // without changing those offsets.
        lines.insert(lines.end(), {&Plate(), &Holder("Desk/Scale"), &Holder("Desk/Calendar")});
        for (size_t i = 0; i < lines.size(); ++i) {
            // With j below i, each unordered pair comes up once and no line meets itself: 4 lines
            // give 6 candidate pairs, of which those with the same data type are tried.
            for (size_t j = 0; j < i; ++j) {
                if (lines[i]->GetDocumentData().IsSameType(lines[j]->GetDocumentData())) Pair(*lines[i], *lines[j]);
            }
        }
        // Inactive rows are included so that pages not currently open take part too. The plate is
        // selected before the row but the scale after it, which exercises both orders of
        // selection.
        for (auto* row : Find("OffenseBook").GetComponentsInChildren<OffenseHolder>(Engine::Search::IncludeInactive)) {
            Pair(*lines.end()[-3], *row);
            Pair(*row, *lines.end()[-2]);
        }
        // Being a set, this hides repeats: an offence proved by several pairs counts once, as it
        // does among the planted names.
        Names proved;
        for (const auto& offense : visit.foundOffenseList) proved.insert(offense->Name());
        return proved;
    }

    // Serves count random visits and expects the distinct offences planted over the whole run to
    // number expectedKinds. A failed ASSERT leaves this helper but not the test that called it.
    void ServeVisits(int count, size_t expectedKinds) {
        Find<DocumentWindow>("DocumentWindow").OpenWindow();
        Names everPlanted;
        for (int i = 0; i < count; ++i) {
            PaymentData& visit = Replace(Asset<ActivitySO>("Anybody"));
            Names planted;
            for (const auto& offense : visit.offenseList) planted.insert(offense->GetOffenseSO()->Name());
            everPlanted.insert(planted.begin(), planted.end());

            // The two views differ by one offence each. Suspect has no check that yields
            // DocumentsOffense, and Prove does not pair notes, so CounterfeitOffense is seen but
            // not proved.
            Names visible = planted, provable = planted;
            visible.erase("DocumentsOffense");
            provable.erase("CounterfeitOffense");
            ASSERT_EQ(Suspect(visit), visible) << "visit " << i;
            ASSERT_EQ(Prove(visit), provable) << "visit " << i;
            if (i % 20 == 0) RunFrames();
        }
        EXPECT_EQ(everPlanted.size(), expectedKinds);
    }

    // A click toggles the handset, so a second call puts it away again. The 0.7 seconds let the
    // slide finish before its position or buttons are used.
    void TakeOutHandset() {
        Player::Click(Find("DeskTransceiver"));
        RunSeconds(0.7f);
    }
};

// Five kinds are the four that Suspect can name plus DocumentsOffense. The large number of visits
// makes it very unlikely that a random pool leaves one of them out.
TEST_F(InspectionTest, ExactlyWhatIsPlantedCanBeSeenAndProved) {
    StartShift();
    ServeVisits(2000, 5);
}

TEST_F(InspectionTest, SoItIsBeforeDriversCarryPapers) {
    StartShift(/*withPapers=*/false);
    ServeVisits(500, 4);
    EXPECT_FALSE(Shows("Spread"));
}

// The copy is made straight after StartNewGame, with no wait for a driver, so the button has to
// cope with starting up before anyone is at the barrier.
TEST_F(InspectionTest, ThePapersButtonNeedsNoVisit) {
    StartNewGame();
    Engine::Instantiate(Find("Counter/Papers"), &Find("Inspection/Reading")).SetName("EarlyPapers");
    EXPECT_FALSE(Shows("EarlyPapers/PapersButton"));
}

TEST_F(InspectionTest, ADocumentIsValidOnItsLastDay) {
    StartShift();
    const Engine::DateTime today = GameConfigurationSO::GetDateTime(1);
    const auto expiring = [](Engine::DateTime date) {
        return DocumentDataContainer{DocumentDataType::TravelExpiryDate, DocumentDataContainer::DateText(date)};
    };
    // The expiry date is compared once as the caller and once as the argument, since a player may
    // select the paper or the calendar first. Expiring today agrees with the calendar; expiring
    // yesterday contradicts it.
    EXPECT_TRUE(expiring(today).IsEqual(Holder("Desk/Calendar").GetDocumentData()));
    EXPECT_FALSE(Holder("Desk/Calendar").GetDocumentData().IsEqual(expiring(today.AddDays(-1))));
}

TEST_F(InspectionTest, TheModesExcludeEachOtherAndThePenFollows) {
    StartShift();
    Find<DocumentWindow>("DocumentWindow").OpenWindow();
    // Whichever mode is on first wins: the request for the second is refused, not queued. The
    // waits in between let one mode finish closing before the other is tried.
    Manager().SetActiveOffense(true);
    Manager().SetActiveDocumentMode(true);
    EXPECT_FALSE(OffenseManager::IsDocumentActive());
    RunSeconds(1);

    Manager().SetActiveOffense(false);
    RunSeconds(1);
    Player::Click(Find("PenButton"));
    Manager().SetActiveOffense(true);
    EXPECT_FALSE(OffenseManager::IsOffenseActive());
    EXPECT_TRUE(Shows("Findings/Pen"));

    Manager().ClearOffense();
    EXPECT_FALSE(Shows("Findings/Pen"));
}

TEST_F(InspectionTest, TheBookShutsWithItsModeEvenWhileItIsOpening) {
    StartShift();
    Manager().SetActiveOffense(true);
    // Two frames leave the opening under way, so the order to close arrives in the middle of it
    // and must still win.
    RunFrames(2);
    Manager().SetActiveOffense(false);
    RunSeconds(1);
    EXPECT_FALSE(Shows("OffenseBook/Volume"));
}

TEST_F(InspectionTest, CleanEvidenceProvesNothingAndDestroyedEvidenceIsForgotten) {
    StartShift();
    NoteRaises({"OnVerdict", "OnAddOffense"});
    OffenseHolder& row = Holder("PlatesPage/OffenseRow");
    // With no offence behind it, the row gives an incorrect verdict, and the notes show OnVerdict
    // without OnAddOffense.
    row.SetOffenseSO(nullptr, "Default");  // As a genuine note is.
    Pair(Plate(), row);
    EXPECT_TRUE(Shows("VerdictIncorrect"));
    EXPECT_EQ(TakeNotes(), "OnVerdict");
    // Lets the first slip disappear, so the later check for a slip cannot be answered by this one.
    RunSeconds(3);

    row.SelectOffense();
    row.GetObject().Destroy();
    // The destroyed row was the first half of a pair. After these frames it must be gone from the
    // selection, so the plate starts a new pair and brings no verdict.
    RunFrames();
    Plate().SelectOffense();
    EXPECT_FALSE(Shows("Verdict/Slip"));
    DismissCar();
}

TEST_F(InspectionTest, ANewVerdictGetsItsFullTime) {
    StartShift();
    Pair(Plate(), Holder("Desk/Scale"));
    RunSeconds(1.4f);
    Pair(Plate(), Holder("WeightPage/OffenseRow"));
    RunSeconds(1.4f);
    EXPECT_TRUE(Shows("VerdictIncorrect"));
    RunSeconds(1);
    EXPECT_FALSE(Shows("Verdict/Slip"));
}

TEST_F(InspectionTest, OpenPapersFollowTheDateFormatAndTheLanguage) {
    StartShift();
    Find<DocumentWindow>("DocumentWindow").OpenWindow();
    RunFrames();
    // No frames are run between a change of setting and the checks, so open papers must rewrite
    // their text within the call itself.
    GameSettingManager::SetCurrentDateFormat("yyyy-MM-dd");
    EXPECT_TRUE(Find<Engine::Text>("IdBorn/Value").GetText().starts_with("1931-"));
    EXPECT_EQ(Find<Engine::Text>("GoodsPermit/PermitDriver/Value").GetText(), "Odo Halden");

    auto& localization = Engine::Service<Engine::Localization>();
    localization.SetLanguage(*localization.FindLanguage("Spanish"));
    EXPECT_EQ(Find<Engine::Text>("PermitCargo/Value").GetText(), "Anguilas");
    EXPECT_EQ(Find<Engine::Text>("GoodsPermit/Issuer").GetText(), "Halden e Hijo");
}

TEST_F(InspectionTest, TheMemoIsDrawnOnceADay) {
    StartShift();
    auto& window = Find<BossNoteWindow>("MemoWindow");
    const auto& text = Find<Engine::Text>("MemoWindow/Sheet/Letter/Viewport/Rows/MemoText");
    const std::string today = text.GetText();
    // Updating again must not draw a new text while the day's note is showing.
    window.UpdateBossNote();
    EXPECT_EQ(text.GetText(), today);

    window.ResetNote();
    window.UpdateBossNote();  // As a change of language does, overnight.
    DaySO tomorrow;
    tomorrow.bossNoteSO = &Asset<BossNoteSO>("Day1Memo");
    window.ShowNote(&tomorrow);
    EXPECT_TRUE(text.GetText().starts_with("Welcome"));
}

// A new hold of 1.2 seconds is too short, as the next car shows. Holds of 0.8 and 0.4 seconds
// therefore complete the call just because part of the first second survived the half-second
// pause: letting go drains progress gradually instead of clearing it.
TEST_F(InspectionTest, ACallDrainsWhenLetGoAndStartsAfreshForTheNextCar) {
    StartShift();
    NoteRaises({"TransceiverDetain"});
    const auto holdFor = [this](float seconds) {
        Player::Press(Find("DetainButton"));
        RunSeconds(seconds);
        Player::Release(Find("DetainButton"));
    };
    TakeOutHandset();
    holdFor(1);
    RunSeconds(0.5f);
    holdFor(0.8f);
    EXPECT_EQ(TakeNotes(), "");
    holdFor(0.4f);
    EXPECT_EQ(TakeNotes(), "TransceiverDetain");

    RunUntil([] { return !Game().GetPaymentRecords().empty(); }, "the escort");
    WaitForDriver();
    TakeOutHandset();
    holdFor(1.2f);
    EXPECT_EQ(TakeNotes(), "");

    // Once the receipt is being printed, holding the button must no longer detain the car.
    Raise("StartPrintReceiptChannel");
    holdFor(2);
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(InspectionTest, ShuttingTheMemoStopsTheHandsetInMidSlide) {
    StartShift();
    Player::Click(Find("PinnedMemo"));
    RunSeconds(0.5f);
    Player::Click(Find("HandsetButton"));
    // A tenth of a second catches the handset in mid-slide. Closing the memo must bring it back to
    // its resting place instead of leaving it stranded or letting it slide on.
    RunSeconds(0.1f);
    Find<BossNoteWindow>("MemoWindow").CloseWindow();
    RunSeconds(1);
    const Engine::Transform& handset = Find("Handset").GetTransform();
    EXPECT_EQ(handset.LocalPosition(), Find("HandsetAway").GetTransform().LocalPosition());

    // Picked up from the desk, it comes without the memo, and goes down again at a second press.
    TakeOutHandset();
    EXPECT_EQ(handset.LocalPosition(), Find("HandsetOut").GetTransform().LocalPosition());
    EXPECT_FALSE(Find<BossNoteWindow>("MemoWindow").IsOpened());
    TakeOutHandset();
    EXPECT_EQ(handset.LocalPosition(), Find("HandsetAway").GetTransform().LocalPosition());
}

}  // namespace
}  // namespace Kelmor
