// The fixture of the effect vocabulary tests: the small world with "SWE" owning province 1 and
// "DAN" province 2 (province 3 has no owner), the real effect rows, and texts for every
// tooltip key that show the arguments set: "KEY(A,B,...)" with the arguments in the order of
// TOOLTIP_KEYS; "GAIN" and "LOSE" read "gain" and "lose". A table row of a test names its
// lines, the set-up of the world and what must have changed.
#pragma once

#include "gamestate/smallworld.h"
#include "event/scripttext.h"

#include "database/advisortypedatabase.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "database/ideadatabase.h"
#include "database/policydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "event/effectlist.h"
#include "event/eventscope.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CEffectVocabularyTest : public CSmallWorldTest
{
protected:
    struct SKeyText
    {
        const char* _pKey;
        std::vector<const char*> _apArguments;
    };

    // A line of script, what the world looks like before it runs, and what it changed.
    struct SEffectCase
    {
        std::string _sLines;
        std::function<void()> _setUp;
        std::function<void()> _check;
        const char* _pCountry = "SWE";
        int _iProvince = 0;
    };

    // A line and the tooltip it gives in a scope (after the set-up).
    struct STooltipCase
    {
        std::string _sLines;
        std::string _sExpected;
        const char* _pCountry = "SWE";
        int _iProvince = 0;
        std::function<void()> _setUp = [] {};
    };

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        LoadTypes();
        // Made again: a country keeps a setting for each policy known when it is made, a
        // province a slot for each building.
        MakeWorld("SWE = { }\nDAN = { }\nPIR = { }\nNAT = { }\n", 4);
        Give(1, "SWE");
        Give(2, "DAN");
        LoadTexts();
    }

    void TearDown() override
    {
        SetTextDatabase(nullptr);
        CSmallWorldTest::TearDown();
        ReleaseBuildingDatabase();
        ReleaseTradeGoodsDatabase();
        ReleaseIdeaDatabase();
        ReleaseGovernmentDatabase();
        ReleaseCultureDatabase();
        ReleasePolicyDatabase();
        ReleaseAdvisorTypeDatabase();
    }

    // Small type databases the lines name: two of each kind, and the named modifier
    // "printing_press".
    void LoadTypes()
    {
        LoadTechnologyGroups("western = 1.0 eastern = 0.8");
        LoadReligions("christian = { catholic = { } protestant = { } }\n");
        GetCultureDatabase()->Load(*Reader("cultures.txt", "scandinavian = { swedish danish }\n"));
        GetIdeaDatabase()->Load(*Reader("ideas.txt", "land_ideas = { grand_army = { } military_drill = { } }\n"));
        GetGovernmentDatabase()->Load(*Reader("governments.txt", "feudal_monarchy = { } despotic_monarchy = { }\n"));
        GetTradeGoodsDatabase()->Load(*Reader("tradegoods.txt", "grain = { base_price = 2 } wine = { base_price = 3 }\n"));
        GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { cost = 100 } shipyard = { cost = 200 }\n"));
        GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { } trader = { }\n"));
        GetPolicyDatabase()->Load(*Reader("policies.txt", "aristocracy_plutocracy = { trade_efficiency = 0.005 }\n"));
        ReleaseStaticModifierDatabase();
        GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt",
                                                  "base_values = { colonists = 1 }\n"
                                                  "printing_press = { technology_cost = -0.05 }\n"));
        _bBaseValuesLoaded = true;
    }

    // Every tooltip key of the vocabulary with the arguments its line sets.
    static void LoadTexts()
    {
        static const SKeyText TOOLTIP_KEYS[] = {
            {"TREASURY_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"PRESTIGE_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"INFLATION_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"STABILITY_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"WAREXHAUSTION_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"MANPOWER_EFFECT", {"VALUE", "DIRECTION"}},
            {"ARMYTRADITION_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"NAVYTRADITION_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"BADBOY_EFFECT", {"VALUE", "DIRECTION", "WHERE"}},
            {"CAPITAL_CHANGE", {"NEW"}},
            {"LOAN_SIZE", {"SIZE"}},
            {"COLONISTS", {"VALUE", "DIRECTION", "WHERE"}},
            {"MERCHANTS", {"VALUE", "DIRECTION", "WHERE"}},
            {"MISSIONARIES", {"VALUE", "DIRECTION", "WHERE"}},
            {"SPIES", {"VALUE", "DIRECTION", "WHERE"}},
            {"DIPLOMATS", {"VALUE", "DIRECTION", "WHERE"}},
            {"POLICY_CHANGE", {"SLIDER", "VALUE", "DIRECTION"}},
            {"TECH_INVEST", {"TECH", "DIRECTION", "VALUE"}},
            {"RELIGION_CHANGE", {"NEW"}},
            {"RELIGION_CHANGE_PROV", {"NEW", "WHERE"}},
            {"RELIGION_ENABLED", {"NEW"}},
            {"CULTURE_CHANGE", {"NEW"}},
            {"ADD_ACCEPTED_CULTURE", {"NEW"}},
            {"REM_ACCEPTED_CULTURE", {"LOSE"}},
            {"ADD_IDEA", {"NEW"}},
            {"REM_IDEA", {"LOSE"}},
            {"GOV_CHANGE", {"GOV"}},
            {"GROUP_CHANGE", {"GROUP"}},
            {"TAG_CHANGE", {"NEW"}},
            {"BECOME_ELECTOR", {}},
            {"LOSE_ELECTOR", {}},
            {"ADVISOR_DEAD", {"TYPE", "WHO"}},
            {"MODIFIER_ADDED", {"WHERE", "WHAT", "LONG", "EFFECT"}},
            {"BASE_TAX", {"VALUE", "DIRECTION", "WHERE"}},
            {"CITYSIZE", {"VALUE", "DIRECTION", "WHERE"}},
            {"PROV_MANPOWER", {"VALUE", "DIRECTION", "WHERE"}},
            {"NATIVE_SIZE", {"VALUE", "DIRECTION", "WHERE"}},
            {"NATIVE_FEROCITY", {"VALUE", "DIRECTION", "WHERE"}},
            {"NATIVE_HOSTILENESS", {"VALUE", "DIRECTION", "WHERE"}},
            {"PCULTURE_CHANGE", {"NAME", "WHERE"}},
            {"GOODS_CHANGE", {"NAME", "WHERE"}},
            {"ADD_BUILDING", {"NAME", "WHERE"}},
            {"REM_BUILDING", {"NAME", "WHERE"}},
            {"NEW_CORE_EFFECT", {"NEW"}},
            {"NEW_CORE_EFFECT_EMPEROR", {"NEW"}},
            {"LOSE_CORE_EFFECT", {"LOSE"}},
            {"HRE_STATUS", {"DIRECTION", "WHERE"}},
            {"DISCOVER", {"DIRECTION", "WHERE"}},
            {"COT_CHANGE", {"DIRECTION", "WHERE"}},
            {"CREATE_REVOLT", {"WHERE", "SIZE"}},
            {"CREATE_PIRATE", {"WHERE", "SIZE"}},
            {"ADD_SUB_UNIT_EFFECT", {"WHERE", "UNIT"}},
            {"GAIN_CB", {"WHO"}},
            {"REV_GAIN_CB", {"ACTIVE", "PASSIVE"}},
            {"RELATION_CHANGE", {"PASSIVE", "ACTIVE", "MUCH"}},
            {"WAR_EFFECT", {"WHO"}},
            {"CHANGE_CONTROLLER_EFFECT", {"WHERE", "WHO"}},
            {"SECEDE_PROVINCE", {"WHERE", "WHO"}},
            {"INHERIT", {"WHO"}},
            {"RELEASE", {"WHO"}},
        };
        std::string sCsv = "GAIN;gain;x\nLOSE;lose;x\nBECOME;become;x\nNOLONGER;no longer;x\n";
        for (const SKeyText& key : TOOLTIP_KEYS)
        {
            std::string sText = std::string(key._pKey) + "(";
            for (std::size_t i = 0; i < key._apArguments.size(); ++i)
                sText.append(i > 0 ? "," : "").append("$").append(key._apArguments[i]).append("$");
            sCsv += std::string(key._pKey) + ";" + sText + ");x\n";
        }
        CByteBuffer buffer;
        buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
    }

    // The block "option = { <lines> }" read as an effect block from "actions.txt".
    std::unique_ptr<CEffectList> Read(const std::string& sLines)
    {
        return ReadEffectBlock(*Reader("actions.txt", "option = { " + sLines + " }"));
    }

    // A scope of the country (by tag letters, or none) and the province.
    static CEventScope Scope(const char* pTag, int iProvince = 0) { return MakeScope(pTag, iProvince); }

    // Each case in a fresh copy of the world's values it sets: set-up, the lines executed
    // in the case's scope, the check.
    void RunCases(const std::vector<SEffectCase>& aCases)
    {
        for (const SEffectCase& test : aCases)
        {
            SCOPED_TRACE(test._sLines);
            if (test._setUp)
                test._setUp();
            const std::unique_ptr<CEffectList> pBlock = Read(test._sLines);
            CEventScope scope = Scope(test._pCountry, test._iProvince);
            pBlock->Execute(scope);
            test._check();
        }
    }

    // Each case's tooltip; building it changes nothing that the world saves.
    void CheckTooltips(const std::vector<STooltipCase>& aCases)
    {
        for (const STooltipCase& test : aCases)
        {
            SCOPED_TRACE(test._sLines);
            test._setUp();
            const std::unique_ptr<CEffectList> pBlock = Read(test._sLines);
            CEventScope scope = Scope(test._pCountry, test._iProvince);
            const std::string sBefore = WorldText();
            EXPECT_EQ(pBlock->GetTooltip(scope).ToStdString(), test._sExpected);
            EXPECT_EQ(WorldText(), sBefore);
        }
    }

    // What the game saves of the world's countries and provinces.
    static std::string WorldText()
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            const CGameState& state = GetGameState();
            for (int i = 0; i < state.GetCountryCount(); ++i)
                if (state.GetCountry(i) != nullptr)
                    writer.WriteObject(1, *state.GetCountry(i));
            for (CProvince* pProvince : GetProvinceList())
                if (pProvince != nullptr)
                    writer.WriteObject(2, *pProvince);
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
};
