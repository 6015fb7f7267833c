/*
 * Declares a slot whose virtual setters let a subclass change how a line is drawn;
 * SetEntryWithQuantity isn't virtual, but works through two that are.
 */
#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Kelmor {

class InventoryData;

/// One slot of an inventory view.
class InventoryEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<InventoryEntry>& type);

    const std::shared_ptr<InventoryData>& GetInventoryData() const { return inventoryData; }

    // Expects a line; SetEmpty is the call for a slot without one.
    virtual void SetEntry(std::shared_ptr<InventoryData> line);
    void SetEntryWithQuantity(const std::shared_ptr<InventoryData>& line);
    /// None hides the picture.
    virtual void SetImage(Engine::Sprite* sprite);
    virtual void SetQuantity(int quantity);
    virtual void SetEmpty();

private:
    Engine::Ref<Engine::Image> image;
    Engine::Ref<Engine::Image> quantityPanelImage;
    Engine::Ref<Engine::Text> quantityText;

    // Shared with whoever passed the line in, and null while the slot is empty.
    std::shared_ptr<InventoryData> inventoryData;
};

}  // namespace Kelmor
