/*
 * Turns one field of a document into text on screen. SetValue stores the document and clears the
 * marks; RefreshValue derives the shown text from what is stored, and runs again at the start and
 * on a change of language or date format. The marks are set apart from that, by OnValidEntry and
 * OnInvalidEntry.
 */
#include "kelmor/document/card/DocumentEntry.h"

#include "engine/core/Application.h"
#include "engine/localization/DatePattern.h"
#include "engine/localization/Localization.h"
#include "engine/localization/NumberText.h"
#include "engine/reflect/Type.h"
#include "engine/text/Text.h"
#include "engine/text/Utf8.h"
#include "kelmor/document/data/DocumentData.h"
#include "kelmor/offense/inspection/OffenseHolder.h"
#include "kelmor/setting/GameSettingManager.h"
#include "orvex/channel/VoidEventChannelSO.h"

namespace Kelmor {

ENGINE_REGISTER(DocumentEntry);

void DocumentEntry::Describe(Engine::Type<DocumentEntry>& type) {
    type.Required("dataType", &DocumentEntry::dataType)
        .Field("valueText", &DocumentEntry::valueText)
        .Field("useSuffix", &DocumentEntry::useSuffix)
        .Field("suffix", &DocumentEntry::suffix)
        .Field("dateFormat", &DocumentEntry::dateFormat)
        .Field("singleDateFormat", &DocumentEntry::singleDateFormat)
        .Field("customDateConjunction", &DocumentEntry::customDateConjunction)
        .Field("dayField", &DocumentEntry::dayField)
        .Field("monthField", &DocumentEntry::monthField)
        .Field("yearField", &DocumentEntry::yearField)
        .Field("offenseHolder", &DocumentEntry::offenseHolder)
        .Field("validSymbol", &DocumentEntry::validSymbol)
        .Field("invalidSymbol", &DocumentEntry::invalidSymbol)
        .Field("onValidEntry", &DocumentEntry::onValidEntry)
        .Field("onInvalidEntry", &DocumentEntry::onInvalidEntry)
        .Field("onValidEntryFound", &DocumentEntry::onValidEntryFound)
        .Field("onInvalidEntryFound", &DocumentEntry::onInvalidEntryFound)
        .Action("OnValidEntry", &DocumentEntry::OnValidEntry)
        .Action("OnInvalidEntry", &DocumentEntry::OnInvalidEntry)
        .Rule(&DocumentEntry::CheckDateFields);
}

void DocumentEntry::SetValue(std::shared_ptr<const DocumentData> document) {
    data = std::move(document);
    RefreshValue();
    // The marks belong to the former document and go with it. RefreshValue does not clear them,
    // since a new language does not change the verdict.
    ResetEntryState();
}

void DocumentEntry::RefreshValue() {
    // The start and the language and format events can come before SetValue has given a document.
    if (!data) return;
    const std::string text = data->GetTextData(dataType);
    if (valueText) SetValueText(text);
    if (dateFormat && !singleDateFormat) SetDateFields(text);
    // The holder gets the text as the document gives it, without suffix or player's date format,
    // so what is compared does not depend on how it is displayed.
    if (offenseHolder) offenseHolder->SetDocumentData({dataType, text});
}

void DocumentEntry::ResetEntryState() {
    if (validSymbol) validSymbol->SetActive(false);
    if (invalidSymbol) invalidSymbol->SetActive(false);
    // Invoked on a reset and not in OnValidEntry: it gives back the plain look after
    // onInvalidEntryFound.
    onValidEntryFound.Invoke();
}

void DocumentEntry::OnValidEntry() {
    if (validSymbol) validSymbol->SetActive(true);
    if (onValidEntry) onValidEntry->RaiseEvent();
}

void DocumentEntry::OnInvalidEntry() {
    if (invalidSymbol) invalidSymbol->SetActive(true);
    if (onInvalidEntry) onInvalidEntry->RaiseEvent();
    onInvalidEntryFound.Invoke();
}

void DocumentEntry::OnCreated() {
    // OnDestroyed must remove both listeners with the same object and method, or the events would
    // go on calling a destroyed entry.
    Engine::Service<Engine::Localization>().onLanguageChanged.Add({this, &DocumentEntry::RefreshValue});
    GameSettingManager::OnDateFormatChange().Add({this, &DocumentEntry::RefreshValue});
}

void DocumentEntry::OnDestroyed() {
    Engine::Service<Engine::Localization>().onLanguageChanged.Remove({this, &DocumentEntry::RefreshValue});
    GameSettingManager::OnDateFormatChange().Remove({this, &DocumentEntry::RefreshValue});
}

void DocumentEntry::SetValueText(std::string text) const {
    if (dateFormat && singleDateFormat) {
        text = Engine::DatePattern::Format(DocumentDataContainer::ReadDate(text),
                                           GameSettingManager::GetDateFormat(customDateConjunction));
    }
    // The suffix goes on after the date is read, or ReadDate would get it too. "120" with the
    // suffix "kg" gives "120 kg"; an empty value gives " kg", and Trim takes off the blank.
    if (useSuffix) text += " " + suffix;
    valueText->SetText(Engine::Utf8::Trim(text));
}

void DocumentEntry::SetDateFields(const std::string& text) const {
    const Engine::DateTime date = DocumentDataContainer::ReadDate(text);
    // 3 April 1976 gives "03", "04" and "1976".
    dayField->SetText(Engine::NumberText::Padded(date.Day(), 2));
    monthField->SetText(Engine::NumberText::Padded(date.Month(), 2));
    yearField->SetText(std::to_string(date.Year()));
}

void DocumentEntry::CheckDateFields(Engine::Findings& findings) const {
    // SetDateFields writes to all three fields without a null test, so an entry that takes that
    // path needs each of them.
    if (dateFormat && !singleDateFormat && !(dayField && monthField && yearField)) {
        findings.Error("a date needs 'singleDateFormat', or 'dayField', 'monthField' and 'yearField'", "dateFormat");
    }
}

}  // namespace Kelmor
