#pragma once

namespace Engine {

/// The room that an object asks for along one axis.
struct SizeRequest {
    float min = 0;
    float preferred = 0;
    float flexible = 0;  // its weight when spare room is shared out

    /// The size it takes when it has `room` to itself.
    float SizeIn(float room) const;
};

/// Shares a length among requests that lie end to end: first the minimums, then as much of each preference as there is
/// room for, then the rest by flexibility.
class SharedLength {
public:
    /// `total` is the sum of the requests.
    SharedLength(const SizeRequest& total, float length);

    float SizeOf(const SizeRequest& request) const;
    /// What nobody takes; negative when even the minimums do not fit.
    float Unused() const { return unused; }

private:
    float preferredShare = 1;
    float roomPerWeight = 0;
    float unused = 0;
};

}  // namespace Engine
