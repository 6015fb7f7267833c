#pragma once

#include <string>
#include <vector>

#include "orvex/localization/LocTextHelper.h"
#include "orvex/scene_management/GameSceneDataSO.h"

namespace Kelmor {

/// One block of the credits.
struct CreditData {
    static void Describe(Engine::Type<CreditData>& type);

    Orvex::LocTextHelper title;
    /// One name a line.
    std::string nameList;
};

/// The record of the credits' scene, with the blocks that it rolls.
class CreditsDataSO : public Orvex::GameSceneDataSO {
public:
    static void Describe(Engine::Type<CreditsDataSO>& type);

    std::vector<CreditData> creditsData;
};

}  // namespace Kelmor
