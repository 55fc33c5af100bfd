// The unit panels' tooltips: the unit found from the panel that holds the element, the
// strength's subunit list cut at fifty, the attrition explained without the winter, morale
// against the land or the naval maximum, the leader's record, and the leader statistic
// keys; an element of no open panel says nothing and asks no one else.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>

#include "country/leader.h"
#include "database/technologylevel.h"
#include "database/technologystate.h"
#include "foundation/bytebuffer.h"
#include "foundation/textdatabase.h"
#include "country/countrytest.h"
#include "military/army.h"
#include "military/navy.h"
#include "military/regiment.h"
#include "outliner/ingametooltips.h"
#include "outliner/paneltooltips.h"
#include "province/provincerulesfixture.h"
#include "tooltipfixtures.h"

namespace
{
using tooltiptests::CBareHost;
using tooltiptests::CNamedElement;

const char* const TEXTS = "ATTRITION_WEIGHT;weight $VALUE$;x\n"
                          "ATTRITION_MAX;most $VALUE$;x\n"
                          "MANEUEVER;Maneuver;x\n"
                          "SIEGE;Siege;x\n"
                          "FIRE;Fire;x\n"
                          "SHOCK;Shock;x\n";

// The screen's unit panels: which unit's panel holds which element.
class CPanelHost : public CBareHost
{
public:
    CUnit* FindUnitOfElement(const CGuiElement& element) override
    {
        const auto it = _Panels.find(&element);
        return it != _Panels.end() ? it->second : nullptr;
    }
    std::map<const CGuiElement*, CUnit*> _Panels;
};

class PanelTooltipTest : public CProvinceRulesTest
{
protected:
    void SetUp() override
    {
        CProvinceRulesTest::SetUp();
        CByteBuffer buffer;
        buffer.Append(TEXTS, static_cast<std::uint32_t>(std::strlen(TEXTS)));
        LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        LoadStaticModifiers("non_coastal = { attrition = 1 }\nnormal_winter = { attrition = 2 }\n"
                            "land_province = { max_attrition = 5 }\n");
        Give(1, "AAA");
        Attach(1);
    }

    void GiveMorale(const char* pTag, const char* pValues)
    {
        CTechnologyLevel level(1);
        CTextSource source(pValues);
        level.Read(*source);
        Country(pTag).GetTechnology()->ResetEffects();
        Country(pTag).GetTechnology()->ApplyLevel(level);
    }

    // The record the dispatch gives for an element of the unit's panel.
    std::string Answer(const char* pType, CUnit* pUnit)
    {
        CNamedElement element("unit_panel", pType);
        if (pUnit != nullptr)
            _Host._Panels[&element] = pUnit;
        const CTooltip tooltip = BuildInGameTooltip(_Host, element);
        _Host._Panels.erase(&element);
        EXPECT_EQ("", tooltip._sDelayedText.ToStdString()) << pType;
        return tooltip._sText.ToStdString();
    }

    CPanelHost _Host;
};
}

TEST_F(PanelTooltipTest, AnElementOfNoOpenPanelOrALeaderlessUnitSaysNothing)
{
    // "maneuver_icon" would be answered by the common tooltips; these end empty before them.
    for (const char* pType : {"unitstrength", "unitattrition", "unitleader", "unit_morale"})
        EXPECT_EQ("", Answer(pType, nullptr)) << pType;
    CArmy* pArmy = RaiseUnit<CArmy>("AAA", 1, {1000});
    EXPECT_EQ("", Answer("unitleader", pArmy));
    CLeader leader;
    leader.SetName(CString("Horn"));
    pArmy->SetLeader(&leader);
    EXPECT_EQ(leader.GetSkillText().ToStdString(), Answer("unitleader", pArmy));
    EXPECT_FALSE(leader.GetSkillText().IsEmpty());
    pArmy->SetLeader(nullptr);
    const std::pair<const char*, const char*> aStatistics[] = {
        {"leader_maneuever", "Maneuver"}, {"leader_siege", "Siege"}, {"leader_fire", "Fire"}, {"leader_shock", "Shock"}};
    for (const auto& [pType, pText] : aStatistics)
        EXPECT_EQ(pText, Answer(pType, nullptr)) << pType;
}

TEST_F(PanelTooltipTest, StrengthListsTheFirstFiftySubunitsUnderTheMapText)
{
    CArmy* pArmy = RaiseUnit<CArmy>("AAA", 1, {});
    pArmy->SetName(CString("Host"));
    for (int i = 1; i <= 51; ++i)
    {
        auto* pRegiment = new CRegiment();
        pRegiment->SetName(CString(("Reg " + std::to_string(i)).c_str()));
        pRegiment->SetStrength(CFixedPoint::FromRaw(500));
        pArmy->AddSubUnit(pRegiment);
    }
    const std::string sText = Answer("unitstrength", pArmy);
    const CSubUnit* pFirst = pArmy->GetSubUnit(0);
    const std::string sFirstLine = " - Reg 1 " + pFirst->GetSizeText().ToStdString() + "(";
    EXPECT_EQ(0u, sText.find(pArmy->GetTooltip(&Province(1))._sText.ToStdString() + "\n" + sFirstLine)) << sText;
    // The unit's own tooltip above marks a foreign owner with " - " too: only the list counts.
    std::size_t iLines = 0;
    for (std::size_t i = sText.find(" - Reg "); i != std::string::npos; i = sText.find(" - Reg ", i + 1))
        ++iLines;
    EXPECT_EQ(50u, iLines);
    EXPECT_NE(std::string::npos, sText.find(" - Reg 50 "));
    EXPECT_EQ(std::string::npos, sText.find(" - Reg 51 "));
    EXPECT_EQ('\n', sText.back());
}

TEST_F(PanelTooltipTest, AttritionLeavesTheWinterOutOfTheExplanation)
{
    CArmy* pArmy = RaiseUnit<CArmy>("AAA", 1, {1000, 1000, 1000});
    CProvince& province = Province(1);
    province.Recalculate();
    const std::string sAutumn = Answer("unitattrition", pArmy);
    ASSERT_EQ(nullptr, province.GetWinterModifier());
    // Inland: the province explains its attrition by one source.
    ASSERT_FALSE(province.GetModifiers().GetSourceText(49).IsEmpty());
    const std::string sWeight = "weight 3\n";
    const std::string sMost = "most " + std::to_string(province.GetMaxAttrition());
    EXPECT_EQ(sWeight + province.GetModifiers().GetSourceText(49).ToStdString() + sMost, sAutumn);
    EXPECT_EQ(5, province.GetMaxAttrition());

    // A normal winter: the province's own explanation names it, the tooltip does not.
    _templates[1]->_iWinter = 2;
    province.IncreaseWinter();
    province.IncreaseWinter();
    province.Recalculate();
    ASSERT_NE(nullptr, province.GetWinterModifier());
    const std::string sWinter = province.GetWinterModifier()->GetSourceText(49).Trim().ToStdString();
    ASSERT_FALSE(sWinter.empty());
    const std::string sWhole = province.GetModifiers().GetSourceText(49).ToStdString();
    ASSERT_NE(std::string::npos, sWhole.find(sWinter));
    EXPECT_EQ(sAutumn, Answer("unitattrition", pArmy));
    // The province keeps its winter.
    EXPECT_EQ(sWhole, province.GetModifiers().GetSourceText(49).ToStdString());
}

TEST_F(PanelTooltipTest, MoraleIsMeasuredAgainstLandMoraleForAnArmyAndNavalForANavy)
{
    GiveMorale("AAA", "land_morale = 4.1 naval_morale = 3");
    CArmy* pArmy = RaiseUnit<CArmy>("AAA", 1, {1000, 1000});
    for (CSubUnit* pRegiment : pArmy->GetSubUnits())
        pRegiment->SetMorale(CFixedPoint::FromRaw(2750));
    CNavy* pNavy = RaiseUnit<CNavy>("AAA", 1, {1000, 1000});
    pNavy->GetSubUnit(0)->SetMorale(CFixedPoint(1));
    pNavy->GetSubUnit(1)->SetMorale(CFixedPoint(2));
    EXPECT_EQ("2.75/4.10", Answer("unit_morale", pArmy));
    EXPECT_EQ("1.50/3.00", Answer("unit_morale", pNavy));
}
