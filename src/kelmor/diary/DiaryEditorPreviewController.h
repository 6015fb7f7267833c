#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/diary/record/DiarySO.h"
#include "kelmor/gameplay/player/DiaryDataList.h"

namespace Engine {
class Button;
class InputField;
}  // namespace Engine

namespace Kelmor {

class DiaryPanel;

/// For authors: shows a title and a text, each a term or as typed, as a page of the book.
class DiaryEditorPreviewController : public Engine::Component {
public:
    static void Describe(Engine::Type<DiaryEditorPreviewController>& type);

    /// Nothing without a title or a text.
    void AddDiary(const std::string& title, const std::string& content);
    /// Leaves one empty page.
    void ClearDiary();

protected:
    void OnStarted() override;

private:
    void AppendPage(const std::string& title, const std::string& content);

    Engine::Ref<DiaryPanel> diaryPanel;
    Engine::Ref<Engine::InputField> titleTextField, contentTextField;
    Engine::Ref<Engine::Button> addButton, clearButton;
    Engine::Template<DiaryPageUI> diaryPagePrefab;

    DiaryDataList diaryList;
    std::vector<std::unique_ptr<DiarySO>> diaries;  // What those records refer to.
};

}  // namespace Kelmor
