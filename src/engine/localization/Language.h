#pragma once

#include <string>

#include "engine/content/Asset.h"

namespace Engine {

struct Culture;

/// A language that the game is translated into. The asset's name is the language's: "English".
class Language : public Asset {
public:
    static void Describe(Type<Language>& type);

    /// What term files call it: "en".
    const std::string& Code() const { return code; }
    const Culture& GetCulture() const;

private:
    void CheckCulture(Findings& findings) const;

    std::string code;
    std::string culture = "en-US";
};

}  // namespace Engine
