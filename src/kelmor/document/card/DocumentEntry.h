#pragma once

#include <memory>
#include <string>

#include "engine/reflect/WiredEvent.h"
#include "engine/scene/Component.h"
#include "kelmor/document/data/DocumentDataType.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Orvex {
class VoidEventChannelSO;
}  // namespace Orvex

namespace Kelmor {

class DocumentData;
class OffenseHolder;

/// One line of a card. It shows a field, hands it to its holder to be compared, and keeps the mark that it gets.
class DocumentEntry : public Engine::Component {
public:
    static void Describe(Engine::Type<DocumentEntry>& type);

    void SetValue(std::shared_ptr<const DocumentData> document);
    /// Reads the field again, in the present language and date format. The marks stay.
    void RefreshValue();

    // The marks.
    void ResetEntryState();
    void OnValidEntry();
    void OnInvalidEntry();

protected:
    void OnCreated() override;
    void OnStarted() override { RefreshValue(); }
    void OnDestroyed() override;

private:
    void SetValueText(std::string text) const;
    void SetDateFields(const std::string& text) const;
    void CheckDateFields(Engine::Findings& findings) const;

    DocumentDataType dataType{};
    Engine::Ref<Engine::Text> valueText;
    bool useSuffix = false;
    std::string suffix;

    bool dateFormat = false;        // The field is a date...
    bool singleDateFormat = false;  // ...shown as one text in the player's format, or else in the three below.
    std::string customDateConjunction;
    Engine::Ref<Engine::Text> dayField, monthField, yearField;

    Engine::Ref<OffenseHolder> offenseHolder;
    Engine::Ref<Engine::Object> validSymbol, invalidSymbol;
    Engine::Ref<Orvex::VoidEventChannelSO> onValidEntry, onInvalidEntry;
    Engine::WiredEvent onValidEntryFound, onInvalidEntryFound;  // Its plain look, and that of a line found false.

    std::shared_ptr<const DocumentData> data;
};

}  // namespace Kelmor
