/*
 * Draws a random full name by picking from two authored lists.
 */
#include "kelmor/document/generation/NameRandomPool.h"

#include "engine/core/Random.h"
#include "engine/reflect/Type.h"

namespace Kelmor {

void NameRandomPool::Describe(Engine::Type<NameRandomPool>& type) {
    type.Field("firstNameTextHelperPool", &NameRandomPool::firstNameTextHelperPool)
        .Field("lastNameTextHelperPool", &NameRandomPool::lastNameTextHelperPool);
}

PersonName NameRandomPool::GetRandomNameTextHelper() const {
    // The two picks are independent, so two first names and three last names can give six
    // pairings.
    return {Engine::Random().Pick(firstNameTextHelperPool), Engine::Random().Pick(lastNameTextHelperPool)};
}

}  // namespace Kelmor
