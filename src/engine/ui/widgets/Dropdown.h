#pragma once

#include <string>
#include <vector>

#include "engine/ui/widgets/Selectable.h"

namespace Engine {

class Text;
class Toggle;

/// Shows one of several options, and opens a list of them all when clicked. While the list is open it is drawn over
/// everything, and a click anywhere else only closes it.
class Dropdown : public Selectable, public ClickHandler {
public:
    static constexpr int NO_OPTION = -1;

    static void Describe(Type<Dropdown>& type);

    const std::vector<std::string>& Options() const { return options; }
    /// Keeps the value as far as the new options allow, and announces nothing.
    void SetOptions(std::vector<std::string> newOptions);

    /// The index of the chosen option. It is clamped to the options, but may be `NO_OPTION`, which shows no caption.
    int Value() const { return value; }
    void SetValue(int index);
    void SetValueSilently(int index);
    /// Shown in place of the chosen option's text until the value or the options are next set.
    void SetCaption(std::string_view text);

    bool IsOpen() const { return static_cast<bool>(blocker); }
    void Open();
    void Close();

    /// Only for a real change.
    WiredEventOf<int> onValueChanged;

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnPointerClick(PointerEvent& event) override;

private:
    void AddRow(int index);
    void Choose(int index);
    void RaiseAboveBlocker();
    void FitList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<Transform> list;
    Ref<Toggle> item;  // Inside the list: the model of its rows.

    bool hasOwnCaption = false;
    Vec2 listSize, listPosition;  // As authored.
    std::vector<Ref<Object>> rows;
    Ref<Object> blocker;
};

}  // namespace Engine
