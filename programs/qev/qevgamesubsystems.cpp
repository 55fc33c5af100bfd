#include "qevgamesubsystems.h"

#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/defines.h"
#include "database/governmentdatabase.h"
#include "database/graphicalculturetypedatabase.h"
#include "database/ideadatabase.h"
#include "database/modifierkind.h"
#include "database/policydatabase.h"
#include "database/religiondatabase.h"
#include "database/staticmodifierdatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "database/triggeredmodifierdatabase.h"
#include "foundation/persistentreader.h"

void CQevGameSubsystems::LoadDefines(const CString& sPath) { GetDefines()->Load(sPath); }

void CQevGameSubsystems::LoadGraphicalCultureTypes(CPersistentReader* pReader)
{
    GetGraphicalCultureTypeDatabase()->Load(pReader);
}

void CQevGameSubsystems::InitModifierKinds() { ::InitModifierKinds(); }

void CQevGameSubsystems::LoadDatabase(EDatabase eDatabase, CPersistentReader& reader)
{
    switch (eDatabase)
    {
    case _DATABASE_TECHNOLOGY_: GetTechnologyDatabase()->Load(reader); break;
    case _DATABASE_STATIC_MODIFIERS_: GetStaticModifierDatabase()->Load(reader); break;
    case _DATABASE_POLICIES_: GetPolicyDatabase()->Load(reader); break;
    case _DATABASE_CULTURES_: GetCultureDatabase()->Load(reader); break;
    case _DATABASE_RELIGIONS_: GetReligionDatabase()->Load(reader); break;
    case _DATABASE_BUILDINGS_: GetBuildingDatabase()->Load(reader); break;
    case _DATABASE_TRADE_GOODS_: GetTradeGoodsDatabase()->Load(reader); break;
    case _DATABASE_GOVERNMENTS_: GetGovernmentDatabase()->Load(reader); break;
    case _DATABASE_IDEAS_: GetIdeaDatabase()->Load(reader); break;
    case _DATABASE_TRIGGERED_MODIFIERS_: GetTriggeredModifierDatabase()->Load(reader); break;
    case _DATABASE_ADVISOR_TYPES_: GetAdvisorTypeDatabase()->Load(reader); break;
    // The countries wait for the country factory of the country objects, the spy actions
    // for their database.
    default: break;
    }
}

void CQevGameSubsystems::LoadTechnologyLevels() { GetTechnologyDatabase()->LoadLevels(); }

void CQevGameSubsystems::Release()
{
    ReleaseGraphicalCultureTypeDatabase();
    ReleaseTechnologyDatabase();
    ReleaseCultureDatabase();
    ReleaseReligionDatabase();
    ReleaseBuildingDatabase();
    ReleaseTradeGoodsDatabase();
    ReleaseGovernmentDatabase();
    ReleaseIdeaDatabase();
    ReleasePolicyDatabase();
    FreeModifierKinds();
    ReleaseDefines();
    ReleaseStaticModifierDatabase();
    ReleaseTriggeredModifierDatabase();
    ReleaseAdvisorTypeDatabase();
}
