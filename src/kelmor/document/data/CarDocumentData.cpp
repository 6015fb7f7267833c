/*
 * Maps content onto the two texts, by field name or as a short list.
 */
#include "kelmor/document/data/CarDocumentData.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

void CarDocumentData::Describe(Engine::Type<CarDocumentData>& type) {
    type.Field("carTypeTextHelper", &CarDocumentData::carTypeTextHelper)
        .Field("carColorTextHelper", &CarDocumentData::carColorTextHelper)
        .ShortForm([](CarDocumentData& car, const Engine::Node& node, Engine::Reader& reader) {
            // Items fill these in argument order: first the type, then the colour.
            reader.ReadItems(node, car.carTypeTextHelper, car.carColorTextHelper);
        });
}

}  // namespace Kelmor
