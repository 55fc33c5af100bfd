// The references by id through which commands name a country's loans, advisors and leaders:
// looked up again at every use, and found only when the registered object is of the kind
// (CIdRef).
#pragma once

#include "foundation/idref.h"

class CAdvisor;
class CLeader;
class CLoan;

using CAdvisorRef = CIdRef<CAdvisor>;
using CLeaderRef = CIdRef<CLeader>;
using CLoanRef = CIdRef<CLoan>;
