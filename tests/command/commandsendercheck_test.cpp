// The host asks the game whether a client may have sent an order: only for a country one of
// that machine's players leads.
#include "gamestate/smallworld.h"

#include "command/buildunitcommand.h"
#include "command/commandsendercheck.h"
#include "command/dailytickcommand.h"
#include "command/moveordercommand.h"
#include "military/army.h"

namespace
{
    class CommandSenderCheck : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("DAN"), false));
            _pArmy = new CArmy();
            _pArmy->Register(CId(4713, 12), CString());
            _pArmy->PlaceModel(GetProvinceList()[1]);
        }
        void TearDown() override
        {
            delete _pArmy;
            CSmallWorldTest::TearDown();
        }

        CArmy* _pArmy = nullptr;
    };
}

TEST_F(CommandSenderCheck, AnOrderForACountryPassesOnlyFromTheMachineThatLeadsIt)
{
    const CBuildUnitCommand forDenmark(Tag("DAN"), nullptr, 1, CId(), CId(), 0);
    const CBuildUnitCommand forPirates(Tag("PIR"), nullptr, 1, CId(), CId(), 0);
    EXPECT_TRUE(IsSentForALedCountry(forDenmark, 3));
    EXPECT_FALSE(IsSentForALedCountry(forDenmark, 4));
    EXPECT_FALSE(IsSentForALedCountry(forPirates, 3));
}

TEST_F(CommandSenderCheck, AMoveOrderBelongsToTheUnitsOwner)
{
    _pArmy->SetOwnerTag(Tag("DAN"));
    const CMoveOrderCommand move(_pArmy, 2, true);
    EXPECT_TRUE(IsSentForALedCountry(move, 3));
    EXPECT_FALSE(IsSentForALedCountry(move, 5));
    _pArmy->SetOwnerTag(Tag("SWE"));
    EXPECT_FALSE(IsSentForALedCountry(move, 3));
}

TEST_F(CommandSenderCheck, OrdersWithoutACountryAreLeftToTheirOwnChecks)
{
    EXPECT_TRUE(IsSentForALedCountry(CDailyTickCommand(1, 2), 9));
}
