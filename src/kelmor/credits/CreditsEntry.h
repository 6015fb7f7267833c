#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class LayoutGroup;
class Text;
}  // namespace Engine

namespace Kelmor {

struct CreditData;

/// One block of the roll: a title over its names, which may be dealt into columns.
class CreditsEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<CreditsEntry>& type);

    void SetEntry(const CreditData& data) const;
    void SetNameList(const std::string& nameList) const;
    /// Switched off, its groups leave everything where it is.
    void SetActiveLayoutGroup(bool isActive) const;

private:
    void FillColumns(const std::string& nameList) const;

    Engine::Ref<Engine::Text> titleLocalize;
    Engine::Ref<Engine::Text> nameListText;
    Engine::Ref<Engine::LayoutGroup> layoutGroup;
    /// Counts only with two columns or more.
    bool useMultipleNameTexts = false;
    Engine::Ref<Engine::LayoutGroup> multipleNameGroup;
    std::vector<Engine::Ref<Engine::Text>> multipleNameTextList;
};

}  // namespace Kelmor
