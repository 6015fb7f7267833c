#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/scene/Template.h"

namespace Kelmor {

class CashUI;

/// One denomination: a note or a coin.
class CashSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<CashSO>& type);

    int value = 0;  // Rb
    Engine::Template<CashUI> prefabCashUI;

private:
    void CheckValue(Engine::Findings& findings) const;
};

using CashList = std::vector<Engine::Ref<CashSO>>;

float TotalValue(std::span<const Engine::Ref<CashSO>> cashList);
/// As the desk shows an amount: "Rb 10", "Rb 2.5".
std::string FormatMoney(float money);

}  // namespace Kelmor
