/*
 * Fills one page of the book from its data and writes its body out over time, piece by piece,
 * while pictures fade in around the text. SetData comes first, because the sticker methods and the
 * writing rely on the data and the side that it stores. Animate starts one routine, which works
 * through activeSequence and paragraphIndex. A skip only sets forceInstantShowText, which the
 * waiting loops poll. HidePage and InstantShowPage break the writing off through
 * ResetAnimateRoutine, which still calls the callback.
 */
#include "kelmor/diary/book/DiaryPageUI.h"

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "kelmor/diary/sticker/DecorationArea.h"
#include "orvex/utility/TextUtils.h"

namespace Kelmor {

using Engine::Routine;
using Engine::Wait;
namespace TextUtils = Orvex::TextUtils;

void DiaryAnimationSetting::Describe(Engine::Type<DiaryAnimationSetting>& type) {
    type.Field("fadeDuration", &DiaryAnimationSetting::fadeDuration)
        .Field("easeType", &DiaryAnimationSetting::easeType)
        .Field("waitTime", &DiaryAnimationSetting::waitTime);
}

ENGINE_REGISTER(DiaryPageUI);

void DiaryPageUI::Describe(Engine::Type<DiaryPageUI>& type) {
    using Self = DiaryPageUI;
    type.Required("titleText", &Self::titleText)
        .Required("contentText", &Self::contentText)
        .Field("image", &Self::image)
        .Field("images", &Self::images)
        .Field("overrideLeftPosition", &Self::overrideLeftPosition)
        .Field("overrideRightPosition", &Self::overrideRightPosition)
        .Field("overrideLeftRotation", &Self::overrideLeftRotation)
        .Field("overrideRightRotation", &Self::overrideRightRotation)
        .Field("leftDecorationArea", &Self::leftDecorationArea)
        .Field("rightDecorationArea", &Self::rightDecorationArea)
        .Field("isAnimatePerLine", &Self::isAnimatePerLine)
        .Field("paragraphAnimationSettings", &Self::paragraphAnimationSettings)
        .Field("lineAnimationSettings", &Self::lineAnimationSettings)
        .Field("imageAnimationList", &Self::imageAnimationList)
        .Field("onStartAnimatePage", &Self::onStartAnimatePage)
        .Field("onFinishAnimatePage", &Self::onFinishAnimatePage)
        .Field("onHidePage", &Self::onHidePage)
        .Field("onInstantShowPage", &Self::onInstantShowPage);
}

void DiaryPageUI::SetData(const DiaryPageData& data, const DecorationSettingList& decorations, bool isOnLeft) {
    diaryPageData = data;
    titleText->SetText(data.Title());
    ShowBody(data.Content());
    // Set before the stickers and the overrides, since GetDecorationArea and SetOverridePosition
    // choose by it.
    onLeft = isOnLeft;
    if (leftDecorationArea) leftDecorationArea->SetActive(onLeft);
    if (rightDecorationArea) rightDecorationArea->SetActive(!onLeft);
    SetImages(data);
    if (DecorationArea* area = GetDecorationArea()) area->SetDecorations(data, decorations);
    SetOverridePosition();
}

void DiaryPageUI::SetImages(const DiaryPageData& data) {
    if (data.isAnyImage) return image->SetSprite(data.image);
    if (!data.isMultipleImages) return;
    // More pictures than slots would make at() throw, which HasRoomForImages can tell beforehand.
    // Slots beyond the last picture keep the sprite they have.
    for (size_t slot = 0; slot < data.images.size(); ++slot) images.at(slot)->SetSprite(data.images[slot]);
}

// Parts that are not listed for this side stay where they are. Positions are relative to the
// anchor, but angles are in world space.
void DiaryPageUI::SetOverridePosition() {
    for (const auto& [part, position] : onLeft ? overrideLeftPosition : overrideRightPosition) {
        part->SetAnchoredPosition(position);
    }
    for (const auto& [part, angle] : onLeft ? overrideLeftRotation : overrideRightRotation) {
        part->SetWorldRotation(angle);
    }
}

bool DiaryPageUI::HasRoomForImages(const DiaryPageData& data) const {
    if (data.isAnyImage) return static_cast<bool>(image);
    return !data.isMultipleImages || data.images.size() <= images.size();
}

bool DiaryPageUI::HasRoomForText(const std::string& body) {
    // The tried text stays on the page afterwards, until the body is set again.
    ShowBody(body);
    const Engine::Vec2 room = contentText->GetTransform().Size();
    return contentText->PreferredHeight(room.x) <= room.y;
}

// Stickers.

std::shared_ptr<DiaryData> DiaryPageUI::GetData() const {
    return std::make_shared<DiaryData>(*diaryPageData.diarySO, GetDecoration());
}

DecorationSettingList DiaryPageUI::GetDecoration() const {
    const DecorationArea* area = GetDecorationArea();
    return area ? area->GetDecoration(diaryPageData) : DecorationSettingList();
}

std::vector<DecorationEntry*> DiaryPageUI::GetDecorationEntries() const {
    const DecorationArea* area = GetDecorationArea();
    return area ? area->GetAllDecorationEntries() : std::vector<DecorationEntry*>();
}

bool DiaryPageUI::HaveDecoration() const {
    const DecorationArea* area = GetDecorationArea();
    return area && area->HaveDecoration();
}

bool DiaryPageUI::IsDecorationEmpty() const {
    const DecorationArea* area = GetDecorationArea();
    // A page without an area on its side can hold no stickers, so it counts as empty.
    return !area || area->IsDecorationEmpty();
}

// Writing.

void DiaryPageUI::Animate(Engine::Callback<> callback) {
    // The earlier writing ends before the new callback is stored, so the callback that gets called
    // here is the earlier one.
    ResetAnimateRoutine();
    animateCallback = std::move(callback);
    animateRoutine = StartRoutine(isAnimatePerLine ? AnimateTextPerLine() : AnimateTextParagraph());
}

void DiaryPageUI::HidePage() {
    ResetAnimateRoutine();
    for (const DiaryImageAnimation& picture : imageAnimationList) picture.InstantHide();
    ShowBody("");
    onHidePage.Invoke();
}

void DiaryPageUI::InstantShowPage() {
    ResetAnimateRoutine();
    // Each picture that has an image sends onAnimateEnd here, even when no writing was under way.
    for (const DiaryImageAnimation& picture : imageAnimationList) picture.InstantShow();
    ShowBody(diaryPageData.Content());
    onInstantShowPage.Invoke();
}

// Each member is emptied before its old value is used, so a callback that leads back here finds no
// routine and returns at once. Completing the sequence brings the running pictures to their end.
// The text may be left half written, which is why HidePage and InstantShowPage set the body
// afterwards.
void DiaryPageUI::ResetAnimateRoutine() {
    if (!animateRoutine) return;
    std::exchange(animateRoutine, {}).Stop();
    std::exchange(activeSequence, {}).Complete();
    std::exchange(animateCallback, nullptr)();
}

Routine DiaryPageUI::AnimateTextParagraph() {
    onStartAnimatePage.Invoke();
    co_await WritePieces(TextUtils::GetParagraphs(diaryPageData.Content()), paragraphAnimationSettings);
    // Pictures can belong to paragraphs past the end of the text. After two paragraphs
    // paragraphIndex is 2, so a picture at 4 plays in the third round. If no picture has an index
    // above 1, the loop does not run.
    for (; paragraphIndex <= GetMaxParagraphIndex(); ++paragraphIndex) {
        co_await PlayImages(ShowOrder::BeforeText);
        co_await PlayImages(ShowOrder::OnText);
        co_await PlayImages(ShowOrder::AfterText);
    }
    FinishAnimation();
}

Routine DiaryPageUI::AnimateTextPerLine() {
    onStartAnimatePage.Invoke();
    // The whole text is laid out to learn where its lines break, but must not flash up.
    ShowBody(diaryPageData.Content());
    // Has to follow ShowBody, which makes all characters visible again.
    contentText->SetVisibleCharacters(0);
    co_await Wait::NextFrame();
    std::vector<std::string> lines = TextUtils::GetLines(*contentText);
    ShowBody("");
    co_await Wait::NextFrame();
    co_await WritePieces(std::move(lines), lineAnimationSettings);
    FinishAnimation();
}

// The pieces are taken by value, so the routine's own frame holds them for as long as the writing
// lasts. Blank pieces are added without fade, pause or count: for "A", a line break and "B", A is
// 0 and B is 1, so a picture with index 1 goes with B.
Routine DiaryPageUI::WritePieces(std::vector<std::string> pieces, DiaryAnimationSetting settings) {
    std::string written;
    ShowBody(written);
    paragraphIndex = 0;
    for (const std::string& piece : pieces) {
        if (TextUtils::IsEmptyOrNewLine(piece)) {
            ShowBody(written += piece);
            continue;
        }
        co_await PlayImages(ShowOrder::BeforeText);
        co_await FadeInText(written, piece, settings);
        // Only now does the piece join the written text, since the fade needs the two apart.
        ShowBody(written += piece);
        co_await PlayImages(ShowOrder::AfterText);
        co_await WaitNextRoutine(settings.waitTime);
        ++paragraphIndex;
    }
}

Routine DiaryPageUI::FadeInText(std::string written, std::string piece, DiaryAnimationSetting settings) {
    // A skip that is still pending is dropped here, so that it does not complete this fade as
    // well.
    forceInstantShowText = false;
    activeSequence = Engine::Tweens::NewSequence();
    activeSequence.Insert(
        0, TextUtils::TweenTextFade(*contentText, settings.fadeDuration, written, piece).SetEase(settings.easeType));
    // These pictures share the sequence with the text, and the wait lasts as long as the longest
    // of them. A text fade of 2 seconds beside a picture that takes 3 holds the writing for 3.
    TryShowImageAnimation(ShowOrder::OnText, activeSequence);
    co_await WaitForSequence();
}

Routine DiaryPageUI::PlayImages(ShowOrder showOrder) {
    activeSequence = Engine::Tweens::NewSequence();
    // With no matching picture the new sequence stays empty and is not waited for.
    if (TryShowImageAnimation(showOrder, activeSequence)) co_await WaitForSequence();
}

Routine DiaryPageUI::WaitForSequence() {
    while (activeSequence.IsActive()) {
        // The request is cleared as it is read, so one skip completes one sequence.
        if (std::exchange(forceInstantShowText, false)) activeSequence.Complete();
        co_await Wait::NextFrame();
    }
}

// A skip that ends the pause stays set, and so also completes the pictures before the next paragraph.
Routine DiaryPageUI::WaitNextRoutine(float waitTime) {
    forceInstantShowText = false;
    // The time is added before the frame is awaited: a wait of 1 with frames of 0.4 takes three
    // frames, and a wait of 0 takes none.
    for (float waited = 0; waited < waitTime && !forceInstantShowText;) {
        waited += Engine::Time::Delta();
        co_await Wait::NextFrame();
    }
}

void DiaryPageUI::FinishAnimation() {
    // Cleared before the callback, so that a call from there to Animate, HidePage or
    // InstantShowPage on this page does not try to stop the routine that is still running. The
    // next page may already be writing when onFinishAnimatePage goes out.
    animateRoutine = {};
    std::exchange(animateCallback, nullptr)();
    onFinishAnimatePage.Invoke();
}

bool DiaryPageUI::TryShowImageAnimation(ShowOrder showOrder, const Engine::Sequence& sequence) const {
    bool isAnyShown = false;
    for (const DiaryImageAnimation& picture : imageAnimationList) {
        if (!picture.IsConditionMeet(paragraphIndex, showOrder)) continue;
        // Each picture is inserted at 0, so they run side by side, each with its own waits.
        sequence.Insert(0, picture.DoAnimate(*this));
        isAnyShown = true;
    }
    return isAnyShown;
}

int DiaryPageUI::GetMaxParagraphIndex() const {
    int highest = 0;
    for (const DiaryImageAnimation& picture : imageAnimationList) highest = std::max(highest, picture.paragraphIndex);
    return highest;
}

void DiaryPageUI::ShowBody(std::string_view body) {
    contentText->SetText(body);
    // Undoes the zero that AnimateTextPerLine sets while it measures the lines.
    contentText->SetVisibleCharacters(Engine::Text::ALL_CHARACTERS);
}

}  // namespace Kelmor
