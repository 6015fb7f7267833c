#pragma once

namespace Engine {
template <class T>
class Type;
}

namespace Kelmor {

/// What Joss brings home from the docks in a day. Content may write "[normal, rejected]".
struct JossEarning {
    static void Describe(Engine::Type<JossEarning>& type);

    float GetEarning(bool isRejected) const { return isRejected ? rejectedEarning : normalEarning; }

    float normalEarning = 30;
    float rejectedEarning = 15;
};

}  // namespace Kelmor
