#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace Engine {
class Component;
template <class T>
class Type;
}  // namespace Engine

namespace Kelmor {

class OffenseSO;

/// One offence as it is planted in a visit. Its class says how it shows; its `OffenseSO` what it costs.
class OffenseData : public Engine::Tracked {
public:
    static void Describe(Engine::Type<OffenseData>& type);

    OffenseSO* GetOffenseSO() const { return offenseSO.Get(); }
    void SetOffenseSO(Engine::Ref<OffenseSO> kind) { offenseSO = std::move(kind); }

    /// Shows the offence on what displays it, and gives the detail by which its response text is found.
    virtual std::string ApplyOffense(Engine::Component* handlerObject) const;
    virtual bool IsSameOffense(const OffenseData& other) const { return offenseSO == other.offenseSO; }

protected:
    OffenseData() = default;

private:
    Engine::Ref<OffenseSO> offenseSO;
};

}  // namespace Kelmor
