/*
 * Binds the two earnings to their content names and reads the short list form by position, the
 * normal earning first and the rejected one second.
 */
#include "kelmor/gameplay/day/JossEarning.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

void JossEarning::Describe(Engine::Type<JossEarning>& type) {
    type.Field("normalEarning", &JossEarning::normalEarning)
        .Field("rejectedEarning", &JossEarning::rejectedEarning)
        .ShortForm([](JossEarning& self, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, self.normalEarning, self.rejectedEarning);
        });
}

}  // namespace Kelmor
