// Every type database a test world loads released again, with the placeholders whose modifier
// holders keep the kinds, then the modifier kinds: a test that frees the kinds leaves nothing
// behind that still points to them.
#pragma once

#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/government.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policy.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittypedatabase.h"

inline void ReleaseTypeDatabases()
{
    ReleaseBuildingDatabase();
    ReleaseTradeGoodsDatabase();
    ReleaseIdeaDatabase();
    ReleaseGovernmentDatabase();
    // A null government made outside the list (by a country made before the load) keeps the
    // null policy of its making: it goes with that policy.
    delete GetNullGovernment();
    ReleaseReligionDatabase();
    ReleaseCultureDatabase();
    ReleasePolicyDatabase();
    ReleaseNullPolicy();
    ReleaseTechnologyDatabase();
    ReleaseUnitTypeDatabase();
    // The advisors of the history fall back on the null type, whose holder keeps the kinds.
    ReleaseAdvisorTypeDatabase();
    ReleaseNullAdvisorType();
    FreeModifierKinds();
}
