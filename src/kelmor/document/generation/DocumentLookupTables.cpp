/*
 * Registers the three vehicle-keyed lookup tables with the engine; they add no behaviour here.
 */
#include "kelmor/document/generation/DocumentLookupTables.h"

#include "engine/reflect/Type.h"
#include "kelmor/car/CarSO.h"

namespace Kelmor {

ENGINE_REGISTER(JobLookupTableSO);
ENGINE_REGISTER(CompanyLookupTableSO);
ENGINE_REGISTER(AssignmentLookupTableSO);

}  // namespace Kelmor
