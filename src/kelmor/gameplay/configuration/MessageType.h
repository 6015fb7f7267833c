#pragma once

namespace Kelmor {

/// A situation at the cash desk that the driver remarks on. It travels to the speech balloons as its name.
enum class MessageType {
    IncorrectChange,
    IncorrectCarType,
    CounterfeitMoney,
    /// He is asked for more and has none.
    NoMoney,
    /// He takes no change, but some was laid out.
    NoChange,
    Donation,
    /// The player acts while he is talking, and he will not be interrupted.
    NoInterruption,
    /// The player asks for a correction before he has paid.
    WaitingGiveMoney,
};

}  // namespace Kelmor
