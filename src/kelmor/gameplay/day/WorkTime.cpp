/*
 * Binds the four parts of the working hours to their content names; the short list form is read by
 * position as start hour, start minute, end hour, end minute.
 */
#include "kelmor/gameplay/day/WorkTime.h"

#include "engine/reflect/Type.h"

namespace Kelmor {

void WorkTime::Describe(Engine::Type<WorkTime>& type) {
    type.Field("startHour", &WorkTime::startHour)
        .Field("startMinute", &WorkTime::startMinute)
        .Field("endHour", &WorkTime::endHour)
        .Field("endMinute", &WorkTime::endMinute)
        .ShortForm([](WorkTime& self, const Engine::Node& node, Engine::Reader& reader) {
            reader.ReadItems(node, self.startHour, self.startMinute, self.endHour, self.endMinute);
        });
}

}  // namespace Kelmor
