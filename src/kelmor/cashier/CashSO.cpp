/*
 * Checks that a denomination is worth something, adds up lists of denominations and writes amounts
 * as text.
 */
#include "kelmor/cashier/CashSO.h"

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "kelmor/cashier/note/CashUI.h"

namespace Kelmor {

ENGINE_REGISTER(CashSO);

void CashSO::Describe(Engine::Type<CashSO>& type) {
    type.Required("value", &CashSO::value).Required("prefabCashUI", &CashSO::prefabCashUI).Rule(&CashSO::CheckValue);
}

void CashSO::CheckValue(Engine::Findings& findings) const {
    if (value <= 0) findings.Error("a note or coin must be worth more than 0", "value");
}

// An empty list totals 0, and a denomination that is listed twice counts twice.
float TotalValue(std::span<const Engine::Ref<CashSO>> cashList) {
    float total = 0;
    for (const auto& cashSO : cashList) total += static_cast<float>(cashSO->value);
    return total;
}

std::string FormatMoney(float money) {
    return "Rb " + Engine::NumberText::General(money);
}

}  // namespace Kelmor
