#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelmor/gameplay/player/DiaryDataList.h"
#include "orvex/save_system/ISaveable.h"
#include "orvex/utility/variable/VariableRuntimeStatus.h"

namespace Kelmor {

class GallerySO;

/// The saved record of what outlasts every playthrough.
class GlobalProgressData : public Orvex::ISaveable {
public:
    static void Describe(Engine::Type<GlobalProgressData>& type);

    /// -1 until a playthrough has been saved.
    int GetMaxReachedDay() const { return maxReachedDay; }
    /// It only grows.
    void SetMaxReachedDay(int day);

    const std::vector<Engine::Ref<GallerySO>>& GetUnlockedGallery() const { return unlockedGalleryList; }
    bool HasUnlockedGallery(const GallerySO* gallerySO) const;
    void UnlockGallery(GallerySO& gallerySO);
    void ClearGallery();

    /// Takes in a record of earlier runs, not yet re-linked, that could not be read when this one began: the furthest
    /// day and every unlocked picture of both, this run's pages before the held ones, and the held variables under
    /// those that this run has set.
    void Merge(const GlobalProgressData& held);

    std::shared_ptr<ISaveable> Clone() const override { return std::make_shared<GlobalProgressData>(*this); }
    void LoadSOReferences() override;

    /// The book of the extras, and the page it was last open at.
    DiaryDataList playerDiaryDataList;
    int lastPlayerDiaryIndex = 0;
    Orvex::VariableRuntimeStatus variableRuntimeStatus;

private:
    void LinkGallery();

    int maxReachedDay = -1;
    std::vector<Engine::Ref<GallerySO>> unlockedGalleryList;  // Saved as the ids below.
    std::vector<std::string> unlockedGalleryIdList;
};

}  // namespace Kelmor
