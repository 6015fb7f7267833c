#pragma once

#include "kelmor/ui/window/BaseWindow.h"

namespace Kelmor {

class NewsEventChannelSO;
class NewsPanel;
class NewspaperSO;

/// Shows the latest morning paper again during the shift.
class NewspaperWindow : public BaseWindow {
public:
    static void Describe(Engine::Type<NewspaperWindow>& type);

protected:
    void OnInitialize() override;
    void OnDeInitialize() override;

private:
    void SetNewsEntry(const NewspaperSO* paper);

    Engine::Ref<NewsPanel> newsPanel;
    Engine::Ref<NewsEventChannelSO> setNewsChannel;
};

}  // namespace Kelmor
