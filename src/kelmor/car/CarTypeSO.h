#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Kelmor {

/// A vehicle class: the key of tolls, fines and every other per-class setting.
class CarTypeSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<CarTypeSO>& type);

    std::string carTypeName = "1";
    float price = 25;        // Rb
    float maxWeight = 1000;  // kg
};

}  // namespace Kelmor
