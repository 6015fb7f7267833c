#pragma once

#include <string>

#include "kelmor/dialog_system/request/DialogData.h"

namespace Engine {
class RigDefinition;
}

namespace Kelmor {

/// Somebody who can speak in a conversation.
class IDialogCharacter {
public:
    virtual Engine::RigDefinition* GetCharacterSkeleton(DialogSkin skin) const = 0;
    virtual const std::string& GetCharacterId() const = 0;
    virtual const std::string& GetCharacterName() const = 0;

protected:
    ~IDialogCharacter() = default;
};

}  // namespace Kelmor
