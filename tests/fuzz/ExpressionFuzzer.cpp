// An expression of the content, such as a fine's formula, parsed and evaluated with every name it uses.

#include "FuzzedGame.h"
#include "orvex/utility/math_expression/MathExpressionHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace Expressions = Orvex::MathExpressionHelper;
    const std::string_view text = Fuzzing::Text(data, size);
    try {
        const Expressions::InputMap inputs = Expressions::CreateDefaultVariableMap(text);
        const Expressions::FunctionMap functions{
            {"twice", [](std::span<const double> arguments) { return arguments.empty() ? 0 : 2 * arguments[0]; }}};
        Expressions::Evaluate(text, inputs, functions);
    } catch (const Expressions::Error&) {
    }
    return 0;
}
