// The war score of one country against another: battles only between the two leaders, the
// land each side holds of the other (a leader counts for its whole side), full occupation
// as +-100 whatever else happened, the clamp to -99..99 otherwise, and antisymmetry.
#include "gamestate/smallworld.h"

#include "gamestate/messagetypedatabase.h"
#include "history/battleresult.h"
#include "military/war.h"

#include <memory>
#include <string>

namespace
{
class WarScoreTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        // AAA leads the attackers with its ally CCC; BBB the defenders with its ally DDD.
        MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { }", 9);
        // Only what the tests do is of interest: the made world reports its missing data.
        _pLog->Clear();
        GiveCity(1, "AAA", 4);      // value 5
        GiveCity(2, "CCC", 2);      // value 3
        GiveCity(7, "AAA", 0);      // value 1: AAA and CCC keep a city of their own
        GiveCity(8, "CCC", 0);
        GiveCity(3, "BBB", 9);      // value 10
        GiveCity(4, "BBB", 1);      // value 2
        GiveCity(5, "DDD", 3);      // value 4
        _pWar = StartWar("The War", {"AAA", "CCC"}, {"BBB", "DDD"});
    }

    // A battle of the war's attackers: strengths and losses of each side, who won.
    static std::unique_ptr<CBattleResult> Battle(int iAttackers, int iAttackerLosses, int iDefenders, int iDefenderLosses,
                                                 bool bAttackersWon)
    {
        auto pBattle = std::make_unique<CBattleResult>();
        pBattle->SetName("Hill");
        pBattle->GetAttacker()._iInfantry = iAttackers;
        pBattle->GetAttacker()._iLosses = iAttackerLosses;
        pBattle->GetDefender()._iCavalry = iDefenders;
        pBattle->GetDefender()._iLosses = iDefenderLosses;
        pBattle->SetAttackerWon(bAttackersWon);
        return pBattle;
    }

    int Score(const char* pA, const char* pB) const { return _pWar->CalcWarScore(Tag(pA), Tag(pB)); }

    CWar* _pWar = nullptr;
};
}

TEST_F(WarScoreTest, LandCountsForTheWholeSideOnlyThroughItsLeader)
{
    struct SCase
    {
        const char* _pOccupations;  // "province:occupier" pairs
        const char* _pA;
        const char* _pB;
        int _iScore;
    };
    const SCase aCases[] = {
        {"", "AAA", "BBB", 0},
        // The leader counts what it holds of the enemy side.
        {"3:AAA", "AAA", "BBB", 10},
        // The ally's own holdings only: CCC holds nothing, the leader's gains are not its.
        {"3:AAA", "CCC", "BBB", 0},
        {"3:CCC", "CCC", "BBB", 10},
        // The leader counts its ally's gains as its side's.
        {"3:CCC", "AAA", "BBB", 10},
        // Against a defender that does not lead, only that country's land counts for AAA.
        {"3:AAA", "AAA", "DDD", 0},
        // Losses: BBB holds AAA's city and DDD holds CCC's; AAA's side lost 5 + 3.
        {"1:BBB 2:DDD", "AAA", "BBB", -8},
        {"1:BBB 2:DDD", "CCC", "BBB", -3},
        {"1:BBB 2:DDD", "CCC", "DDD", -3},
        {"1:DDD", "AAA", "DDD", -5},
    };
    for (const SCase& c : aCases)
    {
        for (int i = 1; i <= 8; ++i)
            Province(i).SetController(Province(i).GetOwnerTag(), GetGameState().GetDate(), false);
        std::string sPairs = c._pOccupations;
        for (std::size_t iAt = 0; iAt + 4 < sPairs.size() + 1 && !sPairs.empty();)
        {
            const int iProvince = sPairs[iAt] - '0';
            const std::string sTag = sPairs.substr(iAt + 2, 3);
            Occupy(iProvince, sTag.c_str());
            iAt += 6;
        }
        EXPECT_EQ(c._iScore, Score(c._pA, c._pB)) << c._pOccupations << " " << c._pA << " against " << c._pB;
        EXPECT_EQ(-c._iScore, Score(c._pB, c._pA)) << c._pOccupations << " " << c._pB << " against " << c._pA;
    }
}

TEST_F(WarScoreTest, AFullyOccupiedCountryScoresMinusAHundredWhateverTheBattles)
{
    _pWar->AddBattle(Battle(1000, 500, 1000, 0, false), true);
    _pWar->AddBattle(Battle(1000, 500, 1000, 0, false), true);
    // DDD's only city held by CCC: CCC alone holds it (it does not lead), and AAA's side too.
    Occupy(5, "CCC");
    EXPECT_EQ(100, Score("CCC", "DDD"));
    EXPECT_EQ(-100, Score("DDD", "CCC"));
    EXPECT_EQ(100, Score("AAA", "DDD"));
    // BBB still holds its cities: the battles, which AAA's side lost (-2), and DDD's city
    // in CCC's hands (+4) count.
    EXPECT_EQ(2, Score("AAA", "BBB"));
    // CCC holds both of BBB's cities: BBB is fully occupied for CCC and for AAA, which
    // leads CCC's side.
    Occupy(5, "DDD");
    Occupy(3, "CCC");
    Occupy(4, "CCC");
    EXPECT_EQ(100, Score("AAA", "BBB"));
    EXPECT_EQ(-100, Score("BBB", "AAA"));
    EXPECT_EQ(-100, Score("BBB", "CCC"));
    // A country that owns nothing and holds no city is fully occupied.
    Give(5, "BBB", 3);
    Occupy(5, "BBB");
    EXPECT_EQ(-100, Score("DDD", "AAA"));
}

TEST_F(WarScoreTest, WithoutFullOccupationTheScoreStaysWithinNinetyNine)
{
    GiveCity(6, "BBB", 300);
    Occupy(6, "AAA");
    EXPECT_EQ(99, Score("AAA", "BBB"));
    EXPECT_EQ(-99, Score("BBB", "AAA"));
    Occupy(6, "BBB");
    GiveCity(6, "AAA", 300);
    Occupy(6, "DDD");
    EXPECT_EQ(-99, Score("AAA", "BBB"));
    EXPECT_EQ(99, Score("DDD", "AAA"));
}

TEST_F(WarScoreTest, BattlesWeighAtMostOnePointAndCountOnlyBetweenTheLeaders)
{
    struct SCase
    {
        int _aiBattle[4];
        bool _bWon;
        int _iTenths;   // the battle's weight for the attackers, in tenths
    };
    const SCase aCases[] = {
        {{1000, 100, 1000, 100}, true, 8},      // 10 % each: 0.8
        {{1000, 200, 1000, 100}, true, 10},     // 20 % and 10 %: 1.2, capped
        {{1000, 100, 1000, 100}, false, -8},
        {{0, 50, 0, 50}, true, 0},               // no units counted: no weight
    };
    for (const SCase& c : aCases)
    {
        CWar war;
        war.AddAttacker(Tag("AAA"), false);
        war.AddDefender(Tag("BBB"), false);
        war.AddBattle(Battle(c._aiBattle[0], c._aiBattle[1], c._aiBattle[2], c._aiBattle[3], c._bWon), true);
        const std::string sSign = c._iTenths > 0 ? "+" : c._iTenths < 0 ? "-" : "";
        const int iMagnitude = c._iTenths < 0 ? -c._iTenths : c._iTenths;
        const std::string sWeight = sSign + std::to_string(iMagnitude / 10) + "." + std::to_string(iMagnitude % 10);
        EXPECT_EQ(sWeight + "%: " + GetMessageText("BATTLE_OF").ToStdString() + " Hill\n", war.GetBattleScoreText(1).ToStdString());
        // A single battle never reaches a whole point but when capped.
        EXPECT_EQ(c._iTenths / 10, war.CalcBattleScore());
    }
    // 0.8 + 1.0 + 0.8 = 2.6, truncated; the ally's score is land alone.
    _pWar->AddBattle(Battle(1000, 100, 1000, 100, true), true);
    _pWar->AddBattle(Battle(1000, 200, 1000, 100, true), true);
    _pWar->AddBattle(Battle(1000, 100, 1000, 100, true), true);
    EXPECT_EQ(2, _pWar->CalcBattleScore());
    EXPECT_EQ(2, Score("AAA", "BBB"));
    EXPECT_EQ(-2, Score("BBB", "AAA"));
    EXPECT_EQ(0, Score("CCC", "BBB"));
    EXPECT_EQ(0, Score("AAA", "DDD"));
    // Truncated toward zero: a lost 0.8 on top gives 1.8.
    _pWar->AddBattle(Battle(1000, 100, 1000, 100, false), true);
    EXPECT_EQ(1, Score("AAA", "BBB"));
}

TEST_F(WarScoreTest, TheTextListsBattlesThenLostThenTakenProvinces)
{
    _pWar->AddBattle(Battle(1000, 100, 1000, 100, true), true);
    Occupy(3, "AAA");
    Occupy(1, "DDD");
    const std::string sBattle = GetMessageText("BATTLE_OF").ToStdString() + " Hill\n";
    const std::string s1 = Province(1).GetName().ToStdString();
    const std::string s3 = Province(3).GetName().ToStdString();
    EXPECT_EQ("+0.8%: " + sBattle + "-5.0%: " + s1 + "\n+10.0%: " + s3 + "\n",
              _pWar->GetWarScoreText(Tag("AAA"), Tag("BBB")).ToStdString());
    EXPECT_EQ("-0.8%: " + sBattle + "+5.0%: " + s1 + "\n-10.0%: " + s3 + "\n",
              _pWar->GetWarScoreText(Tag("BBB"), Tag("AAA")).ToStdString());
}

TEST_F(WarScoreTest, AWarWithAnEmptySideScoresNothing)
{
    CWar war;
    war.AddAttacker(Tag("AAA"), false);
    EXPECT_EQ(0, war.CalcWarScore(Tag("AAA"), Tag("BBB")));
    EXPECT_EQ(0, war.CalcWarScore(Tag("BBB"), Tag("AAA")));
    EXPECT_EQ(CString(), war.GetWarScoreText(Tag("AAA"), Tag("BBB")));
}
