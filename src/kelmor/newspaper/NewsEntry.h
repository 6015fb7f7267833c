#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Kelmor {

struct NewsSetting;

/// The place of one headline and its picture on a page.
class NewsEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<NewsEntry>& type);

    /// None hides it.
    void SetEntry(const NewsSetting* setting);

private:
    Engine::Ref<Engine::Text> headlineText;
    Engine::Ref<Engine::Image> headlineImage;
};

}  // namespace Kelmor
