#pragma once

#include "orvex/channel/BaseEventChannelSO.h"

namespace Engine {
struct ConversationEntry;
}

namespace Kelmor {

/// Announces each entry that a conversation passes. Entries belong to the database and last for the run.
class DialogEntryEventChannelSO : public Orvex::TypedEventChannelSO<const Engine::ConversationEntry*> {};

}  // namespace Kelmor
