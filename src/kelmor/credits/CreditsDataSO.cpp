/*
 * Makes the credits editable as data: a scene record that adds a list of blocks, each with a title
 * and its names.
 */
#include "kelmor/credits/CreditsDataSO.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

void CreditData::Describe(Engine::Type<CreditData>& type) {
    type.Field("title", &CreditData::title).Field("nameList", &CreditData::nameList);
}

ENGINE_REGISTER(CreditsDataSO);

void CreditsDataSO::Describe(Engine::Type<CreditsDataSO>& type) {
    type.Base<GameSceneDataSO>().Field("creditsData", &CreditsDataSO::creditsData);
}

}  // namespace Kelmor
