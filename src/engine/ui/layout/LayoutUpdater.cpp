#include "engine/ui/layout/LayoutUpdater.h"

#include "engine/core/Application.h"
#include "engine/render/Graphic.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/SizeFitter.h"

namespace Engine {
namespace {

/// Far more than a scene holds. Layouts that keep resizing one another go on in the next frame instead of hanging.
constexpr int MAX_REBUILDS_AT_ONCE = 10'000;

bool IsPlacedByParent(const Object& object) {
    return object.Parent() && FindEnabled<LayoutGroup>(*object.Parent()) && !LayoutElement::IsIgnored(object);
}

void ArrangeTree(Object& object, Axis axis) {
    if (SizeFitter* fitter = FindEnabled<SizeFitter>(object)) fitter->Fit(axis);
    LayoutGroup* group = FindEnabled<LayoutGroup>(object);
    if (!group) return;
    group->Arrange(axis);
    for (Object* item : group->Items()) ArrangeTree(*item, axis);
}

}  // namespace

LayoutUpdater::LayoutUpdater() {
    App().During(FramePhase::Layout).Add({this, &LayoutUpdater::RebuildNow});
    Graphic::OnPreferredSizeChanged().Add({this, &LayoutUpdater::OnGraphicChanged});
}

void LayoutUpdater::MarkDirty(Object& object) {
    Object* root = &object;
    while (IsPlacedByParent(*root)) root = root->Parent();
    if (root == rebuilding || !root->IsActive()) return;
    if (!FindEnabled<LayoutGroup>(*root) && !FindEnabled<SizeFitter>(*root)) return;
    if (std::ranges::find(dirtyRoots, root, &Ref<Object>::Get) == dirtyRoots.end()) dirtyRoots.emplace_back(root);
}

void LayoutUpdater::RebuildNow() {
    if (rebuilding) return;
    // A tree may resize the plain objects that hold further trees, which then join the end of the queue.
    for (int count = 0; !dirtyRoots.empty() && count < MAX_REBUILDS_AT_ONCE; ++count) {
        const Ref<Object> root = dirtyRoots.front();
        dirtyRoots.erase(dirtyRoots.begin());
        if (!root || !root->IsActive()) continue;
        rebuilding = root.Get();
        Log::Guard(rebuilding, [&] {
            ArrangeTree(*root, Axis::Horizontal);
            ArrangeTree(*root, Axis::Vertical);
        });
        rebuilding = nullptr;
    }
}

void LayoutUpdater::OnGraphicChanged(Graphic& graphic) {
    MarkDirty(graphic.GetObject());
}

}  // namespace Engine
