#pragma once

#include <string>

#include "orvex/channel/BaseEventChannelSO.h"

namespace Kelmor {

struct CarData {
    std::string vehicleNumber;
    float paymentAmount = 0;
};

/// A channel whose raises carry a car's number plate and its toll.
class CarDataEventChannelSO : public Orvex::TypedEventChannelSO<CarData> {};

}  // namespace Kelmor
