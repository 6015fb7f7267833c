#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {
class Text;
}

namespace Kelmor {

class NewsLayout;
class NewspaperSO;
class PlayerDataSO;

/// The front page: today's date, and the headlines of a paper in the layout that fits their number.
class NewsPanel : public Engine::Component {
public:
    static void Describe(Engine::Type<NewsPanel>& type);

    /// Nothing for none. With no layout for so many headlines, the page stays blank.
    void SetNewsEntry(const NewspaperSO* paper);

protected:
    void OnCreated() override;
    void OnStarted() override { Refresh(); }
    void OnDestroyed() override;

private:
    void Refresh();
    void UpdateDate();
    void UpdateNews();

    Engine::Ref<PlayerDataSO> playerDataSO;
    Engine::Ref<Engine::Text> dateText;
    std::string dateFormat = "dd-MMMM-yyyy";
    /// The languages that write the date in their own long form instead.
    std::vector<std::string> formatFolowLanguageList;
    Engine::Ref<Engine::Object> layoutParent;

    Engine::Ref<NewsLayout> layoutEntry;
    Engine::Ref<const NewspaperSO> newsPaperSO;
};

}  // namespace Kelmor
