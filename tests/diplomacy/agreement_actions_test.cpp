// The royal marriage, alliance, embargo, trade agreement, vassalage and annexation: each kind's
// acceptance chance as a table over one strip of provinces, the relation, prestige and stability
// each answer costs or brings, the ties a new vassal loses, the annexation's conditions at
// sending, and the forged forms the host refuses and every machine refuses again.
#include "../gamestate/smallworld.h"

#include "command/diplomaticactioncommand.h"
#include "country/alliance.h"
#include "country/monarch.h"
#include "country/royalmarriage.h"
#include "country/tradeagreement.h"
#include "country/vassal.h"
#include "database/culturedatabase.h"
#include "database/governmentdatabase.h"
#include "diplomacy/allianceaction.h"
#include "diplomacy/annexationaction.h"
#include "diplomacy/embargoaction.h"
#include "diplomacy/proposalrecord.h"
#include "diplomacy/royalmarriageaction.h"
#include "diplomacy/tradeagreementaction.h"
#include "diplomacy/vassalaction.h"
#include "ai/aiplayer.h"
#include "map/continent.h"

#include <functional>
#include <optional>

namespace
{
const int K = MapTest::BLACK;

class AgreementActionTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { } EEE = { }", 4);
        LoadReligions("christian = { catholic = { } protestant = { } } muslim = { sunni = { } }");
        GetGovernmentDatabase()->Load(*Reader("governments.txt", "monarchy = { royal_marriage = yes }\n"
                                                                 "republic = { royal_marriage = no }\n"));
        GetCultureDatabase()->Load(*Reader("cultures.txt", "germanic = { swedish danish } latin = { french }"));
        UseStrip();
        Arrange();
        // Machine 3 leads AAA, machine 4 BBB.
        GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("AAA"), false));
        GetGameState().AddPlayer(CPlayerRecord("Bob", 4, Tag("BBB"), false));
        GetGameState().SetController(Tag("AAA"), CGameStateBase::_CONTROLLER_REMOTE_);
        GetGameState().SetController(Tag("BBB"), CGameStateBase::_CONTROLLER_REMOTE_);
        _pLog->Clear();
    }

    void TearDown() override
    {
        for (const char* pTag : {"AAA", "BBB", "CCC", "DDD", "EEE"})
        {
            Country(pTag).SetAI(nullptr);
            Country(pTag).SetMonarch(nullptr);
        }
        CSmallWorldTest::TearDown();
        ReleaseGovernmentDatabase();
        ReleaseCultureDatabase();
    }

    // One row of single-pixel provinces: 1 to 5 side by side from x = 1, 9 at x = 40 beside 6
    // at 41, 7 at 96, 8 at 201 on another continent, 10 to 19 apart from x = 130.
    void UseStrip()
    {
        const int iWidth = 250;
        std::vector<int> aGrid(static_cast<std::size_t>(iWidth * 3), K);
        auto put = [&](int iProvince, int iX) { aGrid[static_cast<std::size_t>(iWidth + iX)] = iProvince; };
        for (int i = 1; i <= 5; ++i)
            put(i, i);
        put(9, 40);
        put(6, 41);
        put(7, 96);
        put(8, 201);
        for (int i = 10; i < 20; ++i)
            put(i, 130 + 2 * (i - 10));
        UseSmallMap(iWidth, 3, aGrid, 20, 20);
        for (int i = 1; i < 20; ++i)
            Province(i).SetContinent(i == 8 ? &_america : &_europe);
    }

    // The monthly statistics (neighbours, agreements) of every country, as a month's end makes them.
    static void Refresh()
    {
        for (const char* pTag : {"AAA", "BBB", "CCC", "DDD", "EEE"})
            Country(pTag).UpdateStatistics();
    }

    static void SetValue(const char* pFrom, const char* pTo, int iValue)
    {
        RelationOf(pFrom, pTo).SetValue(CFixedPoint(iValue));
        RelationOf(pTo, pFrom).SetValue(CFixedPoint(iValue));
    }

    static void SetStability(const char* pTag, int iValue)
    {
        Country(pTag).ChangeStability(CFixedPoint(iValue) - Country(pTag).GetStability());
    }

    // The country's ruler with that diplomatic skill; the test keeps him.
    void SetRulerDip(const char* pTag, int iDip)
    {
        _apRulers.push_back(std::make_unique<CMonarch>());
        Reader("ruler.txt", "DIP = " + std::to_string(iDip))->ReadObject(*_apRulers.back());
        Country(pTag).SetMonarch(_apRulers.back().get());
    }

    // A computer player leads the country for the test.
    void MakeComputer(const char* pTag)
    {
        _apComputers.push_back(std::make_unique<CAIPlayer>(Tag(pTag)));
        Country(pTag).SetAI(_apComputers.back().get());
    }

    // The world as every test and every case of a table starts: no ties, answers or pauses
    // between the countries, and their land, capitals, faith, government, culture, rulers and
    // standing as below, on 1460.1.1:
    // AAA: 1 2; BBB: 3 and 7 (far); DDD: 4, between BBB and CCC; CCC: 5, 6 and 9; EEE: 8, on
    // another continent, and 10 to 19, far from everybody.
    void Arrange()
    {
        GetGameState().GetDiplomacy().Reset();
        GetGameState().GetProposals().Clear();
        GetGameState().SetDate(CDate("1460.1.1"));
        for (int i : {1, 2})
            Give(i, "AAA");
        for (int i : {3, 7})
            Give(i, "BBB");
        Give(4, "DDD");
        for (int i : {5, 6, 9})
            Give(i, "CCC");
        for (int i : {8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19})
            Give(i, "EEE");
        const std::pair<const char*, int> aCapitals[] = {{"AAA", 1}, {"BBB", 3}, {"CCC", 5}, {"DDD", 4}, {"EEE", 8}};
        for (const auto& capital : aCapitals)
        {
            CCountry& country = Country(capital.first);
            for (CRelation* pRelation : country.GetRelations())
                pRelation->Reset();
            country.UpdateWarState(false);
            country.ClearPendingList();
            country.SetCapital(capital.second);
            country.SetReligion(GetReligionDatabase()->Find("catholic"));
            country.SetGovernment(GetGovernmentDatabase()->Find("monarchy"));
            country.SetPrimaryCulture(GetCultureDatabase()->Find("swedish"));
            country.SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
            country.SetAI(nullptr);
            country.SetMonarch(nullptr);
            country.AddPrestige(-country.GetPrestige());
            SetStability(capital.first, 0);
            country.SetBadboy(CFixedPoint(0));
        }
        for (const auto& capital : aCapitals)
            Country(capital.first).UpdateOverlord();
        Refresh();
    }

    // The action's command as every machine runs it (read back from its packet, tested,
    // executed); false when the test refuses it.
    static bool Send(const CDiplomaticAction& action)
    {
        return Deliver(*action.Clone()->CreateCommand());
    }

    // The recipient's answer with the stage to the last action that arrived for it.
    static bool Answer(const char* pRecipient, std::int32_t iStage)
    {
        const std::vector<CDiplomaticAction*>& apPending = Country(pRecipient).GetPendingList();
        if (apPending.empty())
            return false;
        std::unique_ptr<CDiplomaticAction> pAnswer = apPending.back()->Clone();
        pAnswer->SetStage(iStage);
        return Send(*pAnswer);
    }

    static std::unique_ptr<CDiplomaticAction> WithValue(std::unique_ptr<CDiplomaticAction> pAction, bool bValue)
    {
        pAction->SetValue(bValue);
        return pAction;
    }

    struct SChance
    {
        const char* _pName;
        std::function<void()> _setUp;
        int _iChance;
    };

    // The chance as the computer's diplomat asks it, with the recipient's distance to the
    // actor measured before; none for a kind without that form.
    static std::optional<int> ChanceAtMeasuredDistance(const CDiplomaticAction& action)
    {
        const CFixedPoint fDistance = action.GetRecipientCountry()->GetDistanceToCountry(action.GetActor());
        if (const auto* pMarriage = dynamic_cast<const CRoyalMarriageAction*>(&action))
            return pMarriage->AIEvaluate(fDistance);
        if (const auto* pAlliance = dynamic_cast<const CAllianceAction*>(&action))
            return pAlliance->AIEvaluate(fDistance);
        if (const auto* pTrade = dynamic_cast<const CTradeAgreementAction*>(&action))
            return pTrade->AIEvaluate(fDistance);
        if (const auto* pVassal = dynamic_cast<const CVassalAction*>(&action))
            return pVassal->AIEvaluate(fDistance);
        return std::nullopt;
    }

    // Each case from the same world, its own ties set up, the chance of the action it makes
    // (measured at the distance the diplomat measures, the same).
    void CheckChances(const std::vector<SChance>& aCases,
                             const std::function<std::unique_ptr<CDiplomaticAction>()>& make)
    {
        for (const SChance& c : aCases)
        {
            Arrange();
            c._setUp();
            Refresh();
            EXPECT_EQ(c._iChance, make()->AIEvaluate()) << c._pName;
            if (const std::optional<int> iMeasured = ChanceAtMeasuredDistance(*make()))
                EXPECT_EQ(c._iChance, *iMeasured) << c._pName << " at the measured distance";
        }
    }

    CContinent _europe{CString("europe")};
    CContinent _america{CString("america")};
    std::vector<std::unique_ptr<CMonarch>> _apRulers;
    std::vector<std::unique_ptr<CAIPlayer>> _apComputers;
};
}

TEST_F(AgreementActionTest, RoyalMarriageChancesAreClampedToOneAndNinetyNine)
{
    const auto far = [] { Country("BBB").SetCapital(7); };
    const std::vector<SChance> aCases = {
        // 50 + 10 (no casus belli) + 20 (culture group) + 5 (faith) + 5 (border) - 95 / 10.
        {"neighbours of one culture and faith, capitals 95 apart", far, 81},
        {"capitals 2 apart", [] {}, 90},
        {"the proposer owns fewer provinces", [&] { far(); Give(10, "BBB"); }, 91},
        {"a casus belli, a war and another culture group",
         [&] { far(); Country("BBB").AddCasusBelli(Tag("AAA")); StartWar("W", {"AAA"}, {"EEE"});
               Country("AAA").SetPrimaryCulture(GetCultureDatabase()->Find("french")); }, 41},
        {"another faith and no border",
         [] { Country("AAA").SetReligion(GetReligionDatabase()->Find("protestant")); Give(2, "CCC"); Give(10, "AAA"); }, 80},
        {"marriages on both sides",
         [] { Conclude<CRoyalMarriage>("AAA", "CCC"); Conclude<CRoyalMarriage>("BBB", "DDD");
              Conclude<CRoyalMarriage>("BBB", "EEE"); }, 87},
        {"every malus at -200",
         [&] { far(); SetValue("BBB", "AAA", -200); Country("BBB").AddCasusBelli(Tag("AAA"));
               StartWar("W", {"AAA"}, {"EEE"}); Country("AAA").SetPrimaryCulture(GetCultureDatabase()->Find("french")); }, 1},
        {"every bonus at +200", [] { SetValue("BBB", "AAA", 200); }, 99},
        // 25 + 10 + 20 + 5 + 5 + 10.
        {"to the emperor from within the empire, at -100",
         [] { SetValue("BBB", "AAA", -100); GetGameState().GetEmpire().SetEmperor(Tag("BBB"), false);
              Province(1).SetHre(false); }, 75},
    };
    CheckChances(aCases, [] { return std::make_unique<CRoyalMarriageAction>(Tag("AAA"), Tag("BBB"), GetGameDate(), true); });
    Province(1).ClearHre(false);
}

TEST_F(AgreementActionTest, AllianceChancesFollowRelationBordersAndContinents)
{
    struct SCase
    {
        const char* _pName;
        const char* _pRecipient;
        int _iRelation;
        bool _bComputer;
        std::function<void()> _setUp;
        int _iChance;
    };
    const auto none = [] {};
    const SCase aCases[] = {
        {"below -100", "BBB", -101, false, none, 0},
        // 300 / 12 + 10 + 5 (faith) + 20 (government).
        {"at -100", "BBB", -100, false, none, 43},
        {"neighbours at 0", "BBB", 0, false, none, 51},
        {"another religion group", "BBB", 0, false,
         [] { Country("BBB").SetReligion(GetReligionDatabase()->Find("sunni")); }, 26},
        {"another government", "BBB", 0, false,
         [] { Country("BBB").SetGovernment(GetGovernmentDatabase()->Find("republic")); }, 31},
        {"married", "BBB", 0, false, [] { Conclude<CRoyalMarriage>("AAA", "BBB"); }, 61},
        {"the proposer at war", "BBB", 0, false, [] { StartWar("W", {"AAA"}, {"EEE"}); }, 35},
        {"allies on both sides", "BBB", 0, false,
         [] { Conclude<CAlliance>("AAA", "CCC"); Conclude<CAlliance>("BBB", "DDD"); }, 11},
        {"to one's vassal", "BBB", 0, false, [] { Conclude<CVassal>("AAA", "BBB"); }, 1050},
        // CCC borders nobody AAA borders: 31 / 20 + 20; the computer does not divide.
        {"a human, same continent, no common neighbour", "CCC", 0, false, none, 21},
        {"a computer, same continent, no border", "CCC", 0, true, none, 51},
        // BBB borders both AAA and DDD.
        {"a human, a common neighbour", "DDD", 0, false, none, 51},
        {"a computer across continents", "EEE", 0, true, none, 0},
        // 31 / 2 / 20 + 20, then the unreachable 2000 / 10.
        {"a human across continents", "EEE", 0, false, none, -180},
    };
    for (const SCase& c : aCases)
    {
        Arrange();
        if (c._bComputer)
            MakeComputer("AAA");
        else
            Country("AAA").SetAI(nullptr);
        SetValue(c._pRecipient, "AAA", c._iRelation);
        c._setUp();
        Refresh();
        const CAllianceAction alliance(Tag("AAA"), Tag(c._pRecipient), GetGameDate());
        EXPECT_EQ(c._iChance, alliance.AIEvaluate()) << c._pName;
        EXPECT_EQ(c._iChance, ChanceAtMeasuredDistance(alliance).value_or(-9999)) << c._pName << " at the measured distance";
    }
}

TEST_F(AgreementActionTest, TradeAgreementChancesCountAgreementsAndDistance)
{
    const std::vector<SChance> aCases = {
        {"relation 0, nothing else", [] {}, 25},
        {"relation -200", [] { SetValue("BBB", "AAA", -200); }, 0},
        {"the recipient's agreements cost 20 each, the proposer's add 5",
         [] { Conclude<CTradeAgreement>("BBB", "CCC"); Conclude<CTradeAgreement>("AAA", "DDD");
              Conclude<CTradeAgreement>("AAA", "EEE"); }, 15},
        {"another religion group", [] { Country("BBB").SetReligion(GetReligionDatabase()->Find("sunni")); }, 5},
        {"at war", [] { StartWar("W", {"AAA"}, {"BBB"}); }, 0},
    };
    CheckChances(aCases, [] { return std::make_unique<CTradeAgreementAction>(Tag("AAA"), Tag("BBB"), GetGameDate()); });
    // A distance of 39 costs nothing, one of 40 a point.
    const std::vector<SChance> aFar = {
        {"39 apart", [] { Country("CCC").SetCapital(9); }, 25},
        {"40 apart", [] { Country("CCC").SetCapital(6); }, 24},
    };
    CheckChances(aFar, [] { return std::make_unique<CTradeAgreementAction>(Tag("AAA"), Tag("CCC"), GetGameDate()); });
}

TEST_F(AgreementActionTest, VassalisationChancesWeighSizeSkillAndStability)
{
    // AAA with 10 provinces and a ruler of skill 4, BBB with 2 beside it, 2 apart.
    const auto large = [this] {
        for (int i = 10; i < 18; ++i)
            Give(i, "AAA");
        SetRulerDip("AAA", 4);
    };
    const std::vector<SChance> aCases = {
        // 20 + 8 / 4 + 20 - 2.
        {"a human proposer", large, 40},
        {"a computer proposer", [&] { large(); MakeComputer("AAA"); }, 90},
        {"stabilities 2 and 1", [&] { large(); SetStability("BBB", 2); SetStability("AAA", 1); }, 35},
        {"the recipient larger", [] { Give(10, "BBB"); }, 0},
        {"at war", [&] { large(); StartWar("W", {"AAA"}, {"BBB"}); }, 0},
        {"already a subject", [&] { large(); Conclude<CVassal>("BBB", "AAA"); }, 0},
    };
    CheckChances(aCases, [] { return std::make_unique<CVassalAction>(Tag("AAA"), Tag("BBB"), GetGameDate()); });
    // No border to CCC, 40 away: 20 + 7 / 4 - 10 - 1 - 3.
    const std::vector<SChance> aApart = {{"no border, 40 apart", [&] { large(); Country("CCC").SetCapital(6); }, 7}};
    CheckChances(aApart, [] { return std::make_unique<CVassalAction>(Tag("AAA"), Tag("CCC"), GetGameDate()); });
}

TEST_F(AgreementActionTest, AnnexationChancesGrowWithTheYearsOfVassalage)
{
    // BBB AAA's vassal for 12 whole years, the relation 190, AAA's ruler of skill 5.
    const auto vassal = [this] {
        GetGameState().SetDate(CDate("1448.1.1"));
        Conclude<CVassal>("AAA", "BBB");
        GetGameState().SetDate(CDate("1460.1.1"));
        SetValue("AAA", "BBB", 190);
        SetRulerDip("AAA", 5);
    };
    const std::vector<SChance> aCases = {
        // 5 + 12 - 10 + 15.
        {"stability 0, badboy 0", vassal, 22},
        {"badboy 3", [&] { vassal(); Country("AAA").SetBadboy(CFixedPoint(3)); }, 19},
        {"stability -1", [&] { vassal(); SetStability("BBB", -1); }, 27},
        {"stability -3", [&] { vassal(); SetStability("BBB", -3); }, 42},
        {"one province more than its overlord", [&] { vassal(); Give(10, "BBB"); }, -3},
        {"the relation at 189", [&] { vassal(); SetValue("AAA", "BBB", 189); }, 0},
        {"at war", [&] { vassal(); StartWar("W", {"AAA"}, {"BBB"}); }, 0},
    };
    CheckChances(aCases, [] { return std::make_unique<CAnnexationAction>(Tag("AAA"), Tag("BBB"), GetGameDate()); });
}

TEST_F(AgreementActionTest, EachAnswerChangesRelationPrestigeAndStabilityAsDue)
{
    struct SCase
    {
        const char* _pName;
        std::function<void()> _setUp;
        std::function<std::unique_ptr<CDiplomaticAction>()> _make;
        std::int32_t _iAnswer;      // -1: none
        int _iRelation;             // AAA's and BBB's values towards each other afterwards
        std::int32_t _iPrestige;    // AAA's, thousandths
        int _iStability;            // AAA's
    };
    const auto marriage = [](bool bValue) {
        return [bValue] { return std::unique_ptr<CDiplomaticAction>(new CRoyalMarriageAction(Tag("AAA"), Tag("BBB"), GetGameDate(), bValue)); };
    };
    const auto alliance = [](bool bValue) {
        return [bValue] { return WithValue(std::make_unique<CAllianceAction>(Tag("AAA"), Tag("BBB"), GetGameDate()), bValue); };
    };
    const auto trade = [](bool bValue) {
        return [bValue] { return WithValue(std::make_unique<CTradeAgreementAction>(Tag("AAA"), Tag("BBB"), GetGameDate()), bValue); };
    };
    const auto vassal = [](bool bValue) {
        return [bValue] { return WithValue(std::make_unique<CVassalAction>(Tag("AAA"), Tag("BBB"), GetGameDate()), bValue); };
    };
    const auto none = [] {};
    const auto married = [] { Conclude<CRoyalMarriage>("AAA", "BBB"); };
    const auto allied = [] { Conclude<CAlliance>("AAA", "BBB"); };
    const auto ready = [] { Conclude<CRoyalMarriage>("AAA", "BBB"); Conclude<CAlliance>("AAA", "BBB"); SetValue("AAA", "BBB", 190); };
    const std::int32_t A = CDiplomaticAction::_STAGE_ACCEPTED_;
    const std::int32_t R = CDiplomaticAction::_STAGE_REFUSED_;
    const SCase aCases[] = {
        {"a marriage accepted", none, marriage(true), A, 25, 10, 0},
        {"a marriage refused", none, marriage(true), R, -10, -50, 0},
        {"a marriage broken", married, marriage(false), -1, -40, -10, -1},
        {"a marriage broken at -180", [&] { married(); SetValue("AAA", "BBB", -180); }, marriage(false), -1, -200, -10, -1},
        {"an alliance accepted", none, alliance(true), A, 15, 10, 0},
        {"an alliance refused", none, alliance(true), R, -5, 0, 0},
        {"an alliance cancelled", allied, alliance(false), -1, -80, -10, 0},
        {"a trade agreement accepted", none, trade(true), A, 20, 10, 0},
        {"a trade agreement refused", none, trade(true), R, -20, 0, 0},
        {"a trade agreement cancelled", [] { Conclude<CTradeAgreement>("AAA", "BBB"); }, trade(false), -1, -25, -10, 0},
        {"a vassalage accepted", ready, vassal(true), A, 190, 20, 0},
        {"a vassalage refused", ready, vassal(true), R, 160, 0, 0},
        {"a vassal released", [] { Conclude<CVassal>("AAA", "BBB"); }, vassal(false), -1, -50, -20, 0},
        {"a vassal breaking free", [] { Conclude<CVassal>("BBB", "AAA"); }, vassal(false), -1, -100, -20, -3},
    };
    for (const SCase& c : aCases)
    {
        Arrange();
        c._setUp();
        Refresh();
        const std::unique_ptr<CDiplomaticAction> pAction = c._make();
        ASSERT_TRUE(Send(*pAction)) << c._pName;
        if (c._iAnswer >= 0)
        {
            GetGameState().SetDate(CDate("1460.1.2"));
            ASSERT_TRUE(Answer("BBB", c._iAnswer)) << c._pName;
            GetGameState().SetDate(CDate("1460.1.1"));
        }
        EXPECT_EQ(CFixedPoint(c._iRelation), RelationOf("AAA", "BBB").GetValue()) << c._pName;
        EXPECT_EQ(CFixedPoint(c._iRelation), RelationOf("BBB", "AAA").GetValue()) << c._pName;
        EXPECT_EQ(CFixedPoint::FromRaw(c._iPrestige), Country("AAA").GetPrestige()) << c._pName;
        EXPECT_EQ(CFixedPoint(c._iStability), Country("AAA").GetStability()) << c._pName;
    }
    // The breaking vassal's badboy; what the accepted agreements leave behind, dated the day
    // the proposal was sent.
    EXPECT_EQ(CFixedPoint(2), Country("AAA").GetBadboy());
    Arrange();
    ASSERT_TRUE(Send(*marriage(true)()));
    GetGameState().SetDate(CDate("1460.1.20"));
    ASSERT_TRUE(Answer("BBB", A));
    ASSERT_NE(nullptr, RelationOf("BBB", "AAA").GetRoyalMarriage());
    EXPECT_EQ(CDate("1460.1.1"), RelationOf("BBB", "AAA").GetRoyalMarriage()->GetStartDate());
    EXPECT_EQ(Tag("AAA"), RelationOf("BBB", "AAA").GetRoyalMarriage()->GetFirst());
}

TEST_F(AgreementActionTest, AnEmbargoTurnsEveryCountryOfTheRecipientsFaithAgainstTheActor)
{
    Country("AAA").SetReligion(GetReligionDatabase()->Find("sunni"));
    Country("EEE").SetReligion(GetReligionDatabase()->Find("protestant"));
    ASSERT_TRUE(Send(CEmbargoAction(Tag("AAA"), Tag("BBB"), GetGameDate(), true)));
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsTradeRefused());
    // One-sided.
    EXPECT_FALSE(RelationOf("BBB", "AAA").IsTradeRefused());
    EXPECT_EQ(CFixedPoint(-35), RelationOf("BBB", "AAA").GetValue());
    EXPECT_EQ(CFixedPoint(-10), RelationOf("CCC", "AAA").GetValue());
    EXPECT_EQ(CFixedPoint(-10), RelationOf("DDD", "AAA").GetValue());
    EXPECT_EQ(CFixedPoint(0), RelationOf("EEE", "AAA").GetValue());
    // Not a proposal: nothing waits for an answer, and the pause runs.
    EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty());
    GetGameState().SetDate(CDate("1460.2.2"));
    ASSERT_TRUE(Send(CEmbargoAction(Tag("AAA"), Tag("BBB"), GetGameDate(), false)));
    EXPECT_FALSE(RelationOf("AAA", "BBB").IsTradeRefused());
    EXPECT_EQ(CFixedPoint(-20), RelationOf("BBB", "AAA").GetValue());
    EXPECT_EQ(CFixedPoint(-10), RelationOf("CCC", "AAA").GetValue());
    // Possible in war too, but never against one's overlord.
    StartWar("W", {"AAA"}, {"CCC"});
    EXPECT_TRUE(CEmbargoAction(Tag("AAA"), Tag("CCC"), GetGameDate(), true).CanSend());
    Conclude<CVassal>("DDD", "AAA");
    EXPECT_FALSE(CEmbargoAction(Tag("AAA"), Tag("DDD"), GetGameDate(), true).IsPossible());
}

TEST_F(AgreementActionTest, AnAcceptedVassalageEndsTheVassalsOtherAlliances)
{
    Conclude<CRoyalMarriage>("AAA", "BBB");
    Conclude<CAlliance>("AAA", "BBB");
    Conclude<CAlliance>("BBB", "CCC");
    Conclude<CAlliance>("DDD", "BBB");
    Conclude<CAlliance>("CCC", "DDD");
    SetValue("AAA", "BBB", 195);
    ASSERT_TRUE(Send(CVassalAction(Tag("AAA"), Tag("BBB"), GetGameDate())));
    ASSERT_TRUE(Answer("BBB", CDiplomaticAction::_STAGE_ACCEPTED_));
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsOverlord());
    EXPECT_TRUE(Country("BBB").IsVassal());
    EXPECT_EQ(Tag("AAA"), Country("BBB").GetOverlord());
    EXPECT_TRUE(RelationOf("BBB", "AAA").HasAlliance());
    EXPECT_FALSE(RelationOf("BBB", "CCC").HasAlliance());
    EXPECT_FALSE(RelationOf("BBB", "DDD").HasAlliance());
    // Alliances without the vassal stand; the relations list keeps only what stands.
    EXPECT_TRUE(RelationOf("CCC", "DDD").HasAlliance());
    int iAlliances = 0;
    for (const std::shared_ptr<CDiplomaticAgreement>& pAgreement : GetGameState().GetDiplomacy().GetRelations())
        iAlliances += pAgreement->GetType() == _KEYWORD_ALLIANCE_ ? 1 : 0;
    EXPECT_EQ(2, iAlliances);
    // A vassal sends no embargo against its overlord, and no release during a truce.
    EXPECT_FALSE(CEmbargoAction(Tag("BBB"), Tag("AAA"), GetGameDate(), true).IsPossible());
    CVassalAction release(Tag("AAA"), Tag("BBB"), GetGameDate());
    release.SetValue(false);
    RelationOf("AAA", "BBB").SetLastWar(CDate("1459.6.1"));
    EXPECT_FALSE(release.IsPossible());
}

TEST_F(AgreementActionTest, AnAnnexationIsSentAfterTenYearsAtCloseRelationsAndTakesTheVassalOver)
{
    GetGameState().SetDate(CDate("1450.3.1"));
    Conclude<CVassal>("AAA", "BBB");
    SetValue("AAA", "BBB", 190);
    // Ten years to the day are not enough.
    CDate tenYears("1450.3.1");
    tenYears.AddYears(10);
    GetGameState().SetDate(tenYears);
    EXPECT_FALSE(Send(CAnnexationAction(Tag("AAA"), Tag("BBB"), GetGameDate())));
    CDate later = tenYears;
    later.AddDays(1);
    GetGameState().SetDate(later);
    SetValue("AAA", "BBB", 189);
    EXPECT_FALSE(Send(CAnnexationAction(Tag("AAA"), Tag("BBB"), GetGameDate())));
    SetValue("AAA", "BBB", 190);
    ASSERT_TRUE(Send(CAnnexationAction(Tag("AAA"), Tag("BBB"), GetGameDate())));
    ASSERT_EQ(1u, GetGameState().GetProposals().GetProposals().size());
    // The relation is not asked again when the answer comes.
    SetValue("AAA", "BBB", 100);
    ASSERT_TRUE(Answer("BBB", CDiplomaticAction::_STAGE_ACCEPTED_));
    EXPECT_EQ(Tag("AAA"), Province(3).GetOwnerTag());
    EXPECT_EQ(Tag("AAA"), Province(7).GetOwnerTag());
    EXPECT_FALSE(Country("BBB").Exists());
    EXPECT_FALSE(RelationOf("AAA", "BBB").HasSubjectAgreement());
    EXPECT_EQ(CFixedPoint::FromRaw(50), Country("AAA").GetPrestige());
    // BBB's two provinces are no cities: no badboy.
    EXPECT_EQ(CFixedPoint(0), Country("AAA").GetBadboy());
}

TEST_F(AgreementActionTest, ForgedFormsAreRefusedByTheHostAndAtExecution)
{
    auto text = [](const std::string& sAction) {
        return ReadText("diplomaticactioncommand={ " + sAction + " }");
    };
    auto action = [](const char* pKind, int iStage, const char* pActor, const char* pRecipient, bool bValue) {
        return std::string(pKind) + "={ type=" + std::to_string(iStage) + " actor=\"" + pActor + "\" recipient=\"" +
               pRecipient + "\" date=\"1460.1.1\" value=" + (bValue ? "yes" : "no") + " }";
    };
    Conclude<CTradeAgreement>("AAA", "BBB");
    Conclude<CAlliance>("AAA", "CCC");
    Country("BBB").SetGovernment(GetGovernmentDatabase()->Find("republic"));
    struct SCase
    {
        const char* _pName;
        std::string _sAction;
        std::uint32_t _iMachine;
    };
    // Stage 1 and 2 of what nobody answers, and stage 0 forms the sender's view never offers.
    const SCase aCases[] = {
        {"an embargo answered", action("embargoaction", 2, "AAA", "BBB", true), 4},
        {"an alliance cancellation answered", action("allianceaction", 2, "AAA", "CCC", false), 4},
        {"a trade cancellation answered", action("tradeagreementaction", 1, "AAA", "BBB", false), 4},
        {"a release answered", action("vassalaction", 2, "BBB", "AAA", false), 3},
        {"a break of a marriage answered", action("royal_marriage", 1, "BBB", "AAA", false), 3},
        {"an alliance accepted that nobody offered", action("allianceaction", 2, "BBB", "AAA", true), 3},
        {"a marriage to a republic", action("royal_marriage", 0, "AAA", "BBB", true), 3},
        {"a vassalage without marriage or alliance", action("vassalaction", 0, "AAA", "CCC", true), 3},
        {"an annexation of no vassal", action("annexationaction", 0, "AAA", "BBB", true), 3},
        {"a second trade agreement", action("tradeagreementaction", 0, "AAA", "BBB", true), 3},
        {"an embargo sent by the recipient's machine", action("embargoaction", 0, "AAA", "BBB", true), 4},
    };
    for (const SCase& c : aCases)
    {
        const std::unique_ptr<CCommand> pCommand = text(c._sAction);
        ASSERT_NE(nullptr, pCommand) << c._pName;
        EXPECT_FALSE(HostRelays(*pCommand, c._iMachine)) << c._pName;
    }
    // All but the last are refused on every machine too.
    for (std::size_t i = 0; i + 1 < std::size(aCases); ++i)
        EXPECT_FALSE(text(aCases[i]._sAction)->IsValid()) << aCases[i]._pName;
    // The same embargo from its actor's machine is relayed and carried out.
    const std::unique_ptr<CCommand> pEmbargo = text(action("embargoaction", 0, "AAA", "BBB", true));
    EXPECT_TRUE(HostRelays(*pEmbargo, 3));
    ASSERT_TRUE(pEmbargo->IsValid());
    pEmbargo->Execute();
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsTradeRefused());
    EXPECT_TRUE(RelationOf("AAA", "BBB").HasTradeAgreement());
    EXPECT_TRUE(RelationOf("AAA", "CCC").HasAlliance());

    // A proposal that became impossible before its answer does nothing when accepted.
    ASSERT_TRUE(Send(CAllianceAction(Tag("AAA"), Tag("DDD"), GetGameDate())));
    StartWar("W", {"AAA"}, {"DDD"});
    EXPECT_FALSE(Answer("DDD", CDiplomaticAction::_STAGE_ACCEPTED_));
    EXPECT_FALSE(RelationOf("AAA", "DDD").HasAlliance());
}

// A marriage proposed again once the diplomats' month is over: every machine judges it by the
// proposals that wait for their answer, whatever its own pending list holds (the computer's
// machine empties the list it answers, a player's screen his own, the others keep theirs).
TEST_F(AgreementActionTest, AProposalSentAgainIsJudgedAlikeWhateverAMachinesPendingListHolds)
{
    struct SCase
    {
        const char* _pName;
        const char* _pRecipient;    // BBB is machine 4's, CCC the computer's
        bool _bAnswered;            // the first proposal was answered before the second
        bool _bListKept;            // this machine's list still holds the first
        bool _bSecondValid;
    };
    const SCase aCases[] = {
        {"answered by the computer, the entry kept", "CCC", true, true, true},
        {"answered by the computer, the entry gone", "CCC", true, false, true},
        {"waiting for a player, the entry kept", "BBB", false, true, false},
        {"waiting for a player, his screen emptied the list", "BBB", false, false, false},
    };
    for (const SCase& c : aCases)
    {
        Arrange();
        GetGameState().SetController(Tag("CCC"), CGameStateBase::_CONTROLLER_COMPUTER_);
        const CRoyalMarriageAction first(Tag("DDD"), Tag(c._pRecipient), GetGameDate(), true);
        ASSERT_TRUE(Send(first)) << c._pName;
        if (c._bAnswered)
        {
            GetGameState().SetDate(CDate("1460.1.2"));
            ASSERT_TRUE(Answer(c._pRecipient, CDiplomaticAction::_STAGE_REFUSED_)) << c._pName;
            // The answer took the entry off the list, here as on every machine.
            EXPECT_TRUE(Country(c._pRecipient).GetPendingList().empty()) << c._pName;
        }
        // This machine's view of what arrived.
        Country(c._pRecipient).ClearPendingList();
        if (c._bListKept)
            Country(c._pRecipient).AddPendingAction(first.Clone().release());
        // The recipient is a player's from here, whose list no day expires.
        GetGameState().SetController(Tag(c._pRecipient), CGameStateBase::_CONTROLLER_REMOTE_);
        GetGameState().SetDate(CDate("1460.2.3"));
        const CRoyalMarriageAction second(Tag("DDD"), Tag(c._pRecipient), GetGameDate(), true);
        EXPECT_EQ(c._bSecondValid, second.Clone()->CreateCommand()->IsValid()) << c._pName;
        EXPECT_EQ(!c._bSecondValid, second.IsAlreadyPending()) << c._pName;
    }
}
