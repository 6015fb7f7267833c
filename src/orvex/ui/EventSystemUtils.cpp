/*
 * Both forms work on the shared selection service, and the one taking an object compares it with
 * the current selection first.
 */
#include "orvex/ui/EventSystemUtils.h"

#include "engine/core/Application.h"
#include "engine/input/Selection.h"

namespace Orvex::EventSystemUtils {

void UnselectFromEventSystem(const Engine::Object* object) {
    if (Engine::Service<Engine::Selection>().Current() == object) UnselectFromEventSystem();
}

void UnselectFromEventSystem() {
    Engine::Service<Engine::Selection>().Clear();
}

}  // namespace Orvex::EventSystemUtils
