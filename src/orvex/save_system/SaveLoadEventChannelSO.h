#pragma once

#include <string>

#include "orvex/channel/BaseEventChannelSO.h"

namespace Orvex {

/// An empty profile or slot means the current one.
struct SaveLoadRequest {
    std::string profileSlot;
    std::string saveSlot;
    bool showSaveIndicator = false;
    /// Of a save: call back inside the raise, without waiting for the save to end.
    bool immediateInvokeCallback = false;
    Engine::Callback<> callback;
};

/// Requests to the save system, one asset for each operation. With no listener nobody runs the callback.
///
///     saveChannel->RaiseEvent({.showSaveIndicator = true, .callback = {this, &Day::Resume}});
class SaveLoadEventChannelSO : public TypedEventChannelSO<SaveLoadRequest> {
public:
    static void Describe(Engine::Type<SaveLoadEventChannelSO>& type);
};

}  // namespace Orvex
