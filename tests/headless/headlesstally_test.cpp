// The headless tally's counts of wars begun and ended on the small world. The ended wars are
// counted from what the list of ended wars gained since the day before, so the cases take it
// through what must make the tally count afresh: a reset of the state between two days.
#include "gamestate/smallworld.h"

#include "headlesstally.h"
#include "military/war.h"

#include <functional>
#include <iterator>
#include <set>
#include <vector>

namespace
{
    class HeadlessTallyTest : public CSmallWorldTest
    {
    protected:
        void TearDown() override
        {
            _tally.End();
            CSmallWorldTest::TearDown();
        }

        static void EndWar(CWar* pWar)
        {
            GetGameState().RemoveActiveWar(pWar);
            GetGameState().AddPreviousWar(pWar);
        }

        // A war that ended before the counting began, in the list of ended wars.
        static CWar* EndedWar(const char* pName)
        {
            CWar* pWar = StartWar(pName, {"SWE"}, {"DAN"});
            EndWar(pWar);
            return pWar;
        }

        CHeadlessTally _tally;
    };
}

// Each day's totals are those of the plain count: the wars of today's list that were not
// running yesterday, and the entries of today's list of ended wars that were. After a reset
// yesterday's wars are gone and only their addresses are compared, as the plain count does.
TEST_F(HeadlessTallyTest, WarsBegunAndEndedAreThoseOfThePlainCount)
{
    struct SDay
    {
        const char* _pName;
        std::function<void()> _change;  // what happens during the day
    };
    EndedWar("old peace");
    CWar* pFirst = StartWar("first", {"SWE"}, {"DAN"});
    CWar* pSecond = StartWar("second", {"DAN"}, {"SWE"});
    CWar* pThird = nullptr;
    CWar* pFourth = nullptr;
    const std::vector<SDay> aDays = {
        {"nothing happens", [] {}},
        {"one war ends", [&] { EndWar(pFirst); }},
        {"a war begins and another ends", [&] { pThird = StartWar("third", {"SWE"}, {"DAN"}); EndWar(pSecond); }},
        {"a war begins and ends within the day", [&] { EndWar(StartWar("brief", {"SWE"}, {"DAN"})); }},
        // A game loaded in between: the list of ended wars is new and longer than the one
        // counted before.
        {"the state is reset and refilled",
         [&] {
             GetGameState().Reset();
             for (const char* pName : {"a", "b", "c", "d", "e", "f"})
                 EndedWar(pName);
             pThird = StartWar("third again", {"SWE"}, {"DAN"});
             pFourth = StartWar("fourth", {"DAN"}, {"SWE"});
         }},
        {"a war of the new list ends", [&] { EndWar(pThird); }},
        {"the state is reset to as many ended wars as before",
         [&] {
             GetGameState().Reset();
             for (const char* pName : {"g", "h", "i", "j", "k", "l", "m"})
                 EndedWar(pName);
             pFourth = StartWar("fourth again", {"DAN"}, {"SWE"});
         }},
        {"the last war ends", [&] { EndWar(pFourth); }},
        {"nothing happens again", [] {}},
    };
    // The totals by hand while no reset makes them depend on addresses.
    const std::int64_t aiBegun[] = {0, 0, 1, 1};
    const std::int64_t aiEnded[] = {0, 1, 2, 2};

    std::set<const CWar*> yesterday(GetGameState().GetActiveWars().begin(), GetGameState().GetActiveWars().end());
    std::int64_t iBegun = 0;
    std::int64_t iEnded = 0;
    _tally.Begin();
    for (std::size_t i = 0; i < aDays.size(); ++i)
    {
        SCOPED_TRACE(aDays[i]._pName);
        aDays[i]._change();
        for (const CWar* pWar : GetGameState().GetActiveWars())
            iBegun += yesterday.count(pWar) == 0 ? 1 : 0;
        for (const CWar* pWar : GetGameState().GetPreviousWars())
            iEnded += yesterday.count(pWar) != 0 ? 1 : 0;
        yesterday = std::set<const CWar*>(GetGameState().GetActiveWars().begin(), GetGameState().GetActiveWars().end());
        _tally.OnDay();
        EXPECT_EQ(iBegun, _tally.GetWarsBegun());
        EXPECT_EQ(iEnded, _tally.GetWarsEndedByPeace());
        if (i < std::size(aiBegun))
        {
            EXPECT_EQ(aiBegun[i], iBegun);
            EXPECT_EQ(aiEnded[i], iEnded);
        }
    }
}
