/*
 * Defines the tree that the parser builds and Evaluate walks. Leaves are numbers and variables;
 * the other nodes own their operands or arguments through unique_ptr, so freeing the root frees
 * everything below it, recursively.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "orvex/utility/math_expression/MathExpressionHelper.h"

namespace Orvex::MathExpressionHelper {

class NumberNode final : public AstNode {
public:
    explicit NumberNode(double value) : value(value) {}
    double Evaluate(const InputMap& inputs, const FunctionMap& functions) const override;

private:
    double value;
};

// Holds a name and no value. The lookup happens at each evaluation and respects case, so one tree
// can serve different inputs.
class VariableNode final : public AstNode {
public:
    explicit VariableNode(std::string name) : name(std::move(name)) {}
    double Evaluate(const InputMap& inputs, const FunctionMap& functions) const override;

private:
    // A copy, because a token's text is only a view into the expression, which the tree may
    // outlive.
    std::string name;
};

class UnaryOpNode final : public AstNode {
public:
    /// `op` is + or -.
    UnaryOpNode(char op, std::unique_ptr<AstNode> operand) : op(op), operand(std::move(operand)) {}
    double Evaluate(const InputMap& inputs, const FunctionMap& functions) const override;

private:
    char op;
    std::unique_ptr<AstNode> operand;
};

class BinaryOpNode final : public AstNode {
public:
    /// `op` is one of + - * / % ^.
    BinaryOpNode(char op, std::unique_ptr<AstNode> left, std::unique_ptr<AstNode> right)
        : op(op), left(std::move(left)), right(std::move(right)) {}
    double Evaluate(const InputMap& inputs, const FunctionMap& functions) const override;

private:
    char op;
    std::unique_ptr<AstNode> left, right;
};

// The name is resolved only on evaluation, so a call to an unknown function still parses.
class FunctionNode final : public AstNode {
public:
    /// `name` is in lower case.
    FunctionNode(std::string name, std::vector<std::unique_ptr<AstNode>> arguments)
        : name(std::move(name)), arguments(std::move(arguments)) {}
    double Evaluate(const InputMap& inputs, const FunctionMap& functions) const override;

private:
    std::string name;
    // In the order written, which is the order the function receives them in.
    std::vector<std::unique_ptr<AstNode>> arguments;
};

}  // namespace Orvex::MathExpressionHelper
