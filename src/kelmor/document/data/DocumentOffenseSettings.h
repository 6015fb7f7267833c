#pragma once

#include <vector>

#include "kelmor/document/data/DocumentDataType.h"

namespace Engine {
class Findings;
template <class T>
class Type;
}  // namespace Engine

namespace Kelmor {

/// How likely a visit's papers are to be false, and in which fields.
struct DocumentOffenseSettings {
    using FieldList = std::vector<DocumentDataType>;

    static void Describe(Engine::Type<DocumentOffenseSettings>& type);

    /// One roll.
    bool IsIncorrectDocument() const;
    /// The predefined fields if there are any, or else a random choice.
    FieldList GetInvalidDataList(PermitType permitType) const;
    /// At least one of the permit's expiry date, plate and weight.
    static FieldList GetRandomInvalidDataList(PermitType permitType);
    /// Drops the name and the identity card's expiry, which are never false, and a weight that the permit does not
    /// show.
    static FieldList FilterInvalidData(FieldList invalidDataList, PermitType permitType);

    float chanceIncorrectDocument = 0;
    bool predefineInvalidData = false;
    FieldList predefinedInvalidDataList;

private:
    void CheckFieldsCanBeFalsified(Engine::Findings& findings) const;
};

}  // namespace Kelmor
