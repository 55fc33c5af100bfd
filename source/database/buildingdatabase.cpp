/*
 * Loads the building types into a list indexed by id, with a map for lookup by tag, and passes
 * monthly and valuation updates on to each type. Load first registers the types and only then
 * resolves the references between them. The shared instance is created on first use and released
 * at exit unless that was done earlier.
 */
#include "database/buildingdatabase.h"

#include "database/building.h"
#include "database/databaseload.h"
#include "database/gamelogchannel.h"
#include "database/modifiervaluation.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"

#include <cstdlib>
#include <ostream>

namespace
{
    CBuildingDatabase* s_pDatabase = nullptr;
    bool s_bOwned = false;

    void ReleaseAtExit()
    {
        if (s_bOwned)
            ReleaseBuildingDatabase();
    }
}

CBuildingDatabase::CBuildingDatabase() = default;

CBuildingDatabase::~CBuildingDatabase()
{
    // Starts at 1 because index 0 is the shared null building, which the database does not own.
    for (std::size_t i = 1; i < _aList.size(); ++i)
        delete _aList[i];
    for (CBuilding* pBuilding : _aRetired)
        delete pBuilding;
}

void CBuildingDatabase::Load(CPersistentReader& reader)
{
    _map.Clear();
    // The null building is left out, as it heads the new list again. The check for an empty list
    // is needed because begin() + 1 is not valid on one.
    if (!_aList.empty())
        _aRetired.insert(_aRetired.end(), _aList.begin() + 1, _aList.end());
    _aList.clear();
    CBuilding* pNull = GetNullBuilding();
    _map.Insert(pNull);
    _aList.push_back(pNull);
    while (!reader.AtEnd())
    {
        if (!reader.ReadStatement())
            continue;
        // GetCount is read before the type is appended, so id and index agree: with only the null
        // building present, the first type gets id 1.
        CBuilding* pBuilding = new CBuilding(reader.GetKey().GetText(), GetCount());
        _map.Insert(pBuilding);
        _aList.push_back(pBuilding);
        ReadDatabaseBlock(reader, *pBuilding);
    }
    // A separate pass after the loop, so that requirements can point forwards as well as backwards
    // in the file.
    for (CBuilding* pBuilding : _aList)
        pBuilding->ResolveRequirements();
    for (std::size_t i = 0; i < _aList.size(); ++i)
    {
        CLogStream(__FILE__, __LINE__, _LOG_SETUP_) << "Building #" << i << " tag = " << _aList[i]->GetTag()
                                                    << " name = " << _aList[i]->GetName() << std::endl;
    }
}

CBuilding* CBuildingDatabase::Find(const CString& sTag) const
{
    return _map.Find(sTag);
}

void CBuildingDatabase::ResetCounts()
{
    for (CBuilding* pBuilding : _aList)
        pBuilding->ResetCount();
}

void CBuildingDatabase::UpdateAiValues(const CValuationProvince& province)
{
    for (CBuilding* pBuilding : _aList)
    {
        if (pBuilding != nullptr)
            pBuilding->UpdateAiValue(CModifierValuation::GetAiProvinceValue(*pBuilding, province));
    }
}

CBuildingDatabase* GetBuildingDatabase()
{
    if (!s_pDatabase)
    {
        // The flag outlives a release, so a database made again later does not register the
        // handler twice.
        static bool s_bRegistered = false;
        if (!s_bRegistered)
        {
            std::atexit(ReleaseAtExit);
            s_bRegistered = true;
        }
        s_pDatabase = new CBuildingDatabase;
        s_bOwned = true;
    }
    return s_pDatabase;
}

void ReleaseBuildingDatabase()
{
    s_bOwned = false;
    delete s_pDatabase;
    s_pDatabase = nullptr;
}
