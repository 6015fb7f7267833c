#include "orvex/channel/sequencer/BaseChannelSequencerSettings.h"

#include "engine/reflect/Type.h"

namespace Orvex {

using Engine::Callback;

void BaseChannelSequencerSettings::Describe(Engine::Type<BaseChannelSequencerSettings>& type) {
    type.Field("notes", &BaseChannelSequencerSettings::notes);
}

void BaseChannelSequencerSettings::Enqueue(EventChannelSequencer::Action action) const {
    sequencer->AddToEventQueue({notes, std::move(action)});
}

Callback<> BaseChannelSequencerSettings::CallBackThenFinish(Callback<> callback, Callback<> finish) {
    return [callback, finish] {
        try {
            callback();
        } catch (...) {
            finish();
            throw;
        }
        finish();
    };
}

}  // namespace Orvex
