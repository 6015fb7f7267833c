/*
 * Turns a key into text and then fills in its placeholders. LocTextHelper::Text takes the base
 * text first and, when haveParameter is on, passes it through the parameters one after another. A
 * parameter's value is itself a LocTextHelper, so filling one placeholder can run the whole
 * process again for the nested text.
 */
#include "orvex/localization/LocTextHelper.h"

#include <fmt/format.h>

#include "engine/localization/Localization.h"
#include "engine/reflect/Type.h"
#include "orvex/utility/TextUtils.h"

namespace Orvex {

void BaseLocTextHelper::Describe(Engine::Type<BaseLocTextHelper>& type) {
    type.Field("locKey", &BaseLocTextHelper::locKey)
        .Field("needLocalize", &BaseLocTextHelper::needLocalize)
        .Field("returnKeyWhenNotFound", &BaseLocTextHelper::returnKeyWhenNotFound)
        .ShortForm(&BaseLocTextHelper::locKey)
        .Rule(&BaseLocTextHelper::CheckTerm);
}

std::string BaseLocTextHelper::Text() const {
    if (!needLocalize || locKey.empty()) return locKey;
    const std::string& translation = Engine::Service<Engine::Localization>().Translate(locKey);
    // With returnKeyWhenNotFound off, a missing translation comes back as an empty string.
    return translation.empty() && returnKeyWhenNotFound ? locKey : translation;
}

void BaseLocTextHelper::CheckTerm(Engine::Findings& findings) const {
    // A missing term is an error even where returnKeyWhenNotFound would let the key show. Literal
    // and empty keys are exempt, as Text never looks them up.
    if (needLocalize && !locKey.empty() && Engine::Service<Engine::Localization>().Translate(locKey).empty()) {
        findings.Error(fmt::format("unknown term '{}'", locKey), "locKey");
    }
}

void LocTextParameter::Describe(Engine::Type<LocTextParameter>& type) {
    type.Field("parameterName", &LocTextParameter::parameterName)
        .Field("parameterValue", &LocTextParameter::parameterValue)
        .ShortForm([](LocTextParameter& parameter, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, parameter.parameterName, parameter.parameterValue);
        });
}

std::string LocTextParameter::ParseText(std::string text) const {
    // A null value leaves the placeholder standing in the text.
    return parameterValue ? TextUtils::Replace(std::move(text), parameterName, parameterValue->Text()) : text;
}

void LocTextHelper::Describe(Engine::Type<LocTextHelper>& type) {
    type.Base<BaseLocTextHelper>()
        .Field("haveParameter", &LocTextHelper::haveParameter)
        .Field("parameters", &LocTextHelper::parameters)
        .ShortForm(
            [](LocTextHelper& helper, const Engine::Node& node, Engine::Reader&) { helper.SetKey(node.Text()); });
}

std::string LocTextHelper::Text() const {
    return haveParameter ? ParseParameter(BaseLocTextHelper::Text()) : BaseLocTextHelper::Text();
}

std::string LocTextHelper::ParseParameter(std::string localizeText) const {
    // Order matters. If {A} stands for "{B}" and {B} for "red", then "{A} door" becomes "{B} door"
    // and then "red door"; with {B} listed first it would stay "{B} door".
    for (const LocTextParameter& parameter : parameters) localizeText = parameter.ParseText(std::move(localizeText));
    return localizeText;
}

}  // namespace Orvex
