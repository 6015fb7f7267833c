#pragma once

#include <span>
#include <vector>

#include "engine/scene/Component.h"

namespace Kelmor {

class NewsEntry;
struct NewsSetting;

/// An arrangement of headlines on a page.
class NewsLayout : public Engine::Component {
public:
    static void Describe(Engine::Type<NewsLayout>& type);

    /// Fills its places in order. Spare places are hidden, and spare headlines left out.
    void Setlayout(std::span<const NewsSetting* const> news);

private:
    std::vector<Engine::Ref<NewsEntry>> entries;
};

}  // namespace Kelmor
