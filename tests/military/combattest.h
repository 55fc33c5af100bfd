// The fixture of the combat tests: the small world with Sweden (province 1) at war with
// Denmark (provinces 2 and 3), units whose regiments and ships carry ids, technology, forts,
// typed regiments and ships, the caller ids of the shared generator's draws and dice.
#pragma once

#include "gamestate/smallworld.h"

#include "country/countrytest.h"
#include "database/buildingdatabase.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "military/army.h"
#include "military/combat.h"
#include "military/combatmanager.h"
#include "military/navy.h"

#include <functional>
#include <string>
#include <vector>

class CombatTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        Give(1, "SWE");
        Give(2, "DAN");
        Give(3, "DAN");
        StartWar("War", {"SWE"}, {"DAN"});
    }

    void TearDown() override
    {
        GetGameState().GetCombatManager().Reset();
        CSmallWorldTest::TearDown();
        if (_bBuildings)
            ReleaseBuildingDatabase();
    }

    CCombatManager& Manager() { return GetGameState().GetCombatManager(); }

    // The combats of the text read into the manager: the error lines that reading logged.
    std::string ReadSavedCombats(const std::string& sText)
    {
        _pLog->Clear();
        {
            std::unique_ptr<CPersistentReader> pReader = Reader("combat.txt", sText);
            pReader->ReadStatement();
            pReader->ReadObject(Manager());
        }
        return Logged(_LOG_ERROR_) + Logged(_LOG_QUENDRAVEL_ERROR_);
    }

    // The combats as a save writes them, in the text form.
    std::string SavedCombats()
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(_KEYWORD_COMBAT_, Manager());
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // A unit whose regiments or ships carry ids, as the lines and the save name them.
    template <typename TUnit>
    TUnit* Raise(const char* pCountry, int iProvince, std::initializer_list<std::int32_t> aiStrengths)
    {
        TUnit* pUnit = RaiseUnit<TUnit>(pCountry, iProvince, aiStrengths);
        for (CSubUnit* pSubUnit : pUnit->GetSubUnits())
            pSubUnit->Register(CId(4713, ++_iSubUnits), CString());
        return pUnit;
    }

    std::uint32_t _iSubUnits = 0;

    // A unit type of the test read from its text ("type = big_ship hull_size = 4 ...").
    CUnitType* TypeOf(const char* pName, const std::string& sText)
    {
        CUnitType* pType = AddUnitType(pName, static_cast<int>(_apUnitTypes.size()) + 1);
        Reader(std::string(pName) + ".txt", sText)->ReadObject(*pType);
        return pType;
    }

    // A unit of full regiments or ships of one type, each with an id.
    template <typename TUnit>
    TUnit* RaiseOf(const char* pCountry, int iProvince, const CUnitType* pType, int iCount)
    {
        TUnit* pUnit = Raise<TUnit>(pCountry, iProvince, {});
        for (int i = 0; i < iCount; ++i)
        {
            CSubUnit* pSubUnit = pUnit->IsArmy() ? static_cast<CSubUnit*>(new CRegiment()) : new CShip();
            pSubUnit->SetUnitType(pType);
            pSubUnit->Register(CId(4713, ++_iSubUnits), CString());
            pUnit->AddSubUnit(pSubUnit);
        }
        return pUnit;
    }

    // Fire and shock of the infantry (every regiment of the null type is infantry).
    void GiveTechnology(const char* pTag, const std::string& sValues)
    {
        CTechnologyLevel level(1);
        CTextSource source(sValues);
        level.Read(*source);
        Country(pTag).GetTechnology()->ResetEffects();
        Country(pTag).GetTechnology()->ApplyLevel(level);
    }

    // A fort of that level in the province.
    void BuildFort(int iProvince, int iLevel)
    {
        if (!_bBuildings)
        {
            GetBuildingDatabase()->Load(*Reader("buildings.txt", "fort1 = { cost = 100 time = 12 fort_level = 1 }\n"
                                                                 "fort2 = { cost = 100 time = 12 fort_level = 2 }\n"));
            _bBuildings = true;
            MakeProvinces(4);
            Give(1, "SWE");
            Give(2, "DAN");
            Give(3, "DAN");
        }
        Province(iProvince).AddBuilding(GetBuildingDatabase()->Find(iLevel == 1 ? "fort1" : "fort2"), false);
        Province(iProvince).Recalculate();
    }

    // The caller ids the shared generator was drawn with since the log was enabled.
    std::vector<int> CallerIds() const
    {
        std::vector<int> aiIds;
        for (const std::string& sLine : Lines(_LOG_RANDOM_))
        {
            const std::string sMark = "Random called from ";
            const std::size_t iAt = sLine.find(sMark);
            if (iAt != std::string::npos)
                aiIds.push_back(std::stoi(sLine.substr(iAt + sMark.size())));
        }
        return aiIds;
    }

    // Dice of that value, one draw each.
    static std::function<bool(int)> Dice(int iValue)
    {
        return [iValue](int iDraw) { return iDraw % 10 == iValue; };
    }

    bool _bBuildings = false;
};
