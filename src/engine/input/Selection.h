#pragma once

#include "engine/core/Ref.h"

namespace Engine {

class Object;

/// What a component derives from to hear that its object gains or loses the selection.
class SelectionHandler {
public:
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;

protected:
    ~SelectionHandler() = default;
};

/// The one selected object of the UI: `Service<Selection>()`. A control selects itself when it is pressed, and a press
/// anywhere else clears the selection.
class Selection {
public:
    Object* Current() const;
    void Select(Object* object);
    void Clear() { Select(nullptr); }

private:
    Ref<Object> current;
};

}  // namespace Engine
