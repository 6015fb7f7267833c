/*
 * Shows the chosen option as a caption and builds its list afresh at each opening. Open clones a
 * row per option, puts a blocker over the root canvas with the list above it, and then fits the
 * list to the rows and the screen. The blocker doubles as the open state. A click on a row goes
 * through Choose, one on the blocker straight to Close, which discards the rows and the blocker
 * and puts the list back as it was.
 */
#include "engine/ui/widgets/Dropdown.h"

#include "engine/core/Application.h"
#include "engine/input/PointerTrigger.h"
#include "engine/reflect/Type.h"
#include "engine/render/Canvas.h"
#include "engine/render/Raycast.h"
#include "engine/scene/Transform.h"
#include "engine/text/Text.h"
#include "engine/ui/layout/LayoutUpdater.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Toggle.h"

namespace Engine {
namespace {

constexpr int LIST_SORTING_ORDER = 30'000;

void SortOver(Object& object, const Canvas& root, int order) {
    Canvas* canvas = object.GetComponent<Canvas>();
    if (!canvas) canvas = &object.AddComponent<Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayer(root.SortingLayer());
    canvas->SetSortingOrder(order);
}

/// At once, so that it takes no room and no click for the rest of the frame.
void Discard(const Ref<Object>& object) {
    if (!object) return;
    object->SetActive(false);
    object->Destroy();
}

}  // namespace

ENGINE_REGISTER(Dropdown);

void Dropdown::Describe(Type<Dropdown>& type) {
    type.Base<Selectable>()
        .Field("options", &Dropdown::options)
        .Field("value", &Dropdown::value)
        .Required("caption", &Dropdown::caption)
        .Required("list", &Dropdown::list)
        .Required("item", &Dropdown::item)
        .Field("onValueChanged", &Dropdown::onValueChanged)
        .Action("SetValue", &Dropdown::SetValue);
}

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
    // The open rows carry indices into the old options, so they go before the options change.
    Close();
    options = std::move(newOptions);
    SetValueSilently(value);
}

void Dropdown::SetValue(int index) {
    const int before = value;
    SetValueSilently(index);
    // Compared after clamping: with 3 options and value 2, asking for 7 gives 2 again and
    // announces nothing.
    if (const int after = value; after != before) onValueChanged.Invoke(after);
}

void Dropdown::SetValueSilently(int index) {
    // With no options it rests on 0, so that the first to be added is the chosen one.
    value = std::clamp(index, NO_OPTION, std::max(static_cast<int>(options.size()) - 1, 0));
    hasOwnCaption = false;
    // The test for NO_OPTION keeps -1 from being used as an index.
    caption->SetText(value == NO_OPTION || options.empty() ? "" : options[value]);
}

void Dropdown::SetCaption(std::string_view text) {
    hasOwnCaption = true;
    caption->SetText(text);
}

void Dropdown::Open() {
    if (IsOpen() || options.empty() || !CanInteract()) return;
    for (int index = 0; index < std::ssize(options); ++index) AddRow(index);
    RaiseAboveBlocker();
    // The list must be active before FitList, because the layout updater skips inactive trees.
    list->GetObject().SetActive(true);
    FitList();
}

void Dropdown::Close() {
    if (!IsOpen()) return;
    // Emptying the blocker first makes IsOpen false, so a further call to Close during the
    // clean-up returns at once.
    Discard(std::exchange(blocker, nullptr));
    for (const Ref<Object>& row : std::exchange(rows, {})) Discard(row);
    list->GetObject().SetActive(false);
    list->SetSizeDelta(listSize);
    list->SetAnchoredPosition(listPosition);
}

void Dropdown::OnCreated() {
    Selectable::OnCreated();
    item->GetObject().SetActive(false);
    list->GetObject().SetActive(false);
    // A caption set before creation stays; otherwise the authored value is clamped and shown.
    if (!hasOwnCaption) SetValueSilently(value);
}

void Dropdown::OnDisabled() {
    Selectable::OnDisabled();
    Close();
}

void Dropdown::OnPointerClick(PointerEvent& event) {
    if (Accepts(event)) Open();
}

void Dropdown::AddRow(int index) {
    Toggle& row = Instantiate(*item, item->GetObject().Parent());
    Ref(row.GetObject().GetComponentInChildren<Text>())->SetText(options[index]);
    // Set before the listener is added, and silently, so that marking the current row does not
    // count as a choice.
    row.SetOnSilently(index == value);
    // The toggle's new state is ignored: a click that switches the current row off is a choice of
    // that row too.
    row.onValueChanged.AddListener({this, [this, index](bool) { Choose(index); }});
    row.GetObject().SetName(fmt::format("Option{}", index));
    row.GetObject().SetActive(true);
    rows.emplace_back(&row.GetObject());
}

void Dropdown::Choose(int index) {
    Close();
    // Skipping the current value also keeps a caption from SetCaption, which SetValue would
    // replace with the option's text.
    if (index != value) SetValue(index);
}

void Dropdown::RaiseAboveBlocker() {
    Canvas& root = Ref(GetObject().GetComponentInParents<Canvas>())->Root();
    blocker = &Object::Create("DropdownBlocker", &root.GetObject());
    blocker->GetTransform().SetAnchors({0, 0}, {1, 1});
    blocker->AddComponent<HitArea>();
    blocker->AddComponent<PointerTrigger>().On(PointerAction::Click).Add({this, [this](PointerEvent&) { Close(); }});
    // One step below the list, so that rows get their own clicks and the blocker gets those beside
    // the list.
    SortOver(*blocker, root, LIST_SORTING_ORDER - 1);
    SortOver(list->GetObject(), root, LIST_SORTING_ORDER);
}

/// Shortens a scrolling list to its rows, and lifts a list that would hang below the screen.
void Dropdown::FitList() {
    // Saved before anything below alters them, since Close restores both.
    listSize = list->SizeDelta();
    listPosition = list->AnchoredPosition();
    // The new rows have to be laid out now, because the overhang and the centring below depend on
    // their sizes.
    Service<LayoutUpdater>().RebuildNow();
    if (ScrollView* view = list->GetObject().GetComponentInChildren<ScrollView>()) {
        // An overhang of -40 shortens the list by 40; a positive one leaves its size alone, and
        // the rows scroll.
        list->SetSizeDelta(listSize + Vec2(0, std::min(view->Overhang(), 0.0f)));
        // With NO_OPTION the clamp picks row 0. Open has made sure that there is at least one row.
        view->CenterOn(rows[std::clamp(value, 0, static_cast<int>(rows.size()) - 1)]->GetTransform());
    }

    const Affine view = ScreenViewOf(list->GetObject());
    const float bottom = view.Point(list->ToWorld(list->LocalRect().min)).y;
    // A bottom edge at -25 lifts the list by 25 in screen terms, converted back to world space.
    if (bottom < 0) list->SetWorldPosition(list->WorldPosition() + view.Inverse().Vector({0, -bottom}));
}

}  // namespace Engine
