#pragma once

#include <string>
#include <vector>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Template.h"
#include "orvex/utility/condition/VariableChecker.h"

namespace Engine {
class Sprite;
}

namespace Kelmor {

class NewsLayout;

/// One headline that a paper may carry.
struct NewsSetting {
    static void Describe(Engine::Type<NewsSetting>& type);

    std::string Headline() const;
    bool CheckConditions() const { return Orvex::VariableChecker::IsConditionMatch(conditions, conditionOperation); }

    std::string headlineLocKey = "Newspaper/Headline ";
    Engine::Ref<Engine::Sprite> headlineSprite;
    std::vector<Orvex::VariableChecker> conditions;
    Orvex::Utils::BoolOperation conditionOperation = Orvex::Utils::BoolOperation::OR;
    Engine::WiredEvent onNewsShown;
};

/// The page layout for a range of headline counts.
struct NewsLayoutSetting {
    static void Describe(Engine::Type<NewsLayoutSetting>& type);

    int minNewsCount = 1;
    int maxNewsCount = 4;
    Engine::Template<NewsLayout> layoutPrefab;
};

/// One morning's paper.
class NewspaperSO : public Engine::Asset {
public:
    static void Describe(Engine::Type<NewspaperSO>& type);

    /// The headlines whose conditions hold. Every call runs their shown events again.
    std::vector<const NewsSetting*> GetNews() const;
    /// The last layout that takes so many headlines, or none.
    Engine::Template<NewsLayout> GetLayoutPrefab(int newsCount) const;

private:
    std::vector<NewsSetting> newsList;
    std::vector<NewsLayoutSetting> layoutNewsList;
};

}  // namespace Kelmor
