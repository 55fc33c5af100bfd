// The terms of a peace: their price in war score, when a demand is enforceable (a score above 40
// that covers the price), who gives and who takes in a war of two against two, and the written
// form that travels inside a peace request.
#include "../gamestate/smallworld.h"

#include "country/alliance.h"
#include "country/union.h"
#include "country/vassal.h"
#include "diplomacy/peaceoffer.h"
#include "diplomacy/requestpeaceaction.h"

#include <functional>
#include <utility>

namespace
{
class PeaceOfferTest : public CSmallWorldTest
{
protected:
    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        // AAA leads the attackers with CCC, BBB the defenders with DDD; EEE stands aside.
        MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { } EEE = { }", 10);
        _pLog->Clear();
        GiveCity(1, "AAA", 0);
        GiveCity(2, "CCC", 0);
        GiveCity(3, "BBB", 39);     // value 40
        GiveCity(4, "BBB", 0);      // value 1
        GiveCity(5, "BBB", 5);      // value 6: BBB keeps a city in every case
        GiveCity(6, "DDD", 2);      // value 3
        GiveCity(7, "EEE", 0);
        GiveCity(8, "DDD", 0);      // DDD keeps a city too
        _pWar = StartWar("The War", {"AAA", "CCC"}, {"BBB", "DDD"});
    }

    static std::vector<std::string> Names(const CList<CCountryTag>& tags)
    {
        std::vector<std::string> asNames;
        for (const CCountryTag& tag : tags)
            asNames.push_back(tag.GetText().ToStdString());
        return asNames;
    }

    // The terms of a "terms = { ... }" text.
    CPeaceOffer ReadTerms(const std::string& sText)
    {
        struct SHolder : CPersistent
        {
            void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
            {
                if (iKey == _KEYWORD_TERMS_)
                    reader.ReadObject(_terms);
                else
                    CPersistent::HandleToken(reader, iKey);
            }
            CPeaceOffer _terms;
        } holder;
        std::unique_ptr<CPersistentReader> pReader = Reader("terms.txt", sText);
        while (!pReader->AtEnd())
        {
            pReader->ReadStatement();
            holder.HandleToken(*pReader, pReader->GetKey().GetKind());
            pReader->EndStatement();
        }
        CPeaceOffer terms;
        terms.Assign(holder._terms);
        terms.SetBetter(holder._terms.IsBetter());
        return terms;
    }

    CWar* _pWar = nullptr;
};
}

TEST_F(PeaceOfferTest, ThePriceCountsEachTermAsWritten)
{
    struct SCase
    {
        const char* _pName;
        std::function<void(CPeaceOffer&)> _make;
        int _iCost;
    };
    const SCase aCases[] = {
        {"white peace", [](CPeaceOffer&) {}, 0},
        {"an occupied province costs twice its value", [](CPeaceOffer& o) { Occupy(5, "AAA"); o.AddProvince(5); }, 12},
        {"an unoccupied one four times", [](CPeaceOffer& o) { o.AddProvince(5); }, 24},
        {"a given-up core half its value, truncated", [](CPeaceOffer& o) { o.AddCore(5); o.AddCore(4); }, 3},
        {"100 money", [](CPeaceOffer& o) { o.SetTreasury(100); }, 4},
        {"24 money", [](CPeaceOffer& o) { o.SetTreasury(24); }, 0},
        {"a negative sum is stored as 0", [](CPeaceOffer& o) { o.SetTreasury(-50); }, 0},
        {"religion, vassal and union", [](CPeaceOffer& o) { o.SetReligion(true); o.SetVassal(true); o.SetUnion(true); }, 160},
        {"a released country and a released vassal",
         [](CPeaceOffer& o) { o.AddCountry(Tag("EEE")); o.AddReleasedVassal(Tag("DDD")); }, 70},
        {"annexation has no price", [](CPeaceOffer& o) { o.SetAnnex(true); }, 0},
    };
    for (const SCase& c : aCases)
    {
        for (int i = 1; i <= 8; ++i)
            Province(i).SetController(Province(i).GetOwnerTag(), GetGameState().GetDate(), false);
        CPeaceOffer offer;
        c._make(offer);
        EXPECT_EQ(c._iCost, offer.GetCost()) << c._pName;
        EXPECT_GE(offer.GetTreasury(), 0) << c._pName;
    }
    CPeaceOffer annex;
    annex.SetAnnex(true);
    EXPECT_FALSE(annex.IsWhitePeace());
    EXPECT_TRUE(CPeaceOffer().IsWhitePeace());
}

TEST_F(PeaceOfferTest, ADemandIsEnforceableOnlyAboveFortyAndWhenTheScoreCoversThePrice)
{
    struct SCase
    {
        std::vector<int> _aiOccupied;   // by AAA
        bool _bDemand;
        int _iTreasury;                 // the price is a 25th of it
        const char* _pProposer;
        const char* _pRecipient;
        bool _bEnforceable;
    };
    const SCase aCases[] = {
        {{3}, true, 25, "AAA", "BBB", false},           // score 40: not enough
        {{3, 4}, true, 1000, "AAA", "BBB", true},       // score 41, price 40
        {{3, 4}, true, 1025, "AAA", "BBB", false},      // score 41, price 41
        {{3, 4}, false, 25, "AAA", "BBB", false},       // an offer, not a demand
        {{3, 4}, true, 0, "AAA", "BBB", false},         // a white peace
        {{3, 4}, true, 25, "AAA", "EEE", false},        // no common war
        {{3, 4}, true, 25, "BBB", "AAA", false},        // the losing side's demand
    };
    for (const SCase& c : aCases)
    {
        for (int i = 1; i <= 8; ++i)
            Province(i).SetController(Province(i).GetOwnerTag(), GetGameState().GetDate(), false);
        for (int iProvince : c._aiOccupied)
            Occupy(iProvince, "AAA");
        CPeaceOffer offer;
        offer.SetDemand(c._bDemand);
        offer.SetTreasury(c._iTreasury);
        offer.SetBetter(!c._bEnforceable);
        offer.UpdateEnforceable(Tag(c._pProposer), Tag(c._pRecipient));
        EXPECT_EQ(c._bEnforceable, offer.IsBetter())
            << c._pProposer << " to " << c._pRecipient << ", " << c._aiOccupied.size() << " held, " << c._iTreasury;
    }
}

TEST_F(PeaceOfferTest, ALeaderGivesAndTakesForItsWholeSideAndAFollowerOnlyForItself)
{
    struct SCase
    {
        const char* _pProposer;
        const char* _pRecipient;
        bool _bDemand;
        std::vector<std::string> _asReceiving;
        std::vector<std::string> _asGiving;
        int _iScoreOfProposer;
    };
    Occupy(3, "CCC");   // value 40, held by the attackers' follower
    Occupy(6, "AAA");   // value 3, held by the attackers' leader
    const SCase aCases[] = {
        {"AAA", "BBB", true, {"AAA", "CCC"}, {"BBB", "DDD"}, 43},
        {"AAA", "BBB", false, {"BBB", "DDD"}, {"AAA", "CCC"}, 43},
        {"CCC", "BBB", true, {"CCC"}, {"BBB", "DDD"}, 40},
        {"AAA", "DDD", true, {"AAA", "CCC"}, {"DDD"}, 3},
        {"DDD", "CCC", true, {"DDD"}, {"CCC"}, 0},
    };
    for (const SCase& c : aCases)
    {
        CPeaceOffer offer;
        offer.SetDemand(c._bDemand);
        offer.BuildSides(Tag(c._pProposer), Tag(c._pRecipient));
        EXPECT_EQ(c._asReceiving, Names(offer.GetReceivingSide())) << c._pProposer << " to " << c._pRecipient;
        EXPECT_EQ(c._asGiving, Names(offer.GetGivingSide())) << c._pProposer << " to " << c._pRecipient;
        EXPECT_EQ(c._iScoreOfProposer, _pWar->CalcWarScore(Tag(c._pProposer), Tag(c._pRecipient)));
        EXPECT_EQ(-c._iScoreOfProposer, _pWar->CalcWarScore(Tag(c._pRecipient), Tag(c._pProposer)));
    }
    // A ceded province goes to the member of the receiving side that holds it, else its leader.
    CPeaceOffer demand;
    demand.SetDemand(true);
    demand.BuildSides(Tag("AAA"), Tag("BBB"));
    EXPECT_EQ(Tag("CCC"), demand.GetProvinceReceiver(Province(3)));
    EXPECT_EQ(Tag("AAA"), demand.GetProvinceReceiver(Province(4)));
    std::vector<int> aiDemandable;
    demand.GetDemandableProvinces(Tag("AAA"), Tag("BBB"), aiDemandable);
    EXPECT_EQ((std::vector<int>{3, 6}), aiDemandable);
    CPeaceOffer alone;
    alone.SetDemand(true);
    alone.BuildSides(Tag("CCC"), Tag("BBB"));
    EXPECT_EQ(Tag("CCC"), alone.GetProvinceReceiver(Province(6)));
}

TEST_F(PeaceOfferTest, TheWrittenTermsReadBackTheSameAndASentNegativeSumStaysNegative)
{
    CPeaceOffer offer;
    offer.SetDemand(true);
    offer.SetReligion(true);
    offer.SetTreasury(300);
    offer.AddProvince(3);
    offer.AddProvince(4);
    offer.AddCore(6);
    offer.AddReleasedVassal(Tag("DDD"));
    offer.AddCountry(Tag("EEE"));
    offer.SetBetter(true);
    CByteBuffer buffer;
    {
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        writer.WriteObject(_KEYWORD_TERMS_, offer);
    }
    const std::string sText(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    EXPECT_NE(std::string::npos, sText.find("demand=yes")) << sText;
    EXPECT_LT(sText.find("union=no"), sText.find("treasury=300")) << sText;
    EXPECT_LT(sText.find("province=3"), sText.find("core=6")) << sText;

    const CPeaceOffer read = ReadTerms(sText);
    EXPECT_TRUE(read.HasSameTerms(offer));
    EXPECT_TRUE(read.IsBetter());
    EXPECT_EQ((std::vector<int>{3, 4}), read.GetProvinces());
    CPeaceOffer changed;
    changed.Assign(read);
    changed.RemoveProvince(4);
    EXPECT_FALSE(changed.HasSameTerms(offer));

    EXPECT_EQ(-40, ReadTerms("terms = { demand = yes treasury = -40 }").GetTreasury());
}

TEST_F(PeaceOfferTest, ARecipientWithoutProvincesTakesAComputersTermsAndACheapDemandUnasked)
{
    struct SCase
    {
        bool _bHoldsNone;       // BBB's provinces all held by AAA
        bool _bHumanActor;
        bool _bDemand;
        int _iTreasury;         // the price is a 25th of it
        int _iStage;
        bool _bUnasked;
    };
    const SCase aCases[] = {
        {false, false, false, 0, 0, false},   // still holds land: asked
        {true, false, false, 0, 0, true},     // a computer's terms, whatever they are
        {true, false, true, 5000, 0, true},
        {true, true, true, 2500, 0, true},    // a human's demand priced 100
        {true, true, true, 2525, 0, false},   // priced 101
        {true, true, false, 0, 0, false},     // a human's offer is asked
        {true, false, false, 0, 2, false},    // answered already
    };
    for (const SCase& c : aCases)
    {
        for (int iProvince : {3, 4, 5})
            Province(iProvince).SetController(Tag(c._bHoldsNone ? "AAA" : "BBB"), GetGameState().GetDate(), false);
        GetGameState().SetController(Tag("AAA"), c._bHumanActor ? CGameStateBase::_CONTROLLER_REMOTE_
                                                                 : CGameStateBase::_CONTROLLER_COMPUTER_);
        CPeaceOffer terms;
        terms.SetDemand(c._bDemand);
        terms.SetTreasury(c._iTreasury);
        CRequestPeaceAction request(Tag("AAA"), Tag("BBB"), terms, GetGameState().GetDate());
        request.SetStage(c._iStage);
        EXPECT_EQ(c._bUnasked, request.IsAcceptedUnasked())
            << c._bHoldsNone << c._bHumanActor << c._bDemand << " " << c._iTreasury << " stage " << c._iStage;
    }
    GetGameState().SetController(Tag("AAA"), CGameStateBase::_CONTROLLER_COMPUTER_);
}

// The new vassal keeps no alliance but its overlord's, and a union of it stands on an alliance
// (a loaded game reports one without it as an error): the union ends with the alliance.
TEST_F(PeaceOfferTest, AVassalMadeByPeaceLeavesItsUnionWithItsAlliances)
{
    Conclude<CAlliance>("EEE", "BBB");
    Conclude<CUnion>("EEE", "BBB");
    ASSERT_TRUE(RelationOf("EEE", "BBB").IsUnion());
    CPeaceOffer terms;
    terms.SetDemand(true);
    terms.SetVassal(true);
    CRequestPeaceAction request(Tag("AAA"), Tag("BBB"), terms, GetGameState().GetDate());
    request.SetStage(CDiplomaticAction::_STAGE_ACCEPTED_);
    request.DoEffect();
    EXPECT_TRUE(RelationOf("AAA", "BBB").IsOverlord());
    for (const auto& [pA, pB] : {std::pair{"EEE", "BBB"}, std::pair{"BBB", "EEE"}})
    {
        EXPECT_FALSE(RelationOf(pA, pB).HasAlliance()) << pA;
        EXPECT_FALSE(RelationOf(pA, pB).HasSubjectAgreement()) << pA;
    }
}

TEST_F(PeaceOfferTest, ASubjectLeavesPeaceToItsOverlordOnlyWhileTheOverlordLeadsASideOfTheWar)
{
    // Two years on, the even war is old enough for a white peace to be weighed.
    CDate later = GetGameDate();
    later.AddYears(2);
    GetGameState().SetDate(later);
    const auto chance = [] { return CRequestPeaceAction(Tag("AAA"), Tag("DDD"), CPeaceOffer(), GetGameDate()).AIEvaluate(); };
    const int iFree = chance();
    ASSERT_GT(iFree, 0);

    // EEE stands aside: its subject makes its own peace.
    std::shared_ptr<CVassal> pAside = Conclude<CVassal>("EEE", "DDD");
    ASSERT_EQ(Tag("EEE").GetIndex(), Country("DDD").GetOverlord().GetIndex());
    EXPECT_EQ(iFree, chance());
    pAside->Deactivate();
    GetGameState().GetDiplomacy().RemoveRelation(pAside.get(), false);

    // BBB leads DDD's side: the peace is BBB's to make.
    Conclude<CVassal>("BBB", "DDD");
    ASSERT_EQ(Tag("BBB").GetIndex(), Country("DDD").GetOverlord().GetIndex());
    EXPECT_EQ(0, chance());
    // Once BBB has left the war, DDD answers for itself again.
    _pWar->RemoveDefender(Tag("BBB"), false);
    EXPECT_EQ(iFree, chance());

    // An overlord that follows another leader cannot make the peace: a subject that leads
    // its side answers for itself.
    _pWar->AddDefender(Tag("BBB"), false, false);
    ASSERT_EQ(Tag("DDD").GetIndex(), _pWar->GetDefenders().GetHead()->GetValue().GetIndex());
    EXPECT_EQ(iFree, chance());
}

TEST_F(PeaceOfferTest, QuietMonthsAndEachYearOfWarBeyondTenWeighInTheAnswerWhateverTheTerms)
{
    CPeaceOffer white;
    CPeaceOffer demand;
    demand.SetDemand(true);
    demand.SetTreasury(50);
    const CDate start = GetGameDate();
    const auto after = [&](int iMonths)
    {
        CDate date = start;
        date.AddMonths(iMonths);
        GetGameState().SetDate(date);
        // A skirmish today: never a quiet month.
        _pWar->SetLastActionDate(date);
    };
    const auto answer = [](const CPeaceOffer& terms)
    { return CRequestPeaceAction(Tag("AAA"), Tag("BBB"), terms, GetGameDate()).AIEvaluate(); };

    after(24);
    EXPECT_EQ(0, _pWar->GetYearsWorn());
    const int iWhite = answer(white);
    const int iDemand = answer(demand);
    after(131);
    EXPECT_EQ(0, _pWar->GetYearsWorn());
    EXPECT_EQ(iWhite, answer(white));
    after(132);
    EXPECT_EQ(1, _pWar->GetYearsWorn());
    // Neither borders the other: each worn year counts six.
    after(360);
    ASSERT_EQ(20, _pWar->GetYearsWorn());
    EXPECT_EQ(iWhite + 120, answer(white));
    EXPECT_EQ(iDemand + 120, answer(demand));

    // Ten months without action weigh in a demand's answer as in an empty offer's.
    after(24);
    CDate quiet = GetGameDate();
    quiet.AddMonths(10);
    GetGameState().SetDate(quiet);
    EXPECT_EQ(iWhite + 60, answer(white));
    EXPECT_EQ(iDemand + 60, answer(demand));
}

TEST_F(PeaceOfferTest, ASideAheadWeighsAWhitePeaceByItsWarScore)
{
    // Two years on, the war is old enough for any answer.
    CDate later = GetGameDate();
    later.AddYears(2);
    GetGameState().SetDate(later);
    _pWar->SetLastActionDate(later);
    const auto chance = [] { return CRequestPeaceAction(Tag("BBB"), Tag("AAA"), CPeaceOffer(), GetGameDate()).AIEvaluate(); };
    const int iEven = chance();
    const struct
    {
        std::vector<int> _aiHeld;
        int _iScore;
    } cases[] = {{{4}, 1}, {{3}, 40}, {{3, 4}, 41}};
    for (const auto& test : cases)
    {
        for (int i : {3, 4})
            Occupy(i, "BBB");
        for (int i : test._aiHeld)
            Occupy(i, "AAA");
        ASSERT_EQ(test._iScore, _pWar->CalcWarScore(Tag("AAA"), Tag("BBB")));
        EXPECT_EQ(iEven - test._iScore, chance()) << test._iScore;
    }
    // Behind, the score changes nothing of a white peace's answer.
    const auto behind = [] { return CRequestPeaceAction(Tag("AAA"), Tag("BBB"), CPeaceOffer(), GetGameDate()).AIEvaluate(); };
    for (int i : {3, 4})
        Occupy(i, "BBB");
    const int iBehindEven = behind();
    Occupy(3, "AAA");
    ASSERT_EQ(-40, _pWar->CalcWarScore(Tag("BBB"), Tag("AAA")));
    EXPECT_EQ(iBehindEven, behind());
}
