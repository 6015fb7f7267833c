/*
 * Turns key presses into a running calculation. Each button's listener passes its value to
 * OnButtonClick(), which picks one handler and then refreshes the display. The handlers share
 * currentInput, the text being typed or last shown, and lastValue with lastOperator, the left side
 * waiting for its right one. Two flags steer them: isNewInput makes the next digit replace the
 * text, and isOperatorSpent stops an operator that "=" has applied from being applied again.
 */
#include "orvex/utility/calculator/CalculatorUI.h"

#include <algorithm>

#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/ui/widgets/Button.h"

namespace Orvex {

using namespace Engine;

namespace {

// Also true for an empty text, which is how HandleNumberInput() turns an emptied entry back into
// "0".
bool IsOnlyZeros(std::string_view text) {
    return text.find_first_not_of('0') == std::string_view::npos;
}

}  // namespace

ENGINE_REGISTER(CalculatorUI);

void CalculatorUI::ButtonEvent::Describe(Type<ButtonEvent>& type) {
    type.Required("button", &ButtonEvent::button)
        .Field("value", &ButtonEvent::value)
        .Field("onButtonClick", &ButtonEvent::onButtonClick)
        .ShortForm([](ButtonEvent& key, const Node& node, Reader& reader) {
            reader.Read(key.button, node);
            if (key.button) key.value = key.button->GetObject().Name();
        });
}

void CalculatorUI::Describe(Type<CalculatorUI>& type) {
    type.Required("numberDisplay", &CalculatorUI::numberDisplay)
        .Field("maxInputLength", &CalculatorUI::maxInputLength)
        .Field("buttonEvents", &CalculatorUI::buttonEvents)
        .Field("operators", &CalculatorUI::operators)
        .Action("ResetState", &CalculatorUI::ResetState);
}

void CalculatorUI::OnButtonClick(const std::string& value) {
    if (value == "CE") {
        ResetState();
    } else if (value == "C") {
        // The pending operator and its left side stay, so 2 + 3 C 4 = gives 6.
        currentInput = "0";
    } else if (value == "=") {
        HandleResultInput();
    } else if (IsOperator(value)) {
        HandleOperatorInput(value);
    } else {
        HandleNumberInput(value);
        // A key may add several characters at once: with a limit of 10, nine digits and a "00" key
        // make 11, and the last is cut.
        currentInput = ClampInput(currentInput);
    }
    UpdateDisplay();
}

void CalculatorUI::ResetState() {
    currentInput = "0";
    lastOperator.clear();
    lastValue = repeatOperand = 0;
    isNewInput = true;
    isOperatorSpent = false;
    UpdateDisplay();
}

void CalculatorUI::OnCreated() {
    // The listeners keep references to the elements of buttonEvents, so the list must not be
    // resized afterwards. The key's own event runs after the calculator has handled the press.
    for (const ButtonEvent& key : buttonEvents) {
        key.button->onClick.AddListener({this, [this, &key] {
                                             OnButtonClick(key.value);
                                             key.onButtonClick.Invoke();
                                         }});
    }
    UpdateDisplay();
}

void CalculatorUI::HandleNumberInput(const std::string& value) {
    if (std::exchange(isNewInput, false) || IsOnlyZeros(currentInput)) currentInput.clear();
    if (std::ssize(currentInput) < maxInputLength) currentInput += value;
    if (IsOnlyZeros(currentInput)) currentInput = "0";
}

void CalculatorUI::HandleOperatorInput(const std::string& value) {
    // Operators apply from left to right without precedence: in 2 + 3 × 4 =, pressing × first
    // makes 5, and the result is 20. An operator pressed right after another only replaces it, as
    // no operand was typed between them.
    const bool isChained = !lastOperator.empty() && !isNewInput && !isOperatorSpent;
    lastValue = isChained ? Calculate(lastValue, InputValue(), lastOperator) : InputValue();
    if (isChained) currentInput = NumberText::General(lastValue);
    lastOperator = value;
    isNewInput = true;
    isOperatorSpent = false;
}

void CalculatorUI::HandleResultInput() {
    if (lastOperator.empty()) return;
    // After 2 + 3 = the operand 3 is kept and 5 is shown; a second "=" takes 5 as the left side
    // and gives 8. With 2 + = there is no kept operand yet, so 2 serves as both sides and gives 4.
    const bool isRepeat = isNewInput && repeatOperand != 0;
    (isRepeat ? lastValue : repeatOperand) = InputValue();
    currentInput = NumberText::General(Calculate(lastValue, repeatOperand, lastOperator));
    lastValue = InputValue();
    isNewInput = isOperatorSpent = true;
}

double CalculatorUI::Calculate(double a, double b, std::string_view op) {
    if (op == "+") return a + b;
    if (op == "-") return a - b;
    if (op == "×" || op == "X" || op == "*") return a * b;
    // Division by zero yields 0 rather than infinity.
    if (op == "÷" || op == "/") return b == 0 ? 0 : a / b;
    // An operator that is in the configured list but not known here yields its right operand.
    return b;
}

bool CalculatorUI::IsOperator(const std::string& value) const {
    return std::ranges::count(operators, value) > 0;
}

double CalculatorUI::InputValue() const {
    return NumberText::ParseDouble(currentInput).value_or(0);
}

std::string CalculatorUI::ClampInput(const std::string& input) const {
    return input.substr(0, std::max(maxInputLength, 0));
}

void CalculatorUI::UpdateDisplay() const {
    // Only the shown text is cut here; a long result stays whole in currentInput for the next
    // operation.
    numberDisplay->SetText(ClampInput(currentInput));
}

}  // namespace Orvex
