/*
 * Picks one piece of evidence against the car and works the controls that prove it. Offences not
 * yet founded come first, each sent to the lamp, the papers or the guide book by the type of its
 * data, and the trunk is searched only when none of them could be acted on. A method gives true
 * once it has used up time, whether or not the proof succeeded, so the caller is expected to look
 * again and call anew.
 */
#include "playtest/bot/Inspector.h"

#include <algorithm>

#include "engine/scene/Scenes.h"
#include "kelmor/cashier/note/CashUI.h"
#include "kelmor/contraband/TrunkItemSO.h"
#include "kelmor/gameplay/visit/PaymentData.h"
#include "kelmor/offense/data/DocumentsOffenseData.h"
#include "kelmor/offense/data/MoneyOffenseData.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "playtest/Sight.h"
#include "playtest/bot/Controls.h"

namespace Playtest {

using namespace Engine;
using namespace Kelmor;

namespace {

// Seconds.
constexpr float LAMP_TIME = 1;
constexpr float VERDICT_TIME = 1;
constexpr float SCAN_TIME = 6;

enum class Side { Evidence, Guide };

/// What stands for the offence on that side, if it is in reach.
Object* FindHolder(const OffenseSO* offense, Side side) {
    for (const OffenseHolder* holder : AllScenes().FindComponents<OffenseHolder>()) {
        Object& object = holder->GetObject();
        // Rows of the guide are known by their object's name alone, and a holder of any other name
        // counts as evidence.
        const bool isOnSide = (object.Name() == "OffenseRow") == (side == Side::Guide);
        if (holder->GetOffenseSO() == offense && isOnSide && Sight::ReachablePoint(object)) return &object;
    }
    return nullptr;
}

/// Two fields in reach that should agree and do not.
std::optional<std::pair<Ref<Object>, Ref<Object>>> FindDiscrepancy() {
    std::vector<OffenseHolder*> fields = AllScenes().FindComponents<OffenseHolder>();
    // Fields out of reach are dropped first, so whatever pair is found can be pressed.
    std::erase_if(fields, [](const OffenseHolder* holder) {
        return !holder->IsDocumentChecking() || !Sight::ReachablePoint(holder->GetObject());
    });
    for (const OffenseHolder* first : fields) {
        for (const OffenseHolder* second : fields) {
            const DocumentDataContainer &one = first->GetDocumentData(), &other = second->GetDocumentData();
            if (one.IsSameType(other) && !one.IsEqual(other)) return {{&first->GetObject(), &second->GetObject()}};
        }
    }
    return std::nullopt;
}

}  // namespace

bool Inspector::Inspect() {
    // False passes on to the next offence in the list, so one whose means are out of reach does
    // not hold up the others.
    const auto prove = [this](const std::shared_ptr<OffenseData>& offense) {
        if (dynamic_cast<const MoneyOffenseData*>(offense.get())) return ShineLamp();
        if (dynamic_cast<const DocumentsOffenseData*>(offense.get())) return ComparePapers();
        return Accuse(offense->GetOffenseSO());
    };
    return std::ranges::any_of(visit.GetUnfoundedOffenseList(), prove) || SearchTrunk();
}

bool Inspector::ShineLamp() {
    const std::vector<Object*> lamps = controls.All("LampKey");
    // The lamp is dragged onto counterfeit notes only, and the first drag that succeeds ends the
    // search.
    return !lamps.empty() && std::ranges::any_of(AllScenes().FindComponents<CashUI>(), [&](const CashUI* note) {
        return note->IsCounterfeit() && controls.Drag(*lamps[0], note->GetObject(), LAMP_TIME);
    });
}

bool Inspector::ComparePapers() {
    if (!controls.Press("PapersButton")) return false;
    // The papers are open by now, so this step counts as used even if the pen never comes.
    if (!controls.Await("PenButton") || !controls.Press("PenButton")) return true;
    if (const auto fields = FindDiscrepancy()) {
        controls.Press(*fields->first);
        controls.Press(*fields->second);
        controls.Wait(VERDICT_TIME);
    }
    return true;
}

bool Inspector::Accuse(const OffenseSO* offense) {
    if (!controls.Press("InspectButton")) return false;
    // Leafs forward until the row is in reach or the arrow gives out, then back the same way.
    // Opened at volume 3 of 5 for a row in volume 1, that is Next twice and Previous twice.
    for (const std::string_view arrow : {"OffenseBook/Volume/Next", "OffenseBook/Volume/Previous"}) {
        while (!FindHolder(offense, Side::Guide) && controls.Press(arrow)) continue;
    }
    // The guide's row is looked up only after the evidence has been pressed, because that press
    // lets frames pass.
    for (const Side side : {Side::Evidence, Side::Guide}) {
        if (Object* holder = FindHolder(offense, side)) controls.Press(*holder);
    }
    controls.Wait(VERDICT_TIME);
    return true;
}

bool Inspector::SearchTrunk() {
    if (!visit.trunkItem || !visit.trunkItem->IsContraband() || visit.hasTrunkItemConfiscated) return false;
    // An option already on show means that the scan need not be started again.
    if (!controls.Shows("BootOption") && !controls.Press("ScanButton")) return false;
    for (const std::string_view step : {"BootOption", "TrunkItem", "Confiscation/Confiscate"}) {
        // Each step waits for its control, as the press before may be what brings it in. If one
        // does not come, the rest are dropped.
        if (!controls.Await(step, SCAN_TIME) || !controls.Press(step)) break;
    }
    return true;
}

}  // namespace Playtest
