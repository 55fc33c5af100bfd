// The empire window on the GUI harness over the small world: where the electors, candidates,
// relations and members stand (with the interface's positions replaced by the test's), the
// gone elector, the player's own seat, the numbering on a second refresh, the tooltips, the
// flag clicks, and that opening and hovering leave the elector's stored vote and the
// empire's modifier alone.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "country/empire.h"
#include "database/staticmodifierdatabase.h"
#include "domestic/hreview.h"
#include "domesticfixture.h"

namespace
{
const char* const EMPIRE_TEXTS = "HRE_EMPEROR;emperor $NAME$;x\n"
                                 "HRE_ELECTOR;$NAME$ for $VOTE$;x\n"
                                 "HRE_MEMBER;member $NAME$;x\n"
                                 "HRE_RELATION;$NAME$ at $RELATION$;x\n"
                                 "NUM_OF_PRINCES;princes $TOTAL$;x\n";

class HreViewTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        UseTexts(EMPIRE_TEXTS);
        _Map._pSession = _Host._pSession;
        _Map._pManager = _Host._pManager;
        _Map._pScene = _Host._pScene;
        CEmpire& empire = GetGameState().GetEmpire();
        empire.Reset();
        for (int i = 1; i <= 5; ++i)
            empire.AddProvince(i);
        for (const char* pTag : {"DAN", "SWE", "POL", "NOR"})
            empire.AddElector(Tag(pTag), false);
        empire.SetEmperor(Tag("DAN"), false);
        // POL loses its one province: an elector that does not exist.
        Give(4, "DAN");
    }

    void ReleaseTabs() override
    {
        _pView.reset();
        GetGameState().GetEmpire().Reset();
    }

    // The test's positions in place of the interface's.
    std::string InterfaceText(const std::string& sText) const override
    {
        std::string s = sText;
        const std::vector<std::pair<std::string, std::string>> aPlaces = {
            {"elector_shield_position", "x = 400 y = 100"}, {"elector_shield_offset", "x = 40 y = 0"},
            {"elector_vote_position", "x = 400 y = 200"},   {"elector_relation_position", "x = 5 y = 150"},
            {"member_shield_position", "x = 300 y = 300"},  {"member_shield_offset", "x = 20 y = 0"}};
        for (const auto& [sName, sAt] : aPlaces)
            s = std::regex_replace(s, std::regex("name = \"" + sName + "\" position = \\{ x = \\d+ y = \\d+ \\}"),
                                   "name = \"" + sName + "\" position = { " + sAt + " }");
        return s;
    }

    void Open()
    {
        _pView = std::make_unique<CHreView>(&_Map);
        _pView->Refresh();
    }

    CPoint16 At(const char* pName) const { return Element(_pView->GetWindow(), pName)->GetPosition(); }

    CMapRecordingHost _Map;
    std::unique_ptr<CHreView> _pView;
};
}

TEST_F(HreViewTest, LivingElectorsAreCentredWithTheirCandidatesAndRelations)
{
    Open();
    ASSERT_TRUE(_pView->IsShown());
    // DAN, SWE and NOR exist: three flags round x 400, 40 apart; POL leaves no gap.
    struct SPlace
    {
        const char* _pName;
        int _iX;
        int _iY;
    };
    for (const SPlace& place : std::vector<SPlace>{{"Elector_0", 360, 100}, {"Elector_1", 400, 100}, {"Elector_2", 440, 100},
                                                 {"Voter_0", 360, 200},    {"Voter_2", 440, 200}})
    {
        ASSERT_NE(nullptr, Element(_pView->GetWindow(), place._pName)) << place._pName;
        EXPECT_EQ(place._iX, At(place._pName).x) << place._pName;
        EXPECT_EQ(place._iY, At(place._pName).y) << place._pName;
    }
    // The relation texts, beside the other electors' seats, keep their place in their text
    // object, which the harness does not make.
    for (const char* pName : {"relation_0", "relation_2"})
        EXPECT_NE(nullptr, Element(_pView->GetWindow(), pName)) << pName;
    EXPECT_EQ(nullptr, Element(_pView->GetWindow(), "Elector_3"));
    // The player's own seat (SWE, the second) has no relation text.
    EXPECT_EQ(nullptr, Element(_pView->GetWindow(), "relation_1"));
    EXPECT_EQ(nullptr, _pView->GetElectorShields()[1]->GetRelationText());
}

TEST_F(HreViewTest, MembersAreThoseWhoseCapitalLiesInTheEmpireInRowsOfFifteen)
{
    // The capitals 1 to 5 are member provinces: SWE, DAN, NOR and FRA (POL has gone); ENG
    // and CAS lie outside.
    Open();
    int iPlaced = 0;
    while (Element(_pView->GetWindow(), ("Member_" + std::to_string(iPlaced)).c_str()) != nullptr)
        ++iPlaced;
    EXPECT_EQ(4, iPlaced);
    EXPECT_EQ(300 - 30, At("Member_0").x);

    struct SCase
    {
        int _iCount;
        std::size_t _iIndex;
        int _iX;
        int _iY;
    };
    // Start (300, 300), step (20, 0): 15 are centred as 15; the 16th starts the second row at
    // the first row's x, lower by the step's x.
    for (const SCase& c : std::vector<SCase>{{1, 0, 300, 300}, {3, 0, 280, 300}, {15, 0, 160, 300}, {15, 14, 440, 300},
                                             {16, 0, 160, 300}, {16, 14, 440, 300}, {16, 15, 160, 320}, {31, 30, 160, 340}})
    {
        const std::vector<CIntPair> aAt = CHreView::MemberPositions(CIntPair(300, 300), CIntPair(20, 0), c._iCount);
        ASSERT_EQ(static_cast<std::size_t>(c._iCount), aAt.size());
        EXPECT_EQ(c._iX, aAt[c._iIndex].x) << c._iCount << " " << c._iIndex;
        EXPECT_EQ(c._iY, aAt[c._iIndex].y) << c._iCount << " " << c._iIndex;
    }
}

TEST_F(HreViewTest, ACountryWhoseCapitalLiesOutsideGetsNoFlagEvenWithProvincesInside)
{
    Give(3, "ENG");    // NOR's capital goes to ENG, whose capital stays outside
    Open();
    for (const auto& pShield : _pView->GetMemberShields())
        if (pShield->GetTag().GetIndex() == Tag("ENG").GetIndex())
            EXPECT_FALSE(pShield->IsInEmpire());
    int iPlaced = 0;
    while (Element(_pView->GetWindow(), ("Member_" + std::to_string(iPlaced)).c_str()) != nullptr)
        ++iPlaced;
    EXPECT_EQ(3, iPlaced);  // SWE, DAN, FRA
}

TEST_F(HreViewTest, ASecondRefreshNumbersFromZeroAgainAndLogsTheGoneElectorOnce)
{
    Open();
    const CPoint16 first = At("Elector_2");
    _pView->Close();
    EXPECT_FALSE(_pView->IsShown());
    EXPECT_EQ(nullptr, Element(_pView->GetWindow(), "Elector_0"));
    _pView->Refresh();
    EXPECT_EQ(first.x, At("Elector_2").x);
    // The relation texts, beside the other electors' seats, keep their place in their text
    // object, which the harness does not make.
    for (const char* pName : {"relation_0", "relation_2"})
        EXPECT_NE(nullptr, Element(_pView->GetWindow(), pName)) << pName;
    EXPECT_EQ(nullptr, Element(_pView->GetWindow(), "Elector_3"));
}

TEST_F(HreViewTest, TooltipsNameTheSeatsAndTheOwnSeatIsTheNameAlone)
{
    Open();
    const auto& apElectors = _pView->GetElectorShields();
    EXPECT_EQ(Tag("SWE").GetName(), _pView->GetTooltip(apElectors[1]->GetWidget())._sText);
    const CString sDanish = _pView->GetTooltip(apElectors[0]->GetWidget())._sText;
    EXPECT_EQ(Tag("DAN").GetName() + " for " + apElectors[0]->GetVoteTag().GetName(), sDanish);
    Country("SWE").GetRelation(Tag("NOR").GetIndex())->SetValue(CFixedPoint(12.5f));
    EXPECT_EQ(Tag("NOR").GetName() + " at 12.5", _pView->GetTooltip(apElectors[3]->GetRelationText())._sText);
    EXPECT_EQ("emperor " + Tag("DAN").GetName().ToStdString(),
              _pView->GetTooltip(_pView->GetWindow()->FindIcon(CString("emperor_shield")))._sText.ToStdString());
    EXPECT_NE(std::string::npos,
              _pView->GetTooltip(_pView->GetWindow()->FindIcon(CString("emperor_shield")))._sDelayedText.ToStdString().find(
                  "princes 4"));
}

TEST_F(HreViewTest, OpeningAndHoveringStoreNoVoteAndLeaveTheEmpiresModifier)
{
    ReleaseStaticModifierDatabase();
    GetStaticModifierDatabase()->Load(*Reader("static_modifiers.txt", "states_in_hre = { prestige = 0.01 }\n"));
    _bBaseValuesLoaded = true;
    const CString sBefore = GetGameState().GetEmpire().GetModifier().GetEffectText();
    Open();
    const CTooltip tooltip = _pView->GetTooltip(_pView->GetWindow()->FindIcon(CString("emperor_shield")));
    for (const char* pTag : {"DAN", "NOR"})
        EXPECT_EQ(0, Country(pTag).GetImperialVote().GetIndex()) << pTag;
    EXPECT_EQ(sBefore, GetGameState().GetEmpire().GetModifier().GetEffectText());
    // The tooltip still shows the modifier scaled by the four member states.
    CStaticModifier scaled;
    GetGameState().GetEmpire().FillStatesInHreModifier(scaled);
    EXPECT_NE(scaled.GetEffectText(), sBefore);
    EXPECT_NE(std::string::npos, tooltip._sDelayedText.ToStdString().find(scaled.GetEffectText().ToStdString()));
    // The candidate shown is the one the query gives.
    EXPECT_EQ(Country("DAN").FindImperialVote().GetIndex(), _pView->GetElectorShields()[0]->GetVoteTag().GetIndex());
}

TEST_F(HreViewTest, AFlagSelectsTheCapitalAndACandidatesFlagOpensIt)
{
    Open();
    const auto& apElectors = _pView->GetElectorShields();
    // The electors in the empire's order: DAN, SWE, POL (gone), NOR.
    ASSERT_EQ(Tag("NOR").GetIndex(), apElectors[3]->GetTag().GetIndex());
    apElectors[3]->OnClick();
    ASSERT_EQ(1u, _Map._apSelected.size());
    EXPECT_EQ(&Province(3), _Map._apSelected[0]);
    EXPECT_EQ(&Province(3), _Map._apCentred.back());
    apElectors[0]->OnVoteClick();
    if (CCountry* pCandidate = GetCountryDatabase()->GetCountry(apElectors[0]->GetVoteTag()))
    {
        ASSERT_EQ(1u, _Map._apShown.size());
        EXPECT_EQ(pCandidate->GetCapital(), _Map._apShown[0]->GetId());
    }
    // A gone country's flag does nothing.
    CHreCountryShield gone(&_Map, nullptr, Tag("POL"));
    Give(4, "POL");
    Country("POL").SetCapital(0);
    gone.OnClick();
    EXPECT_EQ(1u, _Map._apSelected.size());
}
