/*
 * Records a document's false fields in a list; SetInvalid asks IsInvalid first, so that it adds
 * none twice.
 */
#include "kelmor/document/data/DocumentData.h"

#include <algorithm>

namespace Kelmor {

bool DocumentData::IsInvalid(DocumentDataType dataType) const {
    return std::ranges::count(invalidTypeList, dataType) > 0;
}

void DocumentData::SetInvalid(DocumentDataType documentDataType, bool isInvalid) {
    if (isInvalid && !IsInvalid(documentDataType)) invalidTypeList.push_back(documentDataType);
}

}  // namespace Kelmor
