#pragma once

#include "orvex/localization/LocTextHelper.h"

namespace Kelmor {

/// How a permit describes a vehicle model. Content writes "[type, colour]".
struct CarDocumentData {
    static void Describe(Engine::Type<CarDocumentData>& type);

    Orvex::LocTextHelper carTypeTextHelper;
    Orvex::LocTextHelper carColorTextHelper;
};

}  // namespace Kelmor
