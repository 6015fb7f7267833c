/*
 * Binds a language's code and culture to its content fields. CheckCulture reports an unknown
 * culture as an error, while GetCulture falls back to English, so its callers need no test for
 * null.
 */
#include "engine/localization/Language.h"

#include <fmt/format.h>

#include "engine/localization/Culture.h"
#include "engine/reflect/Type.h"

namespace Engine {

ENGINE_REGISTER(Language);

void Language::Describe(Type<Language>& type) {
    type.Required("code", &Language::code).Field("culture", &Language::culture).Rule(&Language::CheckCulture);
}

const Culture& Language::GetCulture() const {
    const Culture* found = Culture::Find(culture);
    return found ? *found : Culture::English();
}

void Language::CheckCulture(Findings& findings) const {
    if (!Culture::Find(culture)) findings.Error(fmt::format("unknown culture '{}'", culture), "culture");
}

}  // namespace Engine
