#include "bundledgamefixture.h"
#include "smallworld.h"

#include "command/buildunitcommand.h"
#include "country/monarch.h"
#include "country/relation.h"
#include "database/unittype.h"
#include "foundation/exception.h"
#include "military/war.h"
#include "map/provincetemplate.h"
#include "province/port.h"
#include "province/province.h"

#include <algorithm>

#include <string>
#include <vector>

// A new game on the bundled world at each of its start dates: after the spread of discovery
// every owner knows its provinces and the consistency check finds nothing to report; and the
// pirates find colonial waters and ships to sail in them.
namespace
{
    class BundledWorldNewGameTest : public CBundledGameTest, protected CKeepingSessions
    {
    protected:
        void SetUp() override
        {
            CBundledGameTest::SetUp();
            InstallKeepingSessions();
        }

        void TearDown() override
        {
            RemoveKeepingSessions();
            CBundledGameTest::TearDown();
        }

        // The start of a new game as the program makes it, up to the consistency check.
        void StartAt(const CDate& date) { StartNewGame(date); }

        // The error lines logged since the log was last cleared.
        std::vector<std::string> Errors() const
        {
            std::vector<std::string> aLines;
            for (const CMemoryLogTarget::SEntry& entry : _pLog->GetEntries())
                if (entry._iChannel == _LOG_ERROR_)
                    aLines.push_back(entry._sText.ToStdString());
            return aLines;
        }
    };

    class BundledWorldStartDateTest : public BundledWorldNewGameTest, public ::testing::WithParamInterface<const char*>
    {
    };
}

TEST_P(BundledWorldStartDateTest, EveryOwnerKnowsItsProvincesAndTheCheckFindsNothing)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    const CDate date(GetParam());
    try
    {
        StartAt(date);
    }
    catch (const CException& exception)
    {
        FAIL() << exception.GetText().ToStdString();
    }
    for (CProvince* pProvince : GetProvinceList())
    {
        const CCountryTag& owner = pProvince->GetOwnerTag();
        if (owner.NamesCountry())
        {
            EXPECT_TRUE(pProvince->IsDiscoveredBy(owner)) << pProvince->GetId() << " " << owner.GetText().ToStdString();
        }
    }
    // Every owner of a province a country knows has its capital known as well.
    const CCountryTag france = Tag("FRA");
    EXPECT_TRUE(Province(Country("ENG").GetCapital()).IsDiscoveredBy(france));

    _pLog->Clear();
    GetGameState().Validate();
    for (const std::string& sLine : Errors())
        ADD_FAILURE() << sLine;
#endif
}

INSTANTIATE_TEST_SUITE_P(Bookmarks, BundledWorldStartDateTest, ::testing::Values("1453.5.30", "1492.1.2", "1600.1.1"));

TEST_F(BundledWorldNewGameTest, PiratesSailOffColonialCoasts)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    try
    {
        StartAt(CDate("1453.5.30"));
    }
    catch (const CException& exception)
    {
        FAIL() << exception.GetText().ToStdString();
    }
    StartSession(CSession::_MODE_HOST_);
    ASSERT_TRUE(GetGameState().HasAuthority());
    CCountry& pirates = Country("PIR");
    ASSERT_TRUE(pirates.GetUnitType(CUnitType::_TYPE_BIG_SHIP_)->IsValid());
    ASSERT_TRUE(pirates.GetUnitType(CUnitType::_TYPE_LIGHT_SHIP_)->IsValid());

    GetGameState().SeedPirateRandom(1453);
    int iOrders = 0;
    for (int iDay = 0; iDay < 400 && iOrders < 3; ++iDay)
    {
        GetGameState().UpdatePirates();
        iOrders = Posted().GetCount();
    }
    ASSERT_GE(iOrders, 1) << "no pirate ship in 400 days";
    for (const CCommand* pCommand : Posted())
    {
        const auto* pOrder = dynamic_cast<const CBuildUnitCommand*>(pCommand);
        ASSERT_NE(nullptr, pOrder);
        EXPECT_EQ(Tag("PIR"), pOrder->GetCountry());
        EXPECT_TRUE(pOrder->GetUnitType() == pirates.GetUnitType(CUnitType::_TYPE_BIG_SHIP_)
                    || pOrder->GetUnitType() == pirates.GetUnitType(CUnitType::_TYPE_LIGHT_SHIP_))
            << pOrder->GetUnitType()->GetTag().ToStdString();
        // A sea zone off a port away from its owner's home continent.
        const CProvince& zone = Province(pOrder->GetProvince());
        EXPECT_FALSE(zone.IsLand()) << zone.GetId();
        bool bColonial = false;
        for (CProvince* pProvince : GetProvinceList())
        {
            if (!pProvince->HasPort() || pProvince->GetPort()->GetSeaZone() != zone.GetId())
                continue;
            const CProvince* pCapital = Country(pProvince->GetOwnerTag().GetText().ToStdString().c_str()).GetCapitalProvince();
            bColonial = bColonial || (pCapital != nullptr && pCapital->GetContinent() != pProvince->GetContinent());
        }
        EXPECT_TRUE(bColonial) << zone.GetId();
    }
#endif
}

TEST_F(BundledWorldNewGameTest, ALaterStartShowsAnotherWorld)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    try
    {
        StartAt(CDate("1600.1.1"));
    }
    catch (const CException& exception)
    {
        FAIL() << exception.GetText().ToStdString();
    }
    ASSERT_NE(nullptr, Country("FRA").GetMonarch());
    EXPECT_EQ(CString("Henri IV"), Country("FRA").GetMonarch()->GetName());
    ASSERT_NE(nullptr, Country("ENG").GetMonarch());
    EXPECT_EQ(CString("Elizabeth I"), Country("ENG").GetMonarch()->GetName());
    // The wars still running in 1600, and none of those ended by then.
    std::vector<std::string> asWars;
    for (const CWar* pWar : GetGameState().GetActiveWars())
        asWars.push_back(pWar->GetName().ToStdString());
    EXPECT_NE(asWars.end(), std::find(asWars.begin(), asWars.end(), "The Anglo-Spanish War"));
    EXPECT_NE(asWars.end(), std::find(asWars.begin(), asWars.end(), "The Long War"));
    EXPECT_EQ(asWars.end(), std::find(asWars.begin(), asWars.end(), "The Hundred Years' War"));
    // Granada and the Caribbean are Castilian; Portugal shares Castile's ruler in a union.
    EXPECT_EQ(Tag("CAS"), Province(12).GetOwnerTag());
    EXPECT_EQ(Tag("CAS"), Province(210).GetOwnerTag());
    const CRelation* pUnion = Country("CAS").GetRelation(Tag("POR").GetIndex());
    ASSERT_NE(nullptr, pUnion);
    EXPECT_TRUE(pUnion->IsUnion());
    EXPECT_TRUE(pUnion->HasAlliance());
#endif
}

// The start of play shares the union leader's ruler with its junior, fills every fort's
// garrison, and gives each province the winter of its climate in a January start.
TEST_F(BundledWorldNewGameTest, TheStartSharesUnionRulersFillsGarrisonsAndSetsTheWinter)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(StartAt(CDate("1453.5.30")));
    ASSERT_NE(nullptr, Country("POL").GetMonarch());
    EXPECT_EQ(Country("POL").GetMonarch(), Country("LIT").GetMonarch());
    int iForts = 0;
    for (int i = 1; i < GetGameState().GetProvinceCount(); ++i)
    {
        const CProvince& province = *GetGameState().GetProvince(i);
        if (province.GetFortLevel() == 0 || province.HasSiege())
            continue;
        ++iForts;
        EXPECT_EQ(CFixedPoint(1), province.GetGarrisonRatio()) << province.GetId();
        // A May start has no winter.
        EXPECT_EQ(0, province.GetWinter()) << province.GetId();
    }
    EXPECT_GT(iForts, 0);
#endif
}

TEST_F(BundledWorldNewGameTest, AJanuaryStartGivesEveryProvinceTheWinterOfItsClimate)
{
#ifndef QEV_GAME_DIR
    GTEST_SKIP() << "no assembled game folder in this build";
#else
    ASSERT_NO_FATAL_FAILURE(StartAt(CDate("1600.1.1")));
    int iWintry = 0;
    for (int i = 1; i < GetGameState().GetProvinceCount(); ++i)
    {
        const CProvince& province = *GetGameState().GetProvince(i);
        const int iClimate = province.GetTemplate() != nullptr ? province.GetTemplate()->_iWinter : 0;
        if (iClimate < 1 || iClimate > 3)
            continue;
        ++iWintry;
        EXPECT_EQ(iClimate, province.GetWinter()) << province.GetId();
    }
    EXPECT_GT(iWintry, 0);
#endif
}
