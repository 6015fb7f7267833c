#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "orvex/rig/RigCharacterSkin.h"

namespace Engine {
class Rig;
}  // namespace Engine

namespace Orvex {

/// Holds a character's recipe and expression, and dresses a rig anew whenever either changes.
class RigDisplay : public Engine::Component {
public:
    static constexpr std::string_view EXPRESSION_GROUP = "Expression";

    static void Describe(Engine::Type<RigDisplay>& type);

    /// The recipe stays shared with the caller, and the display writes to it.
    void Initialize(std::shared_ptr<RigCharacterSkin> skin, std::string expression);
    virtual void SetCharacterSkin(std::shared_ptr<RigCharacterSkin> skin) = 0;
    /// Re-initialises the rig, then dresses it.
    virtual void ForceRebuild() = 0;

    /// By its short name: "Happy".
    void SetExpression(std::string expression);
    void SetBaseSkin(std::string baseSkin);
    /// Empty without a recipe.
    std::string GetBaseSkin() const;

    /// The segment after "Expression", or the first one where there is no such segment.
    static std::string GetShortExpression(std::string_view expression);
    std::string GetCurrentShortExpression() const { return GetShortExpression(GetExpression()); }

    /// While it is false, `SetExpression` is ignored.
    bool canChangeExpression = true;

protected:
    void OnCreated() override;

    /// "Driver/Male/" for the base skin "Driver/Male/Body01".
    std::string GetSkinGroup() const;
    /// The full name of the expression's skin: "Driver/Male/Expression/Happy".
    std::string GetExpression() const;
    void TakeRecipe(std::shared_ptr<RigCharacterSkin> skin);
    /// Without a recipe the rig keeps what it wears.
    void Dress(Engine::Rig& rig) const;

    std::shared_ptr<RigCharacterSkin> currentSkin;

private:
    std::shared_ptr<RigCharacterSkin> defaultSkin;
    bool showDebug = true;
    std::string currentExpression = "Idle";
};

}  // namespace Orvex
