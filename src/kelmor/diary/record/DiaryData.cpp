/*
 * Keeps the stickers of one diary in a form that can be saved, with assets written as ids. The
 * constructor takes the id from a live diary. A record read from a save has ids alone until
 * LoadSOReferences looks the assets up, so that call comes before any use of diarySO or of a
 * sticker's kind.
 */
#include "kelmor/diary/record/DiaryData.h"

#include "engine/reflect/Type.h"
#include "kelmor/diary/record/DiaryDecorationSO.h"
#include "kelmor/diary/record/DiarySO.h"
#include "orvex/save_system/database/DatabaseRegistrySO.h"
#include "orvex/utility/DebugManager.h"

/// A damaged sticker, or a list that is null, does not cost the player the rest of the save.
template <>
struct Engine::Codec<Kelmor::DecorationSettingList> {
    static void Read(Kelmor::DecorationSettingList& list, const Node& node, Reader& reader) {
        list.clear();
        for (const Node& item : node.Items()) {
            try {
                // The item is read in place, so a failed read leaves a half-filled entry at the
                // end, which the handler takes off again. Of three items with a damaged second,
                // the first and third remain.
                reader.Read(list.emplace_back(), item);
            } catch (const ContentError& error) {
                list.pop_back();
                Orvex::DebugManager::LogWarning(error.what());
            }
        }
    }

    static Node Write(const Kelmor::DecorationSettingList& list) {
        Node node = Node::List();
        for (const auto& item : list)
            node.children.push_back(Codec<Kelmor::DecorationSettingList::value_type>::Write(item));
        return node;
    }
};

namespace Kelmor {

ENGINE_REGISTER(DiaryData);

void DiaryData::Describe(Engine::Type<DiaryData>& type) {
    type.Field("diaryId", &DiaryData::diaryId).Field("decorationSettingList", &DiaryData::decorationSettingList);
}

DiaryData::DiaryData(DiarySO& diarySO, DecorationSettingList decorationSettingList)
    : diarySO(&diarySO), decorationSettingList(std::move(decorationSettingList)) {
    SetDiaryId();
}

void DiaryData::SetDiaryId() {
    diaryId = diarySO->ObjectId();
}

std::vector<Engine::Ref<DiaryDecorationSO>> DiaryData::GetAllDecorations() const {
    std::vector<Engine::Ref<DiaryDecorationSO>> decorations;
    for (const auto& [page, placement] : decorationSettingList) {
        // A placement without a kind is passed over here but stays in the list, so its id is kept
        // for the next save.
        if (placement->decorationSO) decorations.push_back(placement->decorationSO);
    }
    return decorations;
}

void DiaryData::LoadSOReferences() {
    diarySO = Orvex::DatabaseRegistrySO::GetAsset<DiarySO>(diaryId);
    // Goes before the loop, which dereferences each placement. GetAllDecorations also counts on
    // there being no null ones.
    std::erase_if(decorationSettingList, [](const auto& setting) { return !setting.value; });
    for (const auto& [page, placement] : decorationSettingList) placement->LoadSOReferences();
}

}  // namespace Kelmor
