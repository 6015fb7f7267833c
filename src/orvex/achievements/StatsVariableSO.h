#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "orvex/utility/variable/VariableSO.h"

namespace Orvex {

class StatsReference;

/// Links a game variable to statistics that platforms keep, in both directions.
class StatsVariableSO : public Engine::Asset {
public:
    enum class Type { IntStat, FloatStat, BoolStat };

    static void Describe(Engine::Type<StatsVariableSO>& type);

    /// From the active references; the last one wins.
    void UpdateVariableValue() const;
    /// Takes a value that a platform of kind `T` has sent, if such a reference is active.
    template <class T>
    void UpdateVariableValue(const BoxedValue& value) const {
        for (const auto& reference : statsReferenceList) {
            const T* ofKind = dynamic_cast<const T*>(reference.get());
            if (ofKind && ofKind->IsActive()) variableSO->SetRuntimeValue(value);
        }
    }
    /// To the active references.
    void SetStatsValue() const;
    template <class T>
    bool IsSameStats(std::string_view statsId) const {
        return std::ranges::any_of(statsReferenceList, [statsId](const auto& reference) {
            const T* ofKind = dynamic_cast<const T*>(reference.get());
            return ofKind && ofKind->IsSameStats(statsId);
        });
    }

private:
    void CheckVariableKind(Engine::Findings& findings) const;

    Type variableType = Type::IntStat;
    Engine::Ref<VariableSO> variableSO;
    std::vector<std::shared_ptr<StatsReference>> statsReferenceList;
};

/// One statistic on one platform.
class StatsReference : public Engine::Tracked {
public:
    static void Describe(Engine::Type<StatsReference>& type);

    virtual bool IsActive() const = 0;
    virtual void SetValue(StatsVariableSO::Type type, const BoxedValue& value) = 0;
    virtual BoxedValue GetValue(StatsVariableSO::Type type) const = 0;
    bool IsSameStats(std::string_view otherId) const { return statsId == otherId; }

private:
    std::string statsId;
};

}  // namespace Orvex
