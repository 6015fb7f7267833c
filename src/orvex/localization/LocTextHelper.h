#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Engine {
class Findings;
template <class T>
class Type;
}  // namespace Engine

namespace Orvex {

/// A text by its term. Content writes the bare key, or the fields by name.
class BaseLocTextHelper {
public:
    static void Describe(Engine::Type<BaseLocTextHelper>& type);

    BaseLocTextHelper() = default;
    explicit BaseLocTextHelper(std::string key) : locKey(std::move(key)) {}
    virtual ~BaseLocTextHelper() = default;

    /// In the current language, looked up anew each time.
    virtual std::string Text() const;

    const std::string& GetKey() const { return locKey; }
    void SetKey(std::string key) { locKey = std::move(key); }

    /// When false, the key is the text.
    bool needLocalize = true;
    bool returnKeyWhenNotFound = true;

private:
    void CheckTerm(Engine::Findings& findings) const;

    std::string locKey;
};

class LocTextHelper;

/// A placeholder and what goes in its place. Content writes `["{NAME}", term]`, or the fields by name.
struct LocTextParameter {
    static void Describe(Engine::Type<LocTextParameter>& type);

    /// Without a name or a value it changes nothing.
    std::string ParseText(std::string text) const;

    std::string parameterName = "{EXAMPLE}";
    std::shared_ptr<LocTextHelper> parameterValue;
};

/// A text by its term, with its placeholders filled by other such texts.
class LocTextHelper : public BaseLocTextHelper {
public:
    static void Describe(Engine::Type<LocTextHelper>& type);

    using BaseLocTextHelper::BaseLocTextHelper;

    std::string Text() const override;

    /// The parameters count only while this is on.
    bool haveParameter = false;
    /// Applied in order, so a later one also replaces what an earlier one put in.
    std::vector<LocTextParameter> parameters;

private:
    std::string ParseParameter(std::string localizeText) const;
};

}  // namespace Orvex
