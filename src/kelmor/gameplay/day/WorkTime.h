#pragma once

namespace Engine {
template <class T>
class Type;
}

namespace Kelmor {

/// Working hours on the 24-hour clock. Content may write "[8, 0, 17, 30]".
struct WorkTime {
    static void Describe(Engine::Type<WorkTime>& type);

    /// In seconds since midnight.
    float StartInSeconds() const { return startHour * 3600.0f + startMinute * 60.0f; }
    float EndInSeconds() const { return endHour * 3600.0f + endMinute * 60.0f; }

    int startHour = 8;
    int startMinute = 0;
    int endHour = 17;
    int endMinute = 0;
};

}  // namespace Kelmor
