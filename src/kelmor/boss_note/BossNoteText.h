#pragma once

#include <string>
#include <vector>

#include "orvex/localization/LocTextHelper.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Orvex {
class TextRandomPoolSO;
}  // namespace Orvex

namespace Kelmor {

/// A paragraph of a memo. Content writes a plain one as its term.
class BossNoteText {
public:
    enum class ConditionState { HasRetry, HasNoRetry, AlwaysShown };

    static void Describe(Engine::Type<BossNoteText>& type);

    bool CanShow(bool hasRetry) const;
    /// A random paragraph is drawn anew at each call.
    Orvex::LocTextHelper GetTextHelper() const;
    std::string GetText() const { return GetTextHelper().Text(); }
    /// The term of the fixed paragraph.
    void SetText(std::string key) { textHelper = Orvex::LocTextHelper(std::move(key)); }

private:
    Orvex::LocTextHelper textHelper;
    bool randomText = false;
    Engine::Ref<Orvex::TextRandomPoolSO> randomTextPool;
    ConditionState condition = ConditionState::AlwaysShown;
    std::vector<Orvex::VariableChecker> extraConditionList;
};

}  // namespace Kelmor
