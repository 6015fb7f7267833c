#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Orvex {

/// A four-function pocket calculator. "C" clears the entry, "CE" everything, and "=" again repeats the last operation.
class CalculatorUI : public Engine::Component {
public:
    /// A key. Content may give just its button, whose object's name is then its value.
    struct ButtonEvent {
        static void Describe(Engine::Type<ButtonEvent>& type);

        Engine::Ref<Engine::Button> button;
        std::string value;
        Engine::WiredEvent onButtonClick;
    };

    static void Describe(Engine::Type<CalculatorUI>& type);

    void OnButtonClick(const std::string& value);
    void ResetState();

private:
    void OnCreated() override;

    void HandleNumberInput(const std::string& value);
    void HandleOperatorInput(const std::string& value);
    void HandleResultInput();
    static double Calculate(double a, double b, std::string_view op);
    bool IsOperator(const std::string& value) const;
    double InputValue() const;
    std::string ClampInput(const std::string& input) const;
    void UpdateDisplay() const;

    int maxInputLength = 10;
    Engine::Ref<Engine::Text> numberDisplay;
    std::vector<ButtonEvent> buttonEvents;
    std::vector<std::string> operators{"+", "-", "×", "X", "*", "÷", "/"};

    std::string currentInput = "0";
    std::string lastOperator;  // Pending, or kept after "=" so that it can be repeated.
    double lastValue = 0;
    double repeatOperand = 0;
    bool isNewInput = true;
    bool isOperatorSpent = false;  // "=" has applied it, and no other has been pressed since.
};

}  // namespace Orvex
