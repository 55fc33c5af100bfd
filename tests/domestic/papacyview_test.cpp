// The papacy window on the GUI harness over the small world: the centred entries (the
// interface's positions replaced by the test's), the entry texts, the bribe buttons' states
// and tooltips, the bribe posted, a curia that shrank since the window was built, and the
// flag clicks.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "command/bribecardinalcommand.h"
#include "country/cardinal.h"
#include "country/papacy.h"
#include "domestic/papacyview.h"
#include "domesticfixture.h"
#include "gui/textbox.h"

namespace
{
const char* const PAPACY_TEXTS = "BRIBE_CARDINAL;bribe $CASH$;x\n"
                                 "CANT_AFFORD_BRIBE;poor $CASH$;x\n"
                                 "CARDINAL_ALREADY_OURS;ours;x\n"
                                 "CURR_CURIA_CONTROLLER;curia $WHO$;x\n"
                                 "NOBODY;nobody;x\n";

// The fixture gives the window a recording host, `_Map`, in place of `_Host`, so that tests can
// see which provinces a click selects and centres.
class PapacyViewTest : public CDomesticTabTest
{
protected:
    void SetUp() override
    {
        CDomesticTabTest::SetUp();
        UseTexts(PAPACY_TEXTS);
        // The recording host borrows the session, the manager and the scene of `_Host`, so both
        // work on the same game and the same GUI.
        _Map._pSession = _Host._pSession;
        _Map._pManager = _Host._pManager;
        _Map._pScene = _Host._pScene;
        // The curia's religion: the price is not cut to a 25th.
        LoadReligions("christian = { catholic = { papacy = yes } }\n");
        // This has to come after the religions are loaded, since the lookup needs `catholic` to be
        // there.
        for (CCountry* pCountry : _apCountries)
            pCountry->SetReligion(GetReligionDatabase()->Find(CString("catholic")), false);
        // The curia is part of the game state and not of the fixture, so it is emptied before each
        // test and again in `ReleaseTabs`.
        GetGameState().GetPapacy().Clear();
    }

    void ReleaseTabs() override
    {
        // The window goes before the curia is cleared, so it never outlives the cardinals it
        // shows.
        _pView.reset();
        GetGameState().GetPapacy().Clear();
    }

    std::string InterfaceText(const std::string& sText) const override
    {
        // The patterns match one exact spacing. If the interface text is laid out differently,
        // `regex_replace` returns it unchanged without any error, and it is the position tests
        // that then fail.
        std::string s = std::regex_replace(sText, std::regex("name = \"cardinal_shield_position\" position = \\{ x = \\d+ y = \\d+ \\}"),
                                           "name = \"cardinal_shield_position\" position = { x = 500 y = 150 }");
        return std::regex_replace(s, std::regex("name = \"cardinal_shield_offset\" position = \\{ x = \\d+ y = \\d+ \\}"),
                                  "name = \"cardinal_shield_offset\" position = { x = 75 y = 0 }");
    }

    // A cardinal seated in the province, held by the countries in turn (each change after the
    // first counts); the papacy owns him.
    static CCardinal& AddCardinal(const char* pName, int iProvince, std::initializer_list<const char*> aControllers)
    {
        auto* pCardinal = new CCardinal;
        pCardinal->AssignNewId();
        pCardinal->SetName(CString(pName));
        pCardinal->SetLocation(iProvince);
        for (const char* pTag : aControllers)
            pCardinal->SetController(Tag(pTag));
        // The list is offered as const, and the cast is what lets the test seat a cardinal. Adding
        // at the tail keeps the order of the calls, so the first cardinal added is entry 0 and has
        // bribe button 0.
        const_cast<CList<CCardinal*>&>(GetGameState().GetPapacy().GetCardinals()).AddTail(pCardinal);
        return *pCardinal;
    }

    void Open()
    {
        // A second call builds the new window before the old one is destroyed. Buttons and entries
        // taken from the old window must not be used afterwards.
        _pView = std::make_unique<CPapacyView>(&_Map);
        _pView->Open();
        _pView->Update();
    }

    CWindow* Entry(int i) const
    {
        // Past the last entry the lookup gives null and the cast passes it on; the tests use this
        // to check where the entries end.
        return dynamic_cast<CWindow*>(Element(_pView->GetWindow(), ("Cardinal_" + std::to_string(i)).c_str()));
    }
    static std::string BoxText(CWindow* pEntry, const char* pName)
    {
        return pEntry->FindTextBox(CString(pName))->GetText().ToStdString();
    }

    CMapRecordingHost _Map;
    std::unique_ptr<CPapacyView> _pView;
};
}

TEST_F(PapacyViewTest, EntriesAreCentredOnThePositionWithTheFirstXTruncated)
{
    for (const char* pName : {"A", "B", "C", "D"})
        AddCardinal(pName, 2, {"DAN"});
    Open();
    // Four entries 75 apart span 225, and half of that is 112.5. The first stands at 500 - 112.5 =
    // 387.5, cut to 387, and the others follow in whole steps.
    const std::vector<int> aiX = {387, 462, 537, 612};
    for (int i = 0; i < 4; ++i)
    {
        ASSERT_NE(nullptr, Entry(i)) << i;
        EXPECT_EQ(aiX[static_cast<std::size_t>(i)], Entry(i)->GetPosition().x) << i;
        EXPECT_EQ(150, Entry(i)->GetPosition().y) << i;
    }
    EXPECT_EQ(nullptr, Entry(4));
    struct SCase
    {
        std::int32_t _iX;
        int _iCount;
        std::int32_t _iStep;
        std::int32_t _iFirst;
    };
    // The cut applies to the finished position, not to half the span: two entries give 500 - 37.5
    // = 462.5 and so 462, while halving 75 as an integer would give 463. A single entry stands on
    // the position itself.
    for (const SCase& c : std::vector<SCase>{{500, 5, 100, 300}, {500, 4, 75, 387}, {500, 1, 75, 500}, {500, 2, 75, 462}})
        EXPECT_EQ(c._iFirst, CPapacyView::FirstEntryX(c._iX, c._iCount, c._iStep)) << c._iCount << " " << c._iStep;
}

TEST_F(PapacyViewTest, WithoutCardinalsOnlyTheControllerAndTheLabelAreShown)
{
    GetGameState().GetPapacy().SetController(Tag("DAN"));
    Open();
    EXPECT_EQ(nullptr, Entry(0));
    EXPECT_TRUE(_pView->GetBribeButtons().empty());
    EXPECT_EQ("curia " + Tag("DAN").GetName().ToStdString(),
              _pView->GetWindow()->FindInstantTextBox(CString("curia_label"))->GetText().ToStdString());
}

// A new game before its first day: no country controls the curia yet.
TEST_F(PapacyViewTest, TheLabelNamesNobodyWhenNoCountryControlsTheCuria)
{
    // `SetUp` has cleared the papacy and no controller is set, so the label falls back to the
    // `NOBODY` text.
    Open();
    EXPECT_EQ("curia nobody", _pView->GetWindow()->FindInstantTextBox(CString("curia_label"))->GetText().ToStdString());
}

TEST_F(PapacyViewTest, AnEntryShowsNameChanceAndThePriceWithOneDecimalAndTheDucatSign)
{
    // Held by SWE, then DAN: one change, 50 + 5 ducats.
    AddCardinal("Orsini", 3, {"SWE", "DAN"});
    Open();
    CWindow* pEntry = Entry(0);
    ASSERT_NE(nullptr, pEntry);
    EXPECT_EQ("Orsini", BoxText(pEntry, "cardinal_name"));
    EXPECT_EQ(Province(3).GetName().ToStdString(), BoxText(pEntry, "cardinal_location"));
    // The sign is the single byte 0xA4, so the comparison is on raw bytes and does not expect a
    // UTF-8 sequence.
    EXPECT_EQ("55.0\xA4", BoxText(pEntry, "cardinal_cost"));
    const CCardinal* pCardinal = GetGameState().GetPapacy().GetCardinals().GetHead()->GetValue();
    // The chance is the player's own, asked for SWE and not for the present controller DAN.
    EXPECT_EQ(std::to_string(pCardinal->GetBribeChance(Tag("SWE"))) + "%", BoxText(pEntry, "cardinal_chance"));
}

TEST_F(PapacyViewTest, TheBribeButtonFollowsWhetherThePlayerMayBribe)
{
    AddCardinal("Ours", 1, {"SWE"});
    // One change of controller makes the price 55, as expected in the tooltips below.
    AddCardinal("Theirs", 2, {"SWE", "DAN"});
    struct SCase
    {
        int _iTreasury;
        std::size_t _iCardinal;
        bool _bEnabled;
        const char* _pTooltip;
    };
    // Holding the cardinal already is tested before the money: with 10 ducats the own cardinal
    // still says "ours" and not "poor".
    for (const SCase& c : std::vector<SCase>{{1000, 0, false, "ours"}, {1000, 1, true, "bribe 55"},
                                             {10, 1, false, "poor 55"}, {10, 0, false, "ours"}})
    {
        // The treasury can only be added to, so the difference is added to reach an exact sum:
        // going from 1000 to 10 adds -990.
        Country("SWE").AddToTreasury(CFixedPoint(c._iTreasury) - Country("SWE").GetTreasury());
        // The window is rebuilt for each case, so the button has to be fetched again after this.
        Open();
        CEngineButton* pButton = _pView->GetBribeButtons().at(c._iCardinal);
        EXPECT_EQ(c._bEnabled, Enabled(pButton)) << c._iTreasury << " " << c._iCardinal;
        EXPECT_EQ(c._pTooltip, _pView->GetTooltip(pButton)._sText.ToStdString()) << c._iTreasury << " " << c._iCardinal;
    }
}

TEST_F(PapacyViewTest, ABribePostsTheCommandAndAButtonPastTheShrunkCuriaPostsNothing)
{
    Country("SWE").AddToTreasury(CFixedPoint(1000));
    AddCardinal("First", 2, {"DAN"});
    CCardinal& second = AddCardinal("Second", 3, {"NOR"});
    Open();
    // The button's place in the list is all that tells which cardinal is meant: index 1 must lead
    // to the second one.
    _pView->OnBribeClicked(_pView->GetBribeButtons()[1]);
    ASSERT_EQ(1u, PostedCommands().size());
    const auto* pBribe = dynamic_cast<const CBribeCardinalCommand*>(PostedCommands().front());
    ASSERT_NE(nullptr, pBribe);
    EXPECT_EQ(&second, pBribe->GetCardinal().Get());

    // The second cardinal leaves the curia while the window stays built.
    auto& cardinals = const_cast<CList<CCardinal*>&>(GetGameState().GetPapacy().GetCardinals());
    // Once he is off the list the papacy no longer owns him, so the test deletes him itself.
    // `second` must not be used after that.
    cardinals.Remove(cardinals.GetTail());
    delete &second;
    CEngineButton* pStale = _pView->GetBribeButtons()[1];
    // The button is disabled by hand first, so the check after `Update()` shows that a button with
    // no cardinal behind it is not enabled again.
    pStale->Disable();
    _pView->Update();
    EXPECT_FALSE(Enabled(pStale));
    _pView->OnBribeClicked(pStale);
    // The count includes the earlier bribe, so 1 means that the stale click added nothing.
    EXPECT_EQ(1u, PostedCommands().size());
    EXPECT_TRUE(_pView->GetTooltip(pStale)._sText.IsEmpty());
}

TEST_F(PapacyViewTest, AShieldSelectsItsCountrysCapital)
{
    GetGameState().GetPapacy().SetController(Tag("NOR"));
    AddCardinal("First", 2, {"DAN"});
    Open();
    // The voter's shield leads to DAN's capital, province 2, and the controller's to NOR's,
    // province 3; using two countries keeps the two paths apart.
    _pView->OnShieldClicked(_pView->GetVoteShields()[0]);
    _pView->OnShieldClicked(_pView->GetWindow()->FindIcon(CString("controller_shield")));
    ASSERT_EQ(2u, _Map._apSelected.size());
    EXPECT_EQ(&Province(2), _Map._apSelected[0]);
    EXPECT_EQ(&Province(3), _Map._apSelected[1]);
    // Each click clears the old selection once before its province is selected, and the last check
    // wants the same provinces centred in the same order.
    EXPECT_EQ(2, _Map._iCleared);
    EXPECT_EQ(_Map._apSelected, _Map._apCentred);
}
