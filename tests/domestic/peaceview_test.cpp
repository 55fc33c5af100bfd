// The peace window on the GUI harness over the small world, in a war of SWE (the player,
// attacking) against DAN: the estimate's bands, the cash buttons, the stages' check boxes, the
// terms sent by white peace, annex and send, the section rows with their costs and ticks, the
// reset, and the map's colours and frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "command/diplomaticactioncommand.h"
#include "dialogs/dialogtexts.h"
#include "diplomacy/requestpeaceaction.h"
#include "domestic/peaceview.h"
#include "domesticfixture.h"
#include "gui/checkbox.h"
#include "map/continent.h"
#include "map/provincetemplate.h"
#include "military/war.h"
#include "render/color.h"

namespace
{
// Drives a CPeaceView through its public handlers on the GUI harness and checks the offer it
// builds, the widgets it shows and the command it posts. The fixture starts a war of SWE against
// DAN and builds the view on a host that forwards close requests back to it. A test then opens the
// view against a tag, picks a stage with OnDemand or OnOffer, and reads the offer, boxes, rows or
// map data back, after an Update where the refresh matters. Sent terms are read from the posted
// command and not from the view, which is closed by then.
class CClosingHost : public CDomesticTestHost
{
public:
    // Counts the request before passing it on, so a send can be checked both by the counter and by
    // the hidden window. The null check covers the time before SetUp has built the view.
    void ClosePeaceWindow() override
    {
        ++_iClosed;
        if (_pView != nullptr)
            _pView->Close();
    }

    // Not owned: the fixture's unique_ptr holds the view.
    CPeaceView* _pView = nullptr;
    int _iClosed = 0;
};

class PeaceViewTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        // This host stands beside the base fixture's _Host and borrows its session, manager and
        // scene. They are filled in before the view is constructed with this host's address.
        _Peace._pSession = _Host._pSession;
        _Peace._pManager = _Host._pManager;
        _Peace._pScene = _Host._pScene;
        // DAN's second city (8) is held by SWE, its third (9) by DAN itself, with a SWE core.
        GiveCity(8, "DAN", 4);
        GiveCity(9, "DAN", 4);
        // DAN stays the owner while SWE controls the province. That split is what makes 8 cost
        // half as much as 9 in the row test.
        Province(8).SetController(Tag("SWE"), GetGameState().GetDate(), false);
        Province(9).AddCore(Tag("SWE"), false);
        _pWar = StartWar("The war", {"SWE"}, {"DAN"});
        _pView = std::make_unique<CPeaceView>(&_Peace);
        // The host and the view point at each other, so this link can only be set once the view
        // exists.
        _Peace._pView = _pView.get();
        // Closes the view directly and not through the host, so _iClosed is still 0 when a test
        // starts and one send brings it to exactly 1.
        _pView->Close();
    }

    // The order matters: the view goes first, then the provinces let go of their templates and
    // continents, and only then are the templates freed. The provinces hold plain pointers, and
    // the continents are locals of the map test, already gone when the fixture is torn down.
    void ReleaseTabs() override
    {
        _pView.reset();
        for (int i = 0; i < static_cast<int>(GetProvinceList().size()); ++i)
        {
            Province(i).SetTemplate(nullptr);
            Province(i).SetContinent(nullptr);
        }
        _apTemplates.clear();
    }

    // Leaves the view in the stage before any terms; a test that needs rows or terms goes on with
    // OnDemand or OnOffer.
    void OpenWith(const char* pTag)
    {
        _pView->Open(Tag(pTag));
        _pView->ShowPrePeace();
    }

    CCheckBox* Box(const char* pName) const { return _pView->GetWindow()->FindCheckBox(CString(pName)); }
    CEngineButton* Button(const char* pName) const { return _pView->GetWindow()->FindButton(CString(pName)); }
    // Reads the list as it stands now. Call it again after a section switch or a reset instead of
    // keeping the earlier pointers.
    std::vector<CListEntry*> Rows() const
    {
        std::vector<CListEntry*> ap;
        auto* pList = dynamic_cast<CListBox*>(_pView->GetWindow()->FindListBox(CString("peace_list")));
        for (CListEntry* pRow : pList->GetRows())
            ap.push_back(pRow);
        return ap;
    }

    // The terms of the one proposal posted.
    CPeaceOffer SentTerms()
    {
        // Exactly one command may be waiting, so a test that sends twice has to empty the queue in
        // between.
        EXPECT_EQ(1u, PostedCommands().size());
        const auto* pCommand = dynamic_cast<const CDiplomaticActionCommand*>(PostedCommands().back());
        // Casting the address gives null for another kind of action, where casting the reference
        // would throw.
        const auto* pAction = pCommand != nullptr ? dynamic_cast<const CRequestPeaceAction*>(&pCommand->GetAction()) : nullptr;
        EXPECT_NE(nullptr, pAction);
        // EXPECT_NE does not leave the function, and ASSERT_NE cannot be used in one that returns
        // a value, so the null case ends here with empty terms.
        if (pAction == nullptr)
            return CPeaceOffer();
        EXPECT_EQ(Tag("SWE").GetIndex(), pAction->GetActor().GetIndex());
        EXPECT_EQ(Tag("DAN").GetIndex(), pAction->GetRecipient().GetIndex());
        return pAction->GetTerms();
    }

    // A land template of the box for the province, on the continent.
    void Shape(int iProvince, int iX, int iY, int iWidth, int iHeight, const CContinent* pContinent)
    {
        // The fixture owns the template and the province gets a bare pointer. Holding it by
        // unique_ptr keeps its address valid when the vector grows.
        _apTemplates.push_back(std::make_unique<CProvinceTemplate>(iProvince, 0u, 1000));
        // The box is a corner and a size, not two corners: 150, 90, 30, 20 covers x 150 to 180 and
        // y 90 to 110.
        _apTemplates.back()->SetBoundingBox(CIntPair(iX, iY), CIntPair(iWidth, iHeight));
        Province(iProvince).SetTemplate(_apTemplates.back().get());
        Province(iProvince).SetContinent(pContinent);
    }

    // Declared before _pView, so the view, which was given this host's address, is destroyed
    // first.
    CClosingHost _Peace;
    CWar* _pWar = nullptr;
    std::unique_ptr<CPeaceView> _pView;
    std::vector<std::unique_ptr<CProvinceTemplate>> _apTemplates;
};

// Packs an opaque colour through CColor, so the expectations can be written as channel values.
std::uint32_t Colour(float fRed, float fGreen, float fBlue) { return CColor(fRed, fGreen, fBlue, 1.0f).ToARGB(); }
}

TEST_F(PeaceViewTest, TheEstimateFollowsTheWarScoreBands)
{
    struct SCase
    {
        int _iScore;
        bool _bMayAnnex;
        const char* _pKey;
    };
    // The cases sit on both sides of the band edges: 70 and 69, 10 and 9, -5 and -6, -25 and -26,
    // -60 and -61, -99 and -100. The top text needs both a score of 100 and the right to annex:
    // 100 without it and 99 with it both give the 70 text.
    for (const SCase& c : std::vector<SCase>{{100, true, "PO_PD_100"},  {100, false, "PO_PD_70"},   {70, false, "PO_PD_70"},
                                             {69, false, "PO_PD_40"},   {10, false, "PO_PD_10"},    {9, false, "PO_PD_NEG_5"},
                                             {-5, false, "PO_PD_NEG_5"}, {-6, false, "PO_PD_NEG_25"}, {-25, true, "PO_PD_NEG_25"},
                                             {-26, false, "PO_PD_NEG_60"}, {-60, false, "PO_PD_NEG_60"},
                                             {-61, false, "PO_PD_NEG_99"}, {-99, false, "PO_PD_NEG_99"},
                                             {-100, false, "PO_PD_NEG_100"}, {99, true, "PO_PD_70"}})
        EXPECT_STREQ(c._pKey, CPeaceView::EstimateKey(c._iScore, c._bMayAnnex)) << c._iScore << " " << c._bMayAnnex;
}

TEST_F(PeaceViewTest, ThePrePeaceStageShowsTheScoreAndOnlyAWarGivesIt)
{
    OpenWith("DAN");
    EXPECT_TRUE(_pView->IsShown());
    EXPECT_TRUE(_pView->GetPrePeaceWindow()->IsShown());
    // The expected score is worked out from the war itself, seen from SWE, so the test does not
    // depend on how the fixture's occupation is scored.
    const int iScore = _pWar->CalcWarScore(Tag("SWE"), Tag("DAN"));
    EXPECT_EQ(std::to_string(iScore) + "%",
              _pView->GetPrePeaceWindow()->FindInstantTextBox(CString("warscore"))->GetText().ToStdString());
    // Without a war the texts stay and the frame's refresh changes nothing.
    _pView->Open(Tag("NOR"));
    _pView->ShowPrePeace();
    // With no war against NOR, neither the cash click nor the refresh may fail or write a new
    // score.
    _pView->OnIncreaseCash();
    _pView->Update();
    EXPECT_EQ(std::to_string(iScore) + "%",
              _pView->GetPrePeaceWindow()->FindInstantTextBox(CString("warscore"))->GetText().ToStdString());
}

TEST_F(PeaceViewTest, TheCashButtonStopsPastThePayersTreasuryAndTheCashNeverFallsBelowZero)
{
    // Adds the difference, so the treasury is exactly 100 whatever the fixture gave it. DAN is the
    // payer because the stage is a demand.
    Country("DAN").AddToTreasury(CFixedPoint(100) - Country("DAN").GetTreasury());
    OpenWith("DAN");
    _pView->OnDemand();
    struct SStep
    {
        int _iCash;
        bool _bEnabled;
    };
    std::vector<SStep> aSeen;
    for (int i = 0; i < 6; ++i)
    {
        _pView->Update();
        // Recorded after the refresh and before the click, so entry i shows the button's state at
        // a cash of 25 times i.
        aSeen.push_back({_pView->GetOffer().GetTreasury(), Enabled(Button("inccash"))});
        _pView->OnIncreaseCash();
    }
    // With 100 in the treasury the button is still on at 125, one step past it. The sixth click
    // then leads to 150, where it is off.
    const std::vector<std::pair<int, bool>> aExpected = {{0, true}, {25, true}, {50, true}, {75, true}, {100, true}, {125, true}};
    for (std::size_t i = 0; i < aExpected.size(); ++i)
        EXPECT_EQ(aExpected[i], std::make_pair(aSeen[i]._iCash, aSeen[i]._bEnabled)) << i;
    _pView->Update();
    EXPECT_EQ(150, _pView->GetOffer().GetTreasury());
    EXPECT_FALSE(Enabled(Button("inccash")));
    // Six clicks bring 150 down to 0; the other two must leave it there.
    for (int i = 0; i < 8; ++i)
        _pView->OnDecreaseCash();
    EXPECT_EQ(0, _pView->GetOffer().GetTreasury());
    EXPECT_TRUE(Enabled(Button("deccash")));
}

TEST_F(PeaceViewTest, TheStagesSetTheForcedTermsBoxes)
{
    OpenWith("DAN");
    _pView->OnDemand();
    // The same religion, a war over no succession.
    EXPECT_EQ(CCheckBox::_STATE_UNCHECKED_, Box("force_vassal_checkbox")->GetState());
    EXPECT_EQ(CCheckBox::_STATE_DISABLED_, Box("force_religion_checkbox")->GetState());
    EXPECT_EQ(CCheckBox::_STATE_DISABLED_, Box("force_union_checkbox")->GetState());
    // The disabled box keeps its caption.
    const CString sUnion = _pView->GetWindow()->FindInstantTextBox(CString("force_union_label"))->GetText();
    EXPECT_FALSE(sUnion.IsEmpty());
    EXPECT_EQ(dialogtexts::Localised("PEACE_FORCE_UNION_NONE"), sUnion);
    Box("force_vassal_checkbox")->Check();
    // The refresh comes between the tick and the check of the offer, which must by then hold the
    // vassal term.
    _pView->Update();
    EXPECT_TRUE(_pView->GetOffer().GetVassal());
    EXPECT_TRUE(_pView->GetOffer().IsDemand());

    // The vassal box is still ticked from the demand, so this also checks that changing the stage
    // drops the term and does not carry it into an offer.
    _pView->OnOffer();
    for (const char* pName : {"force_vassal_checkbox", "force_religion_checkbox", "force_union_checkbox"})
        EXPECT_EQ(CCheckBox::_STATE_DISABLED_, Box(pName)->GetState()) << pName;
    _pView->Update();
    EXPECT_FALSE(_pView->GetOffer().GetVassal());
    EXPECT_FALSE(_pView->GetOffer().IsDemand());
}

TEST_F(PeaceViewTest, WhitePeaceSendsNoTermAndAnnexSendsADemandToAnnex)
{
    OpenWith("DAN");
    _pView->OnWhitePeace();
    const CPeaceOffer white = SentTerms();
    EXPECT_TRUE(white.IsWhitePeace());
    EXPECT_FALSE(white.IsDemand());
    EXPECT_FALSE(_pView->IsShown());
    EXPECT_EQ(1, _Peace._iClosed);

    // SentTerms accepts a single posted command, so the white peace has to be removed before the
    // annexation is sent.
    Posted().DeleteAll();
    OpenWith("DAN");
    _pView->OnAnnex();
    const CPeaceOffer annex = SentTerms();
    EXPECT_TRUE(annex.IsDemand());
    EXPECT_TRUE(annex.IsAnnex());
    // The annex flag stands alone; the provinces are not listed as well.
    EXPECT_TRUE(annex.GetProvinces().empty());
}

TEST_F(PeaceViewTest, ProvinceRowsCostTwiceTheWarValueAndTwiceAgainWhileTheOwnerHoldsIt)
{
    OpenWith("DAN");
    _pView->OnDemand();
    const std::vector<CListEntry*> apRows = Rows();
    // 8 is held by SWE, 9 by its owner with a SWE core; the capital (2) is never asked.
    ASSERT_EQ(2u, apRows.size());
    // Compared in list order, 8 before 9, so a different sorting of the rows would break this test
    // too.
    std::vector<std::string> asScores;
    for (CListEntry* pRow : apRows)
        asScores.push_back(pRow->GetWindow()->FindInstantTextBox(CString("score"))->GetText().ToStdString());
    // War value 5 (base tax 4 + 1): occupied 10%, unoccupied 20%.
    EXPECT_EQ((std::vector<std::string>{"10%", "20%"}), asScores);
    struct SCore
    {
        int _iBaseTax;
        const char* _pScore;
    };
    for (const SCore& c : std::vector<SCore>{{0, "0%"}, {6, "3%"}})
    {
        // The same province is given again with another base tax, and the entry is built
        // afterwards so that it shows the new value. A core is much cheaper than land: 3% at base
        // tax 6, against 10% for the occupied province of base tax 4.
        GiveCity(10, "NOR", c._iBaseTax);
        CRenounceCoreEntry core(&_Peace, &Province(10), _pView.get());
        EXPECT_EQ(c._pScore, core.GetWindow()->FindInstantTextBox(CString("score"))->GetText().ToStdString()) << c._iBaseTax;
    }
}

TEST_F(PeaceViewTest, ATickedProvinceIsSentTurnsGreenOnTheMapAndIsTickedAgainAfterASectionSwitch)
{
    OpenWith("DAN");
    _pView->OnDemand();
    EXPECT_TRUE(_pView->IsMapReady());
    // Colours are indexed by province number: 8 is the opponent's and red, 1 the player's and dark
    // green, 3 belongs to neither side and is grey, and 0 has no colour.
    EXPECT_EQ(Colour(0.8f, 0.0f, 0.0f), _pView->GetColours()[8]);
    EXPECT_EQ(Colour(0.0f, 0.7f, 0.0f), _pView->GetColours()[1]);
    EXPECT_EQ(Colour(0.7f, 0.7f, 0.7f), _pView->GetColours()[3]);
    EXPECT_EQ(0u, _pView->GetColours()[0]);
    auto* pRow = dynamic_cast<CSecedeProvinceEntry*>(Rows().front());
    ASSERT_NE(nullptr, pRow);
    EXPECT_EQ(&Province(8), pRow->GetProvince());
    // Acts as a click that also runs the box's handler; the offer and the map must follow at once,
    // without an Update.
    pRow->GetCheckBox()->CheckAndNotify();
    EXPECT_TRUE(_pView->GetOffer().HasProvince(8));
    EXPECT_EQ(Colour(0.0f, 1.0f, 0.0f), _pView->GetColours()[8]);

    _pView->OnSectionButton(Button("give_up_cores"));
    // The button of the open section is the disabled one, so the two buttons trade states with
    // each switch.
    EXPECT_FALSE(Enabled(Button("give_up_cores")));
    EXPECT_TRUE(Enabled(Button("secede_provinces")));
    _pView->OnSectionButton(Button("secede_provinces"));
    // The ticks after the switch must come from the offer: 8 is in it, 9 is not.
    EXPECT_TRUE(dynamic_cast<CPeaceOfferEntry*>(Rows().front())->GetCheckBox()->IsChecked());
    EXPECT_FALSE(dynamic_cast<CPeaceOfferEntry*>(Rows().back())->GetCheckBox()->IsChecked());

    // Unticked, it turns red again; ticked again and sent.
    dynamic_cast<CPeaceOfferEntry*>(Rows().front())->GetCheckBox()->Uncheck();
    EXPECT_EQ(Colour(0.8f, 0.0f, 0.0f), _pView->GetColours()[8]);
    dynamic_cast<CPeaceOfferEntry*>(Rows().front())->GetCheckBox()->CheckAndNotify();
    _pView->OnIncreaseCash();
    _pView->OnSend();
    const CPeaceOffer sent = SentTerms();
    EXPECT_TRUE(sent.IsDemand());
    // Ticked, unticked and ticked again, 8 must appear once and not twice.
    EXPECT_EQ(std::vector<int>{8}, sent.GetProvinces());
    EXPECT_EQ(25, sent.GetTreasury());
}

TEST_F(PeaceViewTest, ResetEmptiesTheTermsInTheSameStage)
{
    OpenWith("DAN");
    _pView->OnDemand();
    dynamic_cast<CPeaceOfferEntry*>(Rows().front())->GetCheckBox()->CheckAndNotify();
    _pView->OnIncreaseCash();
    _pView->OnReset();
    // Only the terms are emptied; the offer is still a demand, so the player stays in the same
    // stage.
    EXPECT_TRUE(_pView->GetOffer().IsDemand());
    EXPECT_TRUE(_pView->GetOffer().GetProvinces().empty());
    EXPECT_EQ(0, _pView->GetOffer().GetTreasury());
    for (CListEntry* pRow : Rows())
        EXPECT_FALSE(dynamic_cast<CPeaceOfferEntry*>(pRow)->GetCheckBox()->IsChecked());
}

TEST_F(PeaceViewTest, TheMapFramesHomeLandAndLeavesOverseasColoniesOut)
{
    const CContinent europe(CString("europe"));
    const CContinent america(CString("america"));
    Shape(1, 100, 100, 20, 20, &europe);   // SWE's capital
    Shape(2, 150, 90, 30, 20, &europe);    // DAN's capital
    // This box gives the frame its largest y, 130 + 10 = 140, while DAN's capital gives the right
    // edge, 150 + 30 = 180.
    Shape(8, 140, 130, 10, 10, &europe);
    Shape(9, 900, 900, 40, 40, &america);  // overseas: coloured, not framed
    OpenWith("DAN");
    _pView->OnDemand();
    EXPECT_EQ(Colour(0.8f, 0.0f, 0.0f), _pView->GetColours()[9]);
    // x 100 to 180, y 90 to 140; the reference y is the frame's top row, though below the
    // view's height.
    EXPECT_EQ((std::vector<std::int32_t>{100, 140, 80, 50}), _pView->GetFrame());

    // No home land of either side: SWE's capital (3, NOR's now) lies elsewhere than its land,
    // DAN has none; the player's capital alone is framed.
    Shape(3, 60, 60, 10, 10, &europe);
    // Province 1 no longer shares a continent with SWE's capital, so it stops counting as home
    // land.
    Province(1).SetContinent(&america);
    Country("SWE").SetCapital(3);
    Country("DAN").SetCapital(0);
    // The capitals were changed behind the view's back, so the map is worked out again by hand.
    // Province 3 gives x 60, top row 60 + 10 = 70 and a size of 10 by 10.
    _pView->UpdateMap();
    EXPECT_EQ((std::vector<std::int32_t>{60, 70, 10, 10}), _pView->GetFrame());
}
