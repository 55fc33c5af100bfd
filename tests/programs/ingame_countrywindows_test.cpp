// The religion tab, the empire, papacy and peace windows in the running game over the bundled
// world: the tab's tolerances posted on leaving reach the country on their tick; the empire
// button opens its window and hovering it leaves the save as it was; the papacy window lists
// the curia and bribes by command; the diplomacy view's peace request opens the peace window
// and a white peace goes out as the proposal.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundledgame.h"
#include "country/cardinal.h"
#include "country/country.h"
#include "country/empire.h"
#include "country/papacy.h"
#include "country/relation.h"
#include "database/countrydatabase.h"
#include "database/religion.h"
#include "domestic/hreview.h"
#include "domestic/papacyview.h"
#include "domestic/peaceview.h"
#include "domestic/religionview.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "gui/fixedwindow.h"
#include "gui/icon.h"
#include "ingame/qevidler.h"
#include "ingametest.h"
#include "military/war.h"
#include "panels/provincepanel.h"
#include "province/province.h"

#ifdef QEV_GAME_DIR
namespace
{
[[maybe_unused]] const bool s_bCountryWindowsGame = CBundledGame::Register(true);

class InGameCountryWindowsTest : public CInGameTest<>
{
protected:
    CCountry& Player() const { return *GetCountryDatabase()->GetCountry(GetGameState().GetPlayerTag()); }

    static std::string SaveText()
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
            writer.WriteTopLevel(GetGameState());
        }
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // Unpaused frames until a day has passed; paused again.
    void PlayADay()
    {
        const int iStart = GetGameState().GetDate().GetTotalDays();
        _pIdler->TogglePause();
        for (int i = 0; i < 200 && GetGameState().GetDate().GetTotalDays() < iStart + 2; ++i)
        {
            Advance(0.5);
            _pIdler->Update();
        }
        _pIdler->TogglePause();
        ASSERT_LE(iStart + 2, GetGameState().GetDate().GetTotalDays()) << "the days did not advance";
    }
};
}

TEST_F(InGameCountryWindowsTest, TheReligionTabsTolerancesReachTheCountryOnTheirTick)
{
    auto* pTab = dynamic_cast<CReligionView*>(_pIdler->GetDomesticTab(5));
    ASSERT_NE(nullptr, pTab);
    _pIdler->ToggleDomesticPanel();
    _pIdler->ShowReligionTab();
    ASSERT_FALSE(pTab->GetRows().empty());
    CReligionToleranceRow& own = *pTab->GetRows().front();
    EXPECT_EQ(Player().GetReligion(), own.GetReligion());
    // The bundled interface has every element the tab looks for.
    EXPECT_TRUE(pTab->GetLookup().GetLogged().empty());
    own.SetValue(7.0f);
    _pIdler->ShowOverviewTab();
    EXPECT_NE(CFixedPoint(2), Player().GetTolerance(own.GetReligion()));
    PlayADay();
    EXPECT_EQ(CFixedPoint(2), Player().GetTolerance(Player().GetReligion()));
}

TEST_F(InGameCountryWindowsTest, TheEmpireButtonOpensTheWindowAndHoveringItChangesNoSave)
{
    const std::string sBefore = SaveText();
    const CString sModifier = GetGameState().GetEmpire().GetModifier().GetEffectText();
    Click(_pIdler->GetMenuBar()->FindButton("hre_button"));
    auto* pView = dynamic_cast<CHreView*>(_pIdler->GetHreView());
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(pView->IsShown());
    ASSERT_FALSE(pView->GetElectorShields().empty());
    EXPECT_TRUE(pView->GetLookup().GetLogged().empty());
    CIcon* pEmperor = pView->GetWindow()->FindIcon(CString("emperor_shield"));
    ASSERT_NE(nullptr, pEmperor);
    // Through the screen's dispatch, as the pointer resting on it asks.
    const CTooltip tooltip = _pIdler->GetTooltip(pEmperor);
    EXPECT_FALSE(tooltip._sText.IsEmpty());
    for (const auto& pElector : pView->GetElectorShields())
    {
        _pIdler->GetTooltip(pElector->GetWidget());
        const CCountry* pCountry = GetCountryDatabase()->GetCountry(pElector->GetTag());
        EXPECT_EQ(0, pCountry->GetImperialVote().GetIndex()) << pElector->GetTag().GetText().ToStdString();
    }
    EXPECT_EQ(sModifier, GetGameState().GetEmpire().GetModifier().GetEffectText());
    EXPECT_EQ(sBefore, SaveText());
    Click(_pIdler->GetMenuBar()->FindButton("hre_button"));
    EXPECT_FALSE(pView->IsShown());
}

TEST_F(InGameCountryWindowsTest, ThePapacyWindowListsTheCuriaAndBribesByCommand)
{
    // The papacy seats its cardinals on its first day.
    PlayADay();
    const CList<CCardinal*>& cardinals = GetGameState().GetPapacy().GetCardinals();
    ASSERT_FALSE(cardinals.IsEmpty());
    Click(_pIdler->GetMenuBar()->FindButton("vatican_button"));
    auto* pView = dynamic_cast<CPapacyView*>(_pIdler->GetPapacyView());
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(pView->IsShown());
    ASSERT_EQ(static_cast<std::size_t>(cardinals.GetCount()), pView->GetBribeButtons().size());
    EXPECT_TRUE(pView->GetLookup().GetLogged().empty());
    // A cardinal not the player's, and the money for him.
    std::size_t iTarget = 0;
    CCardinal* pTarget = nullptr;
    for (CCardinal* pCardinal : cardinals)
    {
        if (pCardinal->GetController().GetIndex() != GetGameState().GetPlayerTag().GetIndex())
        {
            pTarget = pCardinal;
            break;
        }
        ++iTarget;
    }
    ASSERT_NE(nullptr, pTarget);
    Player().AddToTreasury(pTarget->GetBribeCost(GetGameState().GetPlayerTag()) + CFixedPoint(100));
    const CFixedPoint fTreasury = Player().GetTreasury();
    _pIdler->Update();
    Click(pView->GetBribeButtons()[iTarget]);
    EXPECT_EQ(fTreasury, Player().GetTreasury());
    PlayADay();
    // The bribe is paid whatever the draw gives.
    EXPECT_LT(Player().GetTreasury(), fTreasury + CFixedPoint(1000));
    EXPECT_NE(fTreasury, Player().GetTreasury());
}

TEST_F(InGameCountryWindowsTest, ThePeaceRequestOpensThePeaceWindowAndAWhitePeaceIsProposed)
{
    // Sweden at war with a neighbour whose province the panel shows.
    CCountryTag enemy;
    CProvince* pEnemyProvince = nullptr;
    for (int i = 1; i < GetGameState().GetProvinceCount() && pEnemyProvince == nullptr; ++i)
    {
        CProvince* pProvince = GetGameState().GetProvince(i);
        const CCountryTag owner = pProvince->GetOwnerTag();
        if (pProvince->IsLand() && owner.NamesCountry() && owner.GetIndex() != GetGameState().GetPlayerTag().GetIndex())
        {
            enemy = owner;
            pEnemyProvince = pProvince;
        }
    }
    ASSERT_NE(nullptr, pEnemyProvince);
    auto* pWar = new CWar();
    pWar->SetName(CString("Test war"));
    GetGameState().AddActiveWar(pWar);
    pWar->AddAttacker(GetGameState().GetPlayerTag(), false, false);
    pWar->AddDefender(enemy, false, false);

    _pIdler->OnProvinceClicked(pEnemyProvince);
    ASSERT_TRUE(_pIdler->GetProvincePanel()->IsShown());
    // What the diplomacy view's request calls.
    static_cast<CProvincePanelHost*>(_pIdler)->OpenPeaceWindow();
    auto* pView = dynamic_cast<CPeaceView*>(_pIdler->GetPeaceView());
    ASSERT_NE(nullptr, pView);
    ASSERT_TRUE(pView->IsShown());
    EXPECT_TRUE(pView->GetPrePeaceWindow()->IsShown());
    EXPECT_EQ(enemy.GetIndex(), pView->GetOpponent().GetIndex());
    EXPECT_FALSE(_pIdler->GetProvincePanel()->IsShown());
    _pIdler->Update();
    // Both stages and every section's rows come from the bundled interface.
    pView->OnDemand();
    for (int iSection = 0; iSection < 4; ++iSection)
        pView->FillList(iSection);
    _pIdler->Update();
    EXPECT_TRUE(pView->GetLookup().GetLogged().empty());
    // New terms, back at the first stage.
    pView->Open(enemy);
    pView->ShowPrePeace();

    pView->OnWhitePeace();
    EXPECT_FALSE(pView->IsShown());
    const std::size_t iPending = GetCountryDatabase()->GetCountry(enemy)->GetPendingList().size();
    PlayADay();
    // The proposal reached the enemy, or his computer player answered it: either way it was
    // carried by the session.
    const bool bAtPeace = GetCountryDatabase()->GetCountry(GetGameState().GetPlayerTag())->GetRelation(enemy)->GetWar() == nullptr;
    EXPECT_TRUE(bAtPeace || GetCountryDatabase()->GetCountry(enemy)->GetPendingList().size() > iPending);
}
#endif
