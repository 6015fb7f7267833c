/*
 * Holds the state of one playthrough and turns it from its saved form into a usable one. Saved
 * guides are only ids, so after loading, LoadSOReferences must run before anything is unlocked or
 * looked up: it resolves guides, adds diaries listed by id, tidies the inventory and links the
 * objectives. From then on the unlock methods keep the lists free of repeats. The remaining
 * methods give a save card its date and money, and rank two records by age.
 */
#include "kelmor/gameplay/player/PlayerData.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <tuple>

#include "engine/localization/DatePattern.h"
#include "engine/reflect/Type.h"
#include "kelmor/diary/record/DiaryData.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/gameplay/summary/SummaryData.h"
#include "kelmor/guide/GuideSO.h"
#include "kelmor/inventory/InventoryData.h"
#include "kelmor/objective/ObjectiveData.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/Utils.h"

namespace Kelmor {

using Orvex::DatabaseRegistrySO;

ENGINE_REGISTER(PlayerData);

void PlayerData::Describe(Engine::Type<PlayerData>& type) {
    type.Field("saveLocation", &PlayerData::saveLocation)
        .Field("playTime", &PlayerData::playTime)
        .Field("saveDate", &PlayerData::saveDate)
        .Field("money", &PlayerData::money)
        .Field("day", &PlayerData::day)
        .Field("governmentFlyer", &PlayerData::governmentFlyer)
        .Field("demonstrantFlyer", &PlayerData::demonstrantFlyer)
        .Field("hasUnlockDonationCorruption", &PlayerData::hasUnlockDonationCorruption)
        .Field("hasUnlockCitizenDocument", &PlayerData::hasUnlockCitizenDocument)
        .Field("hasUnlockDeliveryDocument", &PlayerData::hasUnlockDeliveryDocument)
        .Field("unlockedGuideIdList", &PlayerData::unlockedGuideIdList)
        .Field("unlockedDiaryDataList", &PlayerData::unlockedDiaryDataList)
        .Field("unlockedDiaryIdList", &PlayerData::unlockedDiaryIdList)
        .Field("activeObjectiveList", &PlayerData::activeObjectiveList)
        .Field("inventoryDataList", &PlayerData::inventoryDataList)
        .Field("variableRuntimeStatus", &PlayerData::variableRuntimeStatus)
        .Field("summaryData", &PlayerData::summaryData);
}

void PlayerData::UnlockGuide(GuideSO* guideSO) {
    if (!guideSO || HasUnlock(guideSO)) return;
    // Both lists grow together: lookups read the references, while the ids are what is saved. A
    // guide missing from the first list would have its id stored a second time.
    unlockedGuides.push_back(guideSO);
    unlockedGuideIdList.push_back(guideSO->ObjectId());
}

bool PlayerData::HasUnlock(const GuideSO* guideSO) const {
    return std::find(unlockedGuides.begin(), unlockedGuides.end(), guideSO) != unlockedGuides.end();
}

void PlayerData::UnlockDiary(DiarySO* diarySO) {
    // A diary counts as unlocked as soon as it has one page, so the first unlock adds a page built
    // from the asset and a repeat finds that page.
    if (diarySO && !HasUnlock(diarySO)) unlockedDiaryDataList.push_back(std::make_shared<DiaryData>(*diarySO));
}

DiaryDataList PlayerData::GetAllDiaryDataList(const DiarySO* diarySO) const {
    return DiaryPages::Of(unlockedDiaryDataList, diarySO);
}

void PlayerData::AddOrUpdateDiaryDecoration(std::shared_ptr<DiaryData> diaryData, int decorationIndex) {
    // The index counts pages of the same diary, not places in the whole list. With pages of
    // diaries X, Y, X, index 1 for X means the third entry, and index 2 appends.
    DiaryPages::AddOrUpdate(unlockedDiaryDataList, std::move(diaryData), decorationIndex);
}

std::string PlayerData::GetStringSaveData(std::string_view format) const {
    return Engine::DatePattern::Format(GetSaveTime(), format);
}

Engine::DateTime PlayerData::GetSaveTime() const {
    // The first call stores the current time even though the method is const, so that later calls
    // give the same date. Writing and parsing must share one format, which keeps whole seconds.
    if (saveDate.empty()) saveDate = Orvex::Utils::GetTimeNow(SAVE_DATE_FORMAT);
    return Orvex::Utils::GetDateTime(saveDate, SAVE_DATE_FORMAT);
}

float PlayerData::GetSavingMoney() const {
    // Only the money is rounded, before the income is added: 12.7 with a net income of -3 gives 9.
    // Without a summary the income counts as 0.
    return std::floor(money) + (summaryData ? summaryData->temporaryNetIncome : 0);
}

bool PlayerData::IsLatestThan(const IMainSaveData* other) const {
    const auto* rival = dynamic_cast<const PlayerData*>(other);
    // No rival, or one of another type, loses. The tuples compare from left to right, so with
    // equal save times day 5 beats day 4 whatever the play times. Two equal records give false
    // both ways.
    return !rival ||
           std::tuple(GetSaveTime(), day, playTime) > std::tuple(rival->GetSaveTime(), rival->day, rival->playTime);
}

std::shared_ptr<Orvex::ISaveable> PlayerData::Clone() const {
    auto copy = std::make_shared<PlayerData>();
    copy->saveLocation = saveLocation;
    copy->playTime = playTime;
    copy->saveDate = saveDate;
    copy->money = money;
    copy->day = day;
    copy->hasUnlockDonationCorruption = hasUnlockDonationCorruption;
    copy->hasUnlockCitizenDocument = hasUnlockCitizenDocument;
    copy->hasUnlockDeliveryDocument = hasUnlockDeliveryDocument;
    copy->unlockedGuides = unlockedGuides;
    // Only the list is copied. Its pages, like the inventory lines and the summary below, stay
    // shared with this record, so changing one through the copy changes it here too.
    copy->unlockedDiaryDataList = unlockedDiaryDataList;
    *copy->inventoryDataList = *inventoryDataList;
    copy->summaryData = summaryData;
    return copy;
}

void PlayerData::LoadSOReferences() {
    LinkGuides();
    LinkDiaries();
    LinkInventory();
    ObjectiveData::LinkAll(activeObjectiveList);
}

void PlayerData::LinkGuides() {
    unlockedGuides.clear();
    // Appends directly rather than through UnlockGuide, which would add to the id list being read
    // here. The clear above lets linking run twice without doubling the guides.
    for (GuideSO* guide : DatabaseRegistrySO::GetUniqueAssets<GuideSO>(unlockedGuideIdList)) {
        unlockedGuides.push_back(guide);
    }
}

void PlayerData::LinkDiaries() {
    // Saved pages come first, so that an id whose diary already has a page adds nothing below.
    DiaryPages::LoadSOReferences(unlockedDiaryDataList);
    for (const std::string& id : unlockedDiaryIdList) UnlockDiary(DatabaseRegistrySO::GetAsset<DiarySO>(id));
}

void PlayerData::LinkInventory() {
    if (!inventoryDataList) inventoryDataList = std::make_shared<InventoryDataList>();
    // Empty entries go first, since the steps below dereference each line. The list is edited in
    // place, so whoever shares it sees the result.
    std::erase(*inventoryDataList, nullptr);
    // The game keeps one line an item, and only ever sees the first.
    std::set<std::string> seenItems;
    // A failed insert means the id was seen before: lines for A, B, A become A, B, and the second
    // A is dropped with its amount, not added to the first.
    std::erase_if(*inventoryDataList,
                  [&seenItems](const auto& line) { return !seenItems.insert(line->ItemObjectId()).second; });
    for (const auto& line : *inventoryDataList) line->LoadSOReferences();
}

}  // namespace Kelmor
