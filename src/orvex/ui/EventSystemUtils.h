#pragma once

namespace Engine {
class Object;
}  // namespace Engine

/// Clears the UI selection, so that a clicked button does not stay selected.
namespace Orvex::EventSystemUtils {

/// Only if that object is the selected one.
void UnselectFromEventSystem(const Engine::Object* object);
void UnselectFromEventSystem();

}  // namespace Orvex::EventSystemUtils
