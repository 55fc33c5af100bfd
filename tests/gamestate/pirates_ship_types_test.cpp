// Which ships the pirates build: the types of the sea zone's owner, and their own where that
// owner has none (sea zones belong to nobody, and the country at the null tag's index is made
// without a file, so it never has a ship type).
#include "smallworld.h"

#include "command/buildunitcommand.h"
#include "database/unittype.h"

namespace
{
    constexpr int ZONE = 5;

    class PirateShipTypesTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            for (CUnitType* pType : {&_cog, &_caravel, &_galleon, &_sloop})
                GetUnitTypeDatabase()->Add(pType);
            MakeWorld("HOM = { }\nPIR = { }\n", 8);
            StartSession(CSession::_MODE_HOST_);
        }

        void TearDown() override
        {
            CSmallWorldTest::TearDown();
        }

        static void GiveShips(CCountry& country, const char* pBig, const char* pLight)
        {
            const std::string sText = std::string("big_ship = \"") + pBig + "\"\nlight_ship = \"" + pLight + "\"\n";
            CByteBuffer buffer;
            buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                     CString("country.txt"));
            reader.ReadObject(country);
        }

        // The unit types of the orders of a few spawns with different draws.
        std::vector<const CUnitType*> Spawned()
        {
            std::vector<const CUnitType*> apTypes;
            for (std::uint32_t iSeed : {1u, 2u, 3u, 4u, 5u, 6u})
            {
                GetGameState().SeedPirateRandom(iSeed);
                GetGameState().SpawnPirateShip(&Province(ZONE));
            }
            for (const CCommand* pCommand : Posted())
            {
                const auto* pOrder = dynamic_cast<const CBuildUnitCommand*>(pCommand);
                EXPECT_NE(nullptr, pOrder);
                if (pOrder != nullptr)
                {
                    EXPECT_EQ(Tag("PIR"), pOrder->GetCountry());
                    apTypes.push_back(pOrder->GetUnitType());
                }
            }
            return apTypes;
        }

        CUnitType _cog{"cog", 1};
        CUnitType _caravel{"caravel", 2};
        CUnitType _galleon{"galleon", 3};
        CUnitType _sloop{"sloop", 4};
    };
}

TEST_F(PirateShipTypesTest, AZoneNobodyOwnsGetsThePiratesOwnShips)
{
    GiveShips(Country("PIR"), "cog", "caravel");
    const std::vector<const CUnitType*> apTypes = Spawned();
    ASSERT_EQ(6u, apTypes.size());
    for (const CUnitType* pType : apTypes)
        EXPECT_TRUE(pType == &_cog || pType == &_caravel) << pType->GetTag().ToStdString();
}

TEST_F(PirateShipTypesTest, TheShipsOfTheCountryAtTheNullIndexComeFirst)
{
    GiveShips(*_apCountries[0], "galleon", "sloop");
    GiveShips(Country("PIR"), "cog", "caravel");
    const std::vector<const CUnitType*> apTypes = Spawned();
    ASSERT_EQ(6u, apTypes.size());
    for (const CUnitType* pType : apTypes)
        EXPECT_TRUE(pType == &_galleon || pType == &_sloop) << pType->GetTag().ToStdString();
}

TEST_F(PirateShipTypesTest, NobodyWithShipsMeansNoOrder)
{
    EXPECT_TRUE(Spawned().empty());
}
