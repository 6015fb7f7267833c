/*
 * Registers the save request channel as a reflected type that builds on BaseEventChannelSO.
 */
#include "orvex/save_system/SaveLoadEventChannelSO.h"

#include "engine/reflect/Type.h"

namespace Orvex {

ENGINE_REGISTER(SaveLoadEventChannelSO);

void SaveLoadEventChannelSO::Describe(Engine::Type<SaveLoadEventChannelSO>& type) {
    type.Base<BaseEventChannelSO>();
}

}  // namespace Orvex
