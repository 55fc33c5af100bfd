// A small world for the unit rules of the game state: countries read from a text (by default
// "SWE" and the natives' "NAT"), five provinces without a map, of which 1 to 3 are the home of
// the native type "tribes" whose armies are raised as "native_warriors", and a fresh id
// system. Units left in the countries' lists are deleted afterwards.
#pragma once

#include "gamestatefixture.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/modifierkind.h"
#include "database/nativetypedatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/idregistry.h"
#include "foundation/memoryfile.h"
#include "military/unit.h"

#include <vector>

class CUnitWorldTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        InitIds(0, 0);
        FreeModifierKinds();
        InitModifierKinds();
        SetModifierKindsComplete();
        ReleaseUnitTypeDatabase();
        _pWarriors = new CUnitType("native_warriors", 1);
        GetUnitTypeDatabase()->Add(_pWarriors);
        CreateProvinceList(5);
        std::unique_ptr<CPersistentReader> pNatives =
            Reader("natives.txt", "tribes = { unit = native_warriors provinces = { 1 2 3 } }\n");
        GetNativeTypeDatabase()->Load(*pNatives, 5);
        GetGameState().SetProvinces(GetProvinceList());
        // A reset keeps the queue; earlier tests may have left ids in it.
        GetGameState().GetPendingUnitDeletions().Clear();
        LoadCountries("SWE = { }\nNAT = { }\n");
    }

    void TearDown() override
    {
        GetGameState().GetPendingUnitDeletions().Clear();
        DeleteCountries();
        ReleaseCountryDatabase();
        SetCountryFactory(nullptr);
        ReleaseNativeTypeDatabase();
        ReleaseUnitTypeDatabase();
        delete _pWarriors;
        FreeModifierKinds();
        ShutdownIds();
        CGameStateTest::TearDown();
    }

    void LoadCountries(const std::string& sText)
    {
        DeleteCountries();
        ReleaseCountryDatabase();
        InstallCountryFactory();
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "countries.txt");
        GetCountryDatabase()->Load(reader);
        for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
            _apCountries.push_back(GetCountryDatabase()->Get(i));
        GetGameState().SetCountries(_apCountries);
    }

    void DeleteCountries()
    {
        GetGameState().SetCountries({});
        for (CCountry* pCountry : _apCountries)
        {
            std::vector<CUnit*> apUnits(pCountry->GetUnits().begin(), pCountry->GetUnits().end());
            pCountry->GetUnits().Clear();
            for (CUnit* pUnit : apUnits)
                delete pUnit;
            delete pCountry;
        }
        _apCountries.clear();
    }

    static CCountryTag Tag(const char* pLetters) { return GetCountryDatabase()->FindTag(pLetters); }
    static CCountry& CountryOf(const char* pLetters) { return *GetCountryDatabase()->GetCountry(Tag(pLetters)); }
    static CProvince& Province(int iId) { return *GetProvinceList()[static_cast<std::size_t>(iId)]; }

    CUnitType* _pWarriors = nullptr;
    std::vector<CCountry*> _apCountries;    // the game's, which the test stands in for
};
