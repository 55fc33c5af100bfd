// The pirates: who decides, where the next ship goes, how the sea zones of recent ships are
// kept, and what order is posted. Draws come from the game state's private generator; the
// tests seed it and replay the same draws on a copy.
#include "smallworld.h"

#include "command/buildunitcommand.h"
#include "database/buildingdatabase.h"
#include "database/unittype.h"
#include "foundation/random.h"
#include "map/continent.h"
#include "military/navy.h"
#include "province/port.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace
{
    // Home continent: the capital (1) and a home port (2). Colonies: ports 3 to 13 on another
    // continent. Port p opens on sea zone p + 20.
    constexpr int CAPITAL = 1;
    constexpr int HOME_PORT = 2;
    constexpr int FIRST_COLONY = 3;
    constexpr int LAST_COLONY = 13;
    constexpr int ZONE_OFFSET = 20;
    constexpr int PROVINCE_COUNT = 40;

    class PiratesTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            LoadBuildings();
            _pBigShip = AddUnitType("galleon", 1);
            _pLightShip = AddUnitType("sloop", 2);
            MakeWorld("HOM = { }\nPIR = { }\n", PROVINCE_COUNT);
            // Sea zones belong to nobody: the country at the null tag's index names the types.
            GiveShipTypes(*_apCountries[0]);
            Country("HOM").SetCapital(CAPITAL);
            for (int i = CAPITAL; i <= LAST_COLONY; ++i)
            {
                Give(i, "HOM", 1);
                Province(i).SetContinent(i <= HOME_PORT ? &_home : &_colonies);
                if (i != CAPITAL)
                    Province(i).SetPort(new CPort(&Province(i), i + ZONE_OFFSET));
            }
            // The connected ports are a monthly statistic, counted once the provinces stand.
            Country("HOM").UpdateStatistics();
            StartSession(CSession::_MODE_HOST_);
        }

        void TearDown() override
        {
            _apNavies.clear();
            CSmallWorldTest::TearDown();
            ReleaseBuildingDatabase();
        }

        static void LoadBuildings()
        {
            const std::string sText = "fortress = { fort_level = 2 }\n";
            CByteBuffer buffer;
            buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                     CString("buildings.txt"));
            GetBuildingDatabase()->Load(reader);
        }

        static void GiveShipTypes(CCountry& country)
        {
            const std::string sText = "big_ship = \"galleon\"\nlight_ship = \"sloop\"\n";
            CByteBuffer buffer;
            buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                     CString("country.txt"));
            reader.ReadObject(country);
        }

        CProvince* Zone(int iPort) { return &Province(iPort + ZONE_OFFSET); }

        // A navy standing in the province's list, or lying in its port.
        void PutNavy(CProvince& province, bool bInPort)
        {
            _apNavies.push_back(std::make_unique<CNavy>());
            if (bInPort)
                province.GetPort()->GetNavies().AddTail(_apNavies.back().get());
            else
                province.AddUnit(_apNavies.back().get());
        }

        // Only the colony keeps its port; the others lose theirs.
        void KeepOnlyPorts(const std::vector<int>& aiPorts)
        {
            for (int i = FIRST_COLONY; i <= LAST_COLONY; ++i)
            {
                if (std::find(aiPorts.begin(), aiPorts.end(), i) == aiPorts.end())
                    Province(i).SetPort(nullptr);
            }
            Country("HOM").UpdateStatistics();
        }

        std::vector<CProvince*> RecentZones()
        {
            std::vector<CProvince*> apZones;
            for (CProvince* pZone : GetGameState().GetRecentPirateZones())
                apZones.push_back(pZone);
            return apZones;
        }

        // A seed whose first draw gives (or does not give) the day's chance of a ship.
        static std::uint32_t SeedWithChance(bool bChance)
        {
            for (std::uint32_t iSeed = 1;; ++iSeed)
            {
                CRandom random;
                random.Seed(iSeed);
                if ((random.Next() % 100 <= 5) == bChance)
                    return iSeed;
            }
        }

        CContinent _home{"home"};
        CContinent _colonies{"colonies"};
        CUnitType* _pBigShip = nullptr;
        CUnitType* _pLightShip = nullptr;
        std::vector<std::unique_ptr<CNavy>> _apNavies;
    };
}

using PiratesWithoutPirateCountryTest = CSmallWorldTest;

TEST_F(PiratesWithoutPirateCountryTest, NothingHappens)
{
    MakeWorld("HOM = { }\n", 4);
    StartSession(CSession::_MODE_HOST_);
    GetGameState().SeedPirateRandom(1);
    const std::uint32_t iState = GetGameState().GetPirateRandom().GetState();
    for (int iDay = 0; iDay < 200; ++iDay)
        GetGameState().UpdatePirates();
    EXPECT_EQ(iState, GetGameState().GetPirateRandom().GetState());
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_TRUE(GetGameState().GetRecentPirateZones().IsEmpty());
}

TEST_F(PiratesTest, AClientDoesNothingWhateverTheDraws)
{
    StartSession(CSession::_MODE_CLIENT_);
    ASSERT_FALSE(GetGameState().HasAuthority());
    GetGameState().SeedPirateRandom(SeedWithChance(true));
    const std::uint32_t iState = GetGameState().GetPirateRandom().GetState();
    GetGameState().UpdatePirates();
    GetGameState().SpawnPirateShip(Zone(FIRST_COLONY));
    EXPECT_EQ(iState, GetGameState().GetPirateRandom().GetState());
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_TRUE(GetGameState().GetRecentPirateZones().IsEmpty());
}

TEST_F(PiratesTest, NoShipOnADayWithoutTheChance)
{
    GetGameState().SeedPirateRandom(SeedWithChance(false));
    GetGameState().UpdatePirates();
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_TRUE(GetGameState().GetRecentPirateZones().IsEmpty());
}

TEST_F(PiratesTest, WithoutConnectedPortsTheTargetIsOneShip)
{
    // The capital lies on the home continent, so only the home port is connected: 1 / 100 of
    // a ship, raised to 1; the pirates have none yet and a ship appears.
    ASSERT_EQ(1, Country("HOM").GetConnectedPortCount());
    GetGameState().SeedPirateRandom(SeedWithChance(true));
    GetGameState().UpdatePirates();
    ASSERT_EQ(1, Posted().GetCount());
    ASSERT_EQ(1, GetGameState().GetRecentPirateZones().GetCount());
}

TEST_F(PiratesTest, OnlyFreeColonialZonesAreChosen)
{
    // 3: its sea zone holds a ship; 4: chosen lately; 5: the only free colonial port. The
    // home port 2 pays the most but is not colonial.
    KeepOnlyPorts({3, 4, 5});
    Province(HOME_PORT).SetBaseTax(CFixedPoint(500), false);
    PutNavy(*Zone(3), false);
    GetGameState().GetRecentPirateZones().AddTail(Zone(4));
    GetGameState().SeedPirateRandom(7);
    EXPECT_EQ(Zone(5), GetGameState().ChoosePirateSeaZone());
    // One draw for the one port that got as far as its score.
    CRandom replay;
    replay.Seed(7);
    replay.Next();
    EXPECT_EQ(replay.GetState(), GetGameState().GetPirateRandom().GetState());
}

TEST_F(PiratesTest, WhenEveryZoneIsTakenNothingAppearsAndTheListStays)
{
    KeepOnlyPorts({3, 4, 5});
    PutNavy(*Zone(3), false);
    GetGameState().GetRecentPirateZones().AddTail(Zone(4));
    GetGameState().GetRecentPirateZones().AddTail(Zone(5));
    EXPECT_EQ(nullptr, GetGameState().ChoosePirateSeaZone());
    GetGameState().SeedPirateRandom(SeedWithChance(true));
    GetGameState().UpdatePirates();
    EXPECT_TRUE(Posted().IsEmpty());
    EXPECT_EQ((std::vector<CProvince*>{Zone(4), Zone(5)}), RecentZones());
}

TEST_F(PiratesTest, FortAndShipsInPortDivideTheScoreTwice)
{
    // Port 3 (tax 40, fortress of level 2, two ships in port) against port 4, whose score is
    // set to exactly (40 + d) / 2 / 2: a tie keeps the earlier port; a thousandth more wins.
    KeepOnlyPorts({3, 4});
    Province(3).SetBaseTax(CFixedPoint(40), false);
    Province(3).AddBuilding(GetBuildingDatabase()->Find("fortress"), false);
    Province(3).Recalculate();
    ASSERT_EQ(2, Province(3).GetFortLevel());
    PutNavy(Province(3), true);
    PutNavy(Province(3), true);
    for (int iExtra : {0, 1})
    {
        CRandom replay;
        replay.Seed(99);
        const CFixedPoint fFortScore = CFixedPoint(40 + replay.Next() % 10) / CFixedPoint(2) / CFixedPoint(2);
        const CFixedPoint fOtherTax = fFortScore - CFixedPoint(replay.Next() % 10) + CFixedPoint::FromRaw(iExtra);
        ASSERT_GT(fOtherTax, CFixedPoint(0));
        Province(4).SetBaseTax(fOtherTax, false);
        GetGameState().SeedPirateRandom(99);
        EXPECT_EQ(iExtra == 0 ? Zone(3) : Zone(4), GetGameState().ChoosePirateSeaZone()) << iExtra;
    }
}

TEST_F(PiratesTest, ElevenSpawnsFreeTheFirstZoneAgain)
{
    // Port 3 pays by far the most: it is chosen whenever its zone is free.
    Province(3).SetBaseTax(CFixedPoint(1000), false);
    GetGameState().SeedPirateRandom(5);
    const std::uint32_t iSynchronisedDraws = GetRandomCallCount();
    int iSpawns = 0;
    for (int iDay = 0; iDay < 100000 && iSpawns < 11; ++iDay)
    {
        const int iBefore = Posted().GetCount();
        GetGameState().UpdatePirates();
        iSpawns += Posted().GetCount() - iBefore;
        if (iSpawns == 1)
        {
            EXPECT_EQ(Zone(3), RecentZones().front());
        }
        if (iSpawns >= 1 && iSpawns <= 10)
        {
            EXPECT_EQ(iSpawns, static_cast<int>(RecentZones().size()));
        }
    }
    ASSERT_EQ(11, iSpawns);
    // Only the authority decides: the synchronised generator stays untouched.
    EXPECT_EQ(iSynchronisedDraws, GetRandomCallCount());
    const std::vector<CProvince*> apZones = RecentZones();
    ASSERT_EQ(10u, apZones.size());
    EXPECT_EQ(apZones.end(), std::find(apZones.begin(), apZones.end(), Zone(3)));
    GetGameState().SeedPirateRandom(5);
    EXPECT_EQ(Zone(3), GetGameState().ChoosePirateSeaZone());
}

TEST_F(PiratesTest, SpawningPostsOneShipOrderForThePirates)
{
    for (std::uint32_t iSeed : {1u, 2u, 3u, 4u, 5u, 6u})
    {
        CRandom replay;
        replay.Seed(iSeed);
        const CUnitType* pExpected = replay.Next() % 100 < 50 ? _pBigShip : _pLightShip;
        GetGameState().SeedPirateRandom(iSeed);
        GetGameState().SpawnPirateShip(Zone(FIRST_COLONY));
        ASSERT_EQ(1, Posted().GetCount()) << iSeed;
        const auto* pOrder = dynamic_cast<const CBuildUnitCommand*>(Posted().GetTail()->GetValue());
        ASSERT_NE(nullptr, pOrder);
        EXPECT_EQ(Tag("PIR"), pOrder->GetCountry());
        EXPECT_EQ(pExpected, pOrder->GetUnitType()) << iSeed;
        EXPECT_EQ(FIRST_COLONY + ZONE_OFFSET, pOrder->GetProvince());
        EXPECT_NE(pOrder->GetUnitId(), pOrder->GetRegimentId());
        EXPECT_EQ(1, pOrder->GetMercenary());
        Posted().DeleteAll();
    }
}

TEST_F(PiratesTest, NoOrderWhenTheZoneOwnerHasNoShipType)
{
    // The sea zone's owner decides the type; a country without ship types gives none.
    Province(FIRST_COLONY + ZONE_OFFSET).SetOwner(Tag("PIR"), CDate(), false, true);
    GetGameState().SeedPirateRandom(1);
    GetGameState().SpawnPirateShip(Zone(FIRST_COLONY));
    EXPECT_TRUE(Posted().IsEmpty());
}
