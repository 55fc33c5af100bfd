// Test helpers for the province objects: a small world of real country records read from a
// countries.txt text, and bare provinces (no map), both handed to the game state.
#pragma once

#include "gamestatefixture.h"

#include "country/country.h"
#include "database/countrydatabase.h"
#include "database/modifierkind.h"
#include "database/unittypedatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"

#include <string>
#include <vector>

class CProvinceTest : public CGameStateTest
{
protected:
    void SetUp() override
    {
        CGameStateTest::SetUp();
        FreeModifierKinds();
        InitModifierKinds();
        SetModifierKindsComplete();
        ReleaseCountryDatabase();
        InstallCountryFactory();
    }

    void TearDown() override
    {
        CGameStateTest::TearDown();
        for (CCountry* pCountry : _apCountries)
            delete pCountry;
        _apCountries.clear();
        ReleaseCountryDatabase();
        SetCountryFactory(nullptr);
        ReleaseUnitTypeDatabase();
        FreeModifierKinds();
    }

    // The countries of a countries.txt text ("AAA = { } BBB = { }") in tag-index order, then
    // iProvinces bare provinces (0 is the null province).
    void MakeWorld(const std::string& sCountries, int iProvinces)
    {
        CByteBuffer buffer;
        buffer.Append(sCountries.data(), static_cast<std::uint32_t>(sCountries.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                 CString("countries.txt"));
        GetCountryDatabase()->Load(reader);
        for (int i = 0; i < GetCountryDatabase()->GetCount(); ++i)
            _apCountries.push_back(GetCountryDatabase()->Get(i));
        GetGameState().SetCountries(_apCountries);
        CreateProvinceList(iProvinces);
        GetGameState().SetProvinces(GetProvinceList());
    }

    CCountry& Country(const char* pTag) { return *GetCountryDatabase()->GetCountry(Tag(pTag)); }
    CCountryTag Tag(const char* pTag) const { return GetCountryDatabase()->FindTag(pTag); }
    CProvince& Province(int iId) { return *GetGameState().GetProvince(iId); }
    std::vector<int> Owned(const char* pTag) { return Country(pTag).GetOwnedProvinces(); }

    // The lines logged on a channel, without their line ends.
    std::vector<std::string> Lines(std::uint32_t iChannel) const
    {
        std::vector<std::string> aLines;
        for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
        {
            if (entry._iChannel != iChannel)
                continue;
            std::string sText = entry._sText.ToStdString();
            while (!sText.empty() && (sText.back() == '\n' || sText.back() == '\r'))
                sText.pop_back();
            aLines.push_back(sText);
        }
        return aLines;
    }

    std::vector<CCountry*> _apCountries;    // owned by the test, as the game would
};
