#pragma once

#include <memory>
#include <string>
#include <vector>

#include "kelmor/document/data/DocumentDataType.h"

namespace Engine {
class Sprite;
}  // namespace Engine

namespace Kelmor {

/// One of a driver's papers, and which of its fields are false.
class DocumentData {
public:
    virtual ~DocumentData() = default;

    virtual std::shared_ptr<DocumentData> Clone() const = 0;
    /// Empty, or none, for a field that this document lacks.
    virtual std::string GetTextData(DocumentDataType dataType) const = 0;
    virtual Engine::Sprite* GetImageData(DocumentDataType dataType) const = 0;
    /// Falsifies the field, if it can be, so that it differs from the original's. The original may be this document.
    virtual void MakeInvalid(const DocumentData& originalDocument, DocumentDataType dataType) = 0;

    bool IsInvalid(DocumentDataType dataType) const;
    /// A mark is never taken back.
    void SetInvalid(DocumentDataType documentDataType, bool isInvalid);
    bool ContainAnyInvalid() const { return !invalidTypeList.empty(); }

protected:
    std::vector<DocumentDataType> invalidTypeList;
};

}  // namespace Kelmor
