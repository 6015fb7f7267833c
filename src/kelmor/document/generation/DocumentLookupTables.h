#pragma once

#include <vector>

#include "kelmor/document/generation/CompanyData.h"
#include "orvex/utility/lookup/LookupTableSO.h"

namespace Kelmor {

class CarSO;

/// What the driver of a vehicle does for a living.
class JobLookupTableSO : public Orvex::LookupTableSO<Orvex::LocTextHelper, Engine::Ref<CarSO>> {};

/// Who issues a vehicle's permits.
class CompanyLookupTableSO : public Orvex::LookupTableSO<CompanyData, Engine::Ref<CarSO>> {};

/// The errands that a vehicle may be on.
class AssignmentLookupTableSO : public Orvex::LookupTableSO<std::vector<Orvex::LocTextHelper>, Engine::Ref<CarSO>> {};

}  // namespace Kelmor
