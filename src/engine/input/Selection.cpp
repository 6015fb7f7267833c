#include "engine/input/Selection.h"

#include "engine/input/Handlers.h"

namespace Engine {

Object* Selection::Current() const {
    return current.Get();
}

void Selection::Select(Object* object) {
    if (current == object) return;
    const Ref<Object> chosen = object;
    Handlers::Tell(std::exchange(current, chosen), &SelectionHandler::OnDeselected);
    // A handler of the old selection may have chosen something else.
    if (current == chosen) Handlers::Tell(chosen, &SelectionHandler::OnSelected);
}

}  // namespace Engine
