// The national history's fixture: the small world with Sweden (the player), Denmark and two
// more countries, Sweden's rulers entered in its history as the game enters them, owner
// changes and buildings in the provinces' histories, wars with dated histories, and a text
// database in which every sentence key shows its key and the arguments it was given.
#pragma once

#include "gamestate/smallworld.h"

#include "country/monarch.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/policydatabase.h"
#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textform.h"
#include "history/historyentries.h"
#include "history/provincehistory.h"
#include "history/provincehistoryentries.h"
#include "history/warhistory.h"
#include "nationalhistory/nationalhistorybuilder.h"
#include "nationalhistory/reignhistory.h"

#include <initializer_list>
#include <string>
#include <utility>

class CNationalHistoryTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("SWE = { }\nDAN = { }\nNOR = { }\nFIN = { }\n", 6);
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { }\nuniversity = { onmap = yes }\n"));
        GetPolicyDatabase()->Load(*Reader("policies.txt", "aristocracy_plutocracy = { }\nserfdom_freesubjects = { }\n"));
        _pTexts = new CTextDatabase();
        SetTextDatabase(_pTexts);
        GetGameState().SetPlayerTag(Tag("SWE"));
        GetGameState().SetDate(CDate("1500.1.1"));
    }

    void TearDown() override
    {
        SetTextDatabase(nullptr);
        ReleasePolicyDatabase();
        ReleaseBuildingDatabase();
        CSmallWorldTest::TearDown();
    }

    // The key's text shows the key and each argument as NAME=value.
    void Echo(const char* pKey, std::initializer_list<const char*> apArguments)
    {
        std::string sMarkup = std::string(pKey) + "[";
        for (const char* pName : apArguments)
            sMarkup += std::string(pName) + "=$" + pName + "$ ";
        sMarkup += "]";
        Define(pKey, sMarkup.c_str());
    }
    void Define(const char* pKey, const char* pText)
    {
        _pTexts->GetOrAdd(CString(pKey))->AddVariants(CString(pText), CTextForm::_LANGUAGE_ENGLISH_);
    }

    // A ruler of Sweden from the date on, entered as the succession enters him; the one he
    // follows becomes a previous ruler. The history entry owns him.
    CMonarch* Ruler(const char* pName, const char* pDate, bool bFemale = false, bool bRegent = false)
    {
        CCountry& sweden = Country("SWE");
        if (sweden.GetMonarch()->IsValid())
            sweden.AddPreviousMonarch(sweden.GetMonarch());
        auto* pRuler = new CMonarch();
        pRuler->Register(CId(37, ++_iRulers), CString());
        pRuler->SetName(pName);
        pRuler->SetFemale(bFemale);
        pRuler->SetRegent(bRegent);
        const CDate today = GetGameState().GetDate();
        GetGameState().SetDate(CDate(pDate));
        sweden.SetMonarch(pRuler, true);
        GetGameState().SetDate(today);
        return pRuler;
    }

    // The province's undated set-up owner.
    static void SetUpOwner(int iProvince, const char* pTag)
    {
        Province(iProvince).SetOwner(Tag(pTag), CDate(), false, false);
        Province(iProvince).GetHistory()->AddEntry(new CProvinceHistoryOwner(nullptr, pTag));
    }
    // An owner change on the date, as the game records one.
    static void Conquer(int iProvince, const char* pTag, const char* pDate)
    {
        Province(iProvince).SetOwner(Tag(pTag), CDate(pDate), true, false);
    }
    static void AddBuilding(int iProvince, const char* pBuilding, const char* pDate)
    {
        const CBuilding* pType = GetBuildingDatabase()->Find(pBuilding);
        Province(iProvince).AddHistoryEntry(
            new CProvinceHistoryBuilding(nullptr, pType->GetKeyword(), pType->GetTag(), true, false), CDate(pDate));
    }
    // An entry of Sweden's history on the date.
    static void Record(CTargetHistory* pEntry, const char* pDate) { Country("SWE").AddHistoryEntry(pEntry, CDate(pDate)); }

    // A war in the previous (ended) or active list with dated history entries (keyword, tag).
    static CWar* War(const char* pName, bool bActive, std::initializer_list<std::pair<const char*, std::pair<std::uint32_t, const char*>>> aEntries)
    {
        CWar* pWar = new CWar();
        pWar->SetName(pName);
        if (bActive)
            GetGameState().AddActiveWar(pWar);
        else
            GetGameState().AddPreviousWar(pWar);
        for (const auto& [pDate, entry] : aEntries)
            pWar->AddHistoryEntry(new CWarHistoryText(pWar, entry.first, entry.second), CDate(pDate));
        return pWar;
    }

    static std::vector<std::int32_t> Ids(const CList<std::int32_t>& list) { return {list.begin(), list.end()}; }

    CTextDatabase* _pTexts = nullptr;   // installed, owned by the holder
    std::uint32_t _iRulers = 0;
};
