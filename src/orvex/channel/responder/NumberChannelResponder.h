#pragma once

#include "engine/reflect/WiredEvent.h"
#include "orvex/channel/FloatEventChannelSO.h"
#include "orvex/channel/IntEventChannelSO.h"
#include "orvex/channel/responder/BaseChannelResponder.h"
#include "orvex/utility/Utils.h"

namespace Orvex {

/// Responds when the raised number, on the left, compares with a target as asked.
template <class Channel, class Number>
class NumberChannelResponder : public ChannelResponderOf<Channel, Number> {
public:
    static void Describe(Engine::Type<NumberChannelResponder>& type) {
        type.template Base<ChannelResponderOf<Channel, Number>>()
            .Field("checkOperation", &NumberChannelResponder::checkOperation)
            .Field("targetValue", &NumberChannelResponder::targetValue)
            .Field("onEventMatch", &NumberChannelResponder::onEventMatch);
    }

    void PlayResponse(const Number& respondValue) override {
        if (CheckResponse(respondValue)) onEventMatch.Invoke(respondValue);
    }

    bool CheckResponse(Number respondValue) const {
        return Utils::EvaluateNumberOperation(static_cast<float>(respondValue), checkOperation,
                                              static_cast<float>(targetValue));
    }

private:
    Utils::NumberOperation checkOperation = Utils::NumberOperation::LowerThan;
    Number targetValue = 0;
    Engine::WiredEventOf<Number> onEventMatch;  // A call without an argument of its own gets the number.
};

class IntChannelResponder : public NumberChannelResponder<IntEventChannelSO, int> {};

/// Does not hear a raise that carries a maximum too.
class FloatChannelResponder : public NumberChannelResponder<FloatEventChannelSO, float> {};

}  // namespace Orvex
