#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "kelmor/diary/book/DiaryImageAnimation.h"
#include "kelmor/diary/record/DiaryData.h"
#include "kelmor/diary/record/DiarySO.h"

namespace Engine {
class Text;
}

namespace Kelmor {

class DecorationArea;
class DecorationEntry;

/// The pace at which a page is written.
struct DiaryAnimationSetting {
    static void Describe(Engine::Type<DiaryAnimationSetting>& type);

    float fadeDuration = 2;  // seconds
    Engine::Ease easeType = Engine::Ease::InSine;
    float waitTime = 1;  // Seconds, after each paragraph or line.
};

/// One page in the book: a title, a body that can write itself, pictures and stickers.
class DiaryPageUI : public Engine::Component {
public:
    static void Describe(Engine::Type<DiaryPageUI>& type);

    /// Of `decorations`, it takes those whose key is this page's.
    void SetData(const DiaryPageData& data, const DecorationSettingList& decorations, bool isOnLeft);
    const DiaryPageData& GetPageData() const { return diaryPageData; }

    // Stickers.
    /// A record of this page alone.
    std::shared_ptr<DiaryData> GetData() const;
    DecorationSettingList GetDecoration() const;
    std::vector<DecorationEntry*> GetDecorationEntries() const;
    /// Whether any sticker lies on it, be it only an empty note.
    bool HaveDecoration() const;
    /// Whether nothing on it is worth keeping.
    bool IsDecorationEmpty() const;

    // Writing. Each of these first ends the writing that is under way, and calls its callback.
    void Animate(Engine::Callback<> callback);
    /// The title stays.
    void HidePage();
    void InstantShowPage();

    // For the content check.
    bool HasRoomForImages(const DiaryPageData& data) const;
    bool HasRoomForText(const std::string& body);

    /// Asks to skip the running fade or pause.
    bool forceInstantShowText = false;
    /// Where the record that it shows stands among the stored records of its diary. None for a new page.
    std::optional<int> recordPosition;

private:
    using ShowOrder = DiaryImageAnimation::ShowOrder;
    template <class Value>
    using Overrides = std::vector<Orvex::Pair<Engine::Ref<Engine::Transform>, Value>>;

    DecorationArea* GetDecorationArea() const { return (onLeft ? leftDecorationArea : rightDecorationArea).Get(); }
    void SetImages(const DiaryPageData& data);
    void SetOverridePosition();

    void ResetAnimateRoutine();
    Engine::Routine AnimateTextParagraph();
    Engine::Routine AnimateTextPerLine();
    Engine::Routine WritePieces(std::vector<std::string> pieces, DiaryAnimationSetting settings);
    Engine::Routine FadeInText(std::string written, std::string piece, DiaryAnimationSetting settings);
    Engine::Routine PlayImages(ShowOrder showOrder);
    Engine::Routine WaitForSequence();
    Engine::Routine WaitNextRoutine(float waitTime);
    void FinishAnimation();
    /// Starts the pictures of the current paragraph together, in `sequence`, and tells whether there are any.
    bool TryShowImageAnimation(ShowOrder showOrder, const Engine::Sequence& sequence) const;
    int GetMaxParagraphIndex() const;
    void ShowBody(std::string_view body);

    Engine::Ref<Engine::Text> titleText, contentText;
    Engine::Ref<Engine::Image> image;
    std::vector<Engine::Ref<Engine::Image>> images;
    Overrides<Engine::Vec2> overrideLeftPosition, overrideRightPosition;
    Overrides<float> overrideLeftRotation, overrideRightRotation;
    Engine::Ref<DecorationArea> leftDecorationArea, rightDecorationArea;

    bool isAnimatePerLine = false;
    DiaryAnimationSetting paragraphAnimationSettings, lineAnimationSettings;
    std::vector<DiaryImageAnimation> imageAnimationList;
    Engine::WiredEvent onStartAnimatePage, onFinishAnimatePage, onHidePage, onInstantShowPage;

    DiaryPageData diaryPageData;
    bool onLeft = true;
    Engine::RoutineHandle animateRoutine;
    Engine::Callback<> animateCallback;
    Engine::Sequence activeSequence;
    int paragraphIndex = 0;  // The paragraph, or the line, that the writing has reached.
};

}  // namespace Kelmor
