// Spy missions on the small world: whether a spy may be sent and the panel's text, the first
// failing reason first.
#include "relationsworld.h"

#include "database/spyaction.h"
#include "province/port.h"

#include <memory>
#include <string>

namespace
{
    // Sweden owns province 1, Denmark 2 and 3. Province 2 is the capital without a port being set,
    // and 3 has a port but is not the capital, so each target meets one condition and fails the
    // other.
    class CountrySpyMissions : public CRelationsWorldTest
    {
    protected:
        void SetUp() override
        {
            CRelationsWorldTest::SetUp();
            Give(1, "SWE");
            Give(2, "DAN");
            Give(3, "DAN");
            Country("DAN").SetCapital(2);
            Province(3).SetPort(new CPort(&Province(3), 5));
            // Slot 3 holds the spies. One spy and a treasury of 10 are the starting point that the
            // cases below count on.
            Country("SWE").SetEnvoys(3, CFixedPoint(1));
            Country("SWE").AddToTreasury(CFixedPoint(10));
            InstallTexts({{"SEND_SPY", "Send for $COST$: $NAME$"}, {"NOT_ENOUGH_FORSPYCOST", "Costs $VALUE$"},
                          {"NO_SPIES_TO_SEND", "No spies"}, {"NO_SPIES_CAPITAL", "Capital only"},
                          {"NO_SPIES_PORT", "Port only"}, {"sabotage", "Sabotage"}});
        }

        std::unique_ptr<CSpyAction> Mission(const std::string& sKeys)
        {
            // The name given here is also the text key that fills $NAME$ with "Sabotage".
            auto pAction = std::make_unique<CSpyAction>("sabotage");
            Reader("spies.txt", sKeys)->ReadObject(*pAction);
            return pAction;
        }

        static std::string Text(const CSpyAction& action, int iProvince)
        {
            return Country("SWE").GetSpyMissionText(action, Province(iProvince)).ToStdString();
        }

        static bool Sends(const CSpyAction& action, int iProvince)
        {
            return Country("SWE").CanSendSpy(action, Province(iProvince));
        }
    };
}

TEST_F(CountrySpyMissions, ACostWithinTheWholeTreasuryIsPaidWithOneDecimalShown)
{
    std::unique_ptr<CSpyAction> pAction = Mission("cost = 10");
    EXPECT_TRUE(Sends(*pAction, 2));
    EXPECT_EQ("Send for 10.0: Sabotage", Text(*pAction, 2));
    // The cost of 10 equals the treasury and is allowed. Taking away 0.1 leaves 9.9, which is too
    // little.
    Country("SWE").AddToTreasury(-CFixedPoint::FromRaw(100));
    EXPECT_FALSE(Sends(*pAction, 2));
    EXPECT_EQ("Costs 10.0", Text(*pAction, 2));
}

TEST_F(CountrySpyMissions, ATreasuryBetweenMinusOneAndOneCountsAsNothing)
{
    std::unique_ptr<CSpyAction> pFree = Mission("cost = 0");
    std::unique_ptr<CSpyAction> pCheap = Mission("cost = 1");
    // 10 - 10.5 leaves -0.5, which counts as 0: enough for a free mission, not for a cost of 1.
    // Another 0.5 brings it to -1, where even the free one is refused.
    Country("SWE").AddToTreasury(-CFixedPoint::FromRaw(10500));
    ASSERT_EQ(CFixedPoint::FromRaw(-500), Country("SWE").GetTreasury());
    EXPECT_TRUE(Sends(*pFree, 2));
    EXPECT_FALSE(Sends(*pCheap, 2));
    Country("SWE").AddToTreasury(-CFixedPoint::FromRaw(500));
    EXPECT_FALSE(Sends(*pFree, 2));
}

TEST_F(CountrySpyMissions, TheFirstFailingReasonIsTold)
{
    struct SCase
    {
        const char* _pKeys;
        int _iProvince;
        // In thousandths: 900 is 0.9 of a spy, which is not enough, and 1000 is exactly one.
        std::int32_t _iSpies;
        bool _bSends;
        const char* _pText;
    };
    // The second row fails on spies, cost and capital together and must tell only of the spies.
    const SCase aCases[] = {
        {"cost = 1", 2, 900, false, "No spies"},
        {"cost = 50 capital = yes", 3, 900, false, "No spies"},
        {"cost = 50", 2, 1000, false, "Costs 50.0"},
        {"cost = 5 capital = yes port = yes", 3, 1000, false, "Capital only"},
        {"cost = 5 capital = yes port = yes", 2, 1000, false, "Port only"},
        {"cost = 5 port = yes", 3, 1000, true, "Send for 5.0: Sabotage"},
        {"cost = 5 capital = yes", 2, 5000, true, "Send for 5.0: Sabotage"},
    };
    for (const SCase& test : aCases)
    {
        // Set anew for each row; the treasury stays at 10, so a cost of 50 fails and 5 passes.
        Country("SWE").SetEnvoys(3, CFixedPoint::FromRaw(test._iSpies));
        std::unique_ptr<CSpyAction> pAction = Mission(test._pKeys);
        EXPECT_EQ(test._bSends, Sends(*pAction, test._iProvince)) << test._pKeys << " in " << test._iProvince;
        EXPECT_EQ(test._pText, Text(*pAction, test._iProvince)) << test._pKeys << " in " << test._iProvince;
    }
}

TEST_F(CountrySpyMissions, TheSpiesCostModifierRaisesTheCostTruncated)
{
    LoadBaseValues("spies_cost = 0.25");
    // The country takes up the loaded value only when its modifiers are updated, so this must
    // follow the load.
    Country("SWE").UpdateModifiers();
    std::unique_ptr<CSpyAction> pAction = Mission("cost = 9");
    // 9 x 1.25 = 11.25, paid as 11 against a treasury of 10.
    EXPECT_FALSE(Sends(*pAction, 2));
    // The text shows the truncated 11.0, the same amount that is compared with the treasury.
    EXPECT_EQ("Costs 11.0", Text(*pAction, 2));
}
