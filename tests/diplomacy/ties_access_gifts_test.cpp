// Guarantees and warnings, military access, insults, gifts and claims on the throne, each sent
// by its country's player through the session and answered, where it is a proposal, by the
// recipient's player: the records, flags, relation changes, money and draws they give, and
// the forms the host and every machine refuse.
#include "../gamestate/smallworld.h"

#include "country/guarantee.h"
#include "country/monarch.h"
#include "country/royalmarriage.h"
#include "country/warning.h"
#include "diplomacy/declarewaraction.h"
#include "diplomacy/diplomacysupport.h"
#include "diplomacy/guaranteeaction.h"
#include "diplomacy/insultaction.h"
#include "diplomacy/milaccessaction.h"
#include "diplomacy/proposalrecord.h"

#include <functional>
#include <tuple>
#include <utility>

namespace
{
// Gives each test a fresh world of four countries with one city each, AAA played by player 3 and
// BBB by player 4. A test sends an action through SendAction with a player's number, or hands its
// command to Deliver, and then reads both relation records, since what AAA holds towards BBB is
// kept apart from what BBB holds towards AAA.
class TiesAccessGiftsTest : public CSmallWorldTest
{
protected:
    static constexpr std::int32_t ACCEPT = CDiplomaticAction::_STAGE_ACCEPTED_;
    static constexpr std::int32_t REFUSE = CDiplomaticAction::_STAGE_REFUSED_;

    void SetUp() override
    {
        CSmallWorldTest::SetUp();
        MakeWorld("AAA = { } BBB = { } CCC = { } DDD = { }", 64);
        GetGameState().SetDate(CDate("1460.1.1"));
        GiveCity(1, "AAA", 1);
        GiveCity(2, "BBB", 1);
        GiveCity(3, "CCC", 1);
        GiveCity(4, "DDD", 1);
        // The pairs seat the players: 3 speaks for AAA and 4 for BBB. These are the numbers passed
        // as SendAction's second argument, so a test sends with the wrong one to show that the
        // sender is checked.
        SeatDiplomats({"AAA", "BBB", "CCC", "DDD"}, {{"AAA", 3}, {"BBB", 4}});
    }

    // A ruler with that diplomatic skill, kept for the test.
    void GiveRuler(const char* pTag, int iDip)
    {
        // The country is handed a raw pointer, so the ruler must outlive this call. The vector
        // holds owning pointers, so when it grows they move but the monarchs stay at their
        // addresses, and a ruler replaced later in the same test is still alive.
        _apMonarchs.push_back(std::make_unique<CMonarch>());
        std::unique_ptr<CPersistentReader> pReader =
            Reader("ruler.txt", "monarch = { name = \"R\" DIP = " + std::to_string(iDip) + " }");
        pReader->ReadStatement();
        pReader->ReadObject(*_apMonarchs.back());
        Country(pTag).SetMonarch(_apMonarchs.back().get());
    }

    // The country owns exactly this many cities from the first free province on.
    void GiveCities(const char* pTag, int iCount)
    {
        // The count is exact only if the country owned nothing before. The caller must first move
        // its other provinces away, the one from SetUp included, and reset _iNextProvince if it
        // wants to start from 5 again.
        for (int i = 0; i < iCount; ++i)
            GiveCity(_iNextProvince++, pTag, 1);
        // Runs after the last city, and also when the count is 0, so that the statistics are up to
        // date before a caller reads GetCityCount or a price.
        Country(pTag).UpdateStatistics();
    }

    static CFixedPoint Value(const char* pFrom, const char* pTo) { return RelationOf(pFrom, pTo).GetValue(); }

    std::vector<std::unique_ptr<CMonarch>> _apMonarchs;
    // Provinces 1 to 4 are the cities dealt out in SetUp, so 5 is the first free one. The number
    // runs on from one GiveCities call to the next, which keeps two countries' cities apart.
    int _iNextProvince = 5;
};

// Gives the text form of an object, used both as the save that is loaded back and as the value two
// states are compared by.
std::string WriteText(const CPersistent& object)
{
    CByteBuffer buffer;
    {
        // The inner block destroys the writer before the buffer is read below, so the text is
        // complete by then.
        CPersistentWriter writer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
        writer.WriteTopLevel(object);
    }
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
}
}

// Each country guarantees (warns) the other: two records, each in its own slot of both
// relation records, none displacing the other, and the same again after a save and a load.
TEST_F(TiesAccessGiftsTest, AGuaranteeAndAWarningEachWayKeepTheirOwnSlotsThroughASave)
{
    struct SCase
    {
        const char* _pName;
        // A factory rather than a ready action, because the date is read when the action is built
        // and each send needs a new one with its own direction.
        std::function<std::unique_ptr<CDiplomaticAction>(const char*, const char*)> _make;
        // Member function pointers let one body check guarantees and warnings alike: the first
        // asks whether a record gives the tie, the second whether it gets it.
        bool (CRelation::*_pGives)() const;
        bool (CRelation::*_pGets)() const;
    };
    const SCase aCases[] = {
        {"guarantee",
         [](const char* a, const char* b) { return std::make_unique<CGuaranteeAction>(Tag(a), Tag(b), GetGameDate()); },
         &CRelation::IsGuaranteeing, &CRelation::IsGuaranteed},
        {"warning",
         [](const char* a, const char* b) { return std::make_unique<CWarningAction>(Tag(a), Tag(b), GetGameDate()); },
         &CRelation::IsWarning, &CRelation::IsWarned},
    };
    for (const SCase& c : aCases)
    {
        // Clears the previous case's records, so that the count of two in check covers this case
        // alone.
        GetGameState().GetDiplomacy().Reset();
        const CFixedPoint fPrestige = Country("AAA").GetPrestige();
        // Only the actor's player sends it.
        EXPECT_FALSE(SendAction(*c._make("AAA", "BBB"), 4)) << c._pName;
        ASSERT_TRUE(SendAction(*c._make("AAA", "BBB"), 3)) << c._pName;
        ASSERT_TRUE(SendAction(*c._make("BBB", "AAA"), 4)) << c._pName;
        // Nobody answers: nothing waits among the proposals, and no answer is taken.
        EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty()) << c._pName;
        EXPECT_FALSE(SendAction(*AnswerOf("AAA", ACCEPT), 3)) << c._pName;

        // Run after sending and again after loading. With a tie each way, both countries must give
        // and get at once, so four flags are read. If the two directions shared a slot, the second
        // tie would displace the first and a flag would fail.
        auto check = [&](const char* pWhen) {
            for (const auto& [pFrom, pTo] : {std::pair{"AAA", "BBB"}, std::pair{"BBB", "AAA"}})
            {
                const CRelation& relation = RelationOf(pFrom, pTo);
                EXPECT_TRUE((relation.*c._pGives)()) << c._pName << " " << pWhen << " " << pFrom;
                EXPECT_TRUE((relation.*c._pGets)()) << c._pName << " " << pWhen << " " << pFrom;
            }
            EXPECT_EQ(2, GetGameState().GetDiplomacy().GetRelations().GetCount()) << c._pName << " " << pWhen;
        };
        check("sent");
        EXPECT_EQ(CFixedPoint(0), Value("AAA", "BBB")) << c._pName;
        EXPECT_EQ(fPrestige, Country("AAA").GetPrestige()) << c._pName;

        const std::string sSaved = WriteText(GetGameState().GetDiplomacy());
        GetGameState().GetDiplomacy().Reset();
        // Shows that the reset really emptied the relations, so what check finds after the load
        // comes from the saved text and not from leftovers.
        EXPECT_FALSE((RelationOf("AAA", "BBB").*c._pGives)()) << c._pName;
        CByteBuffer buffer;
        buffer.Append(sSaved.data(), static_cast<std::uint32_t>(sSaved.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("save"));
        reader.ReadObject(GetGameState().GetDiplomacy());
        check("loaded");
        // Writing the loaded state again must give the same text, which also catches a changed
        // order or a lost field that the four flags would not show.
        EXPECT_EQ(sSaved, WriteText(GetGameState().GetDiplomacy())) << c._pName;

        // Ending AAA's own leaves BBB's in force.
        DiplomacySupport::EndAgreement(GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue().get());
        // The head of the list is AAA's tie, as it was sent first and loading keeps the order.
        // Once it ends, AAA still gets BBB's tie but gives none, and BBB's record shows the mirror
        // image.
        EXPECT_FALSE((RelationOf("AAA", "BBB").*c._pGives)()) << c._pName;
        EXPECT_TRUE((RelationOf("AAA", "BBB").*c._pGets)()) << c._pName;
        EXPECT_TRUE((RelationOf("BBB", "AAA").*c._pGives)()) << c._pName;
        EXPECT_FALSE((RelationOf("BBB", "AAA").*c._pGets)()) << c._pName;
        // The next case sends between the same two countries again, so it is moved two months on.
        GetGameState().SetDate(CDate("1460.3.1"));
    }
}

TEST_F(TiesAccessGiftsTest, ASecondGuaranteeOrWarningAndOneBetweenEnemiesAreRefused)
{
    Conclude<CGuarantee>("AAA", "BBB");
    Conclude<CWarning>("AAA", "BBB");
    ASSERT_TRUE(DeclareWar(Tag("CCC"), Tag("DDD")));
    struct SCase
    {
        const char* _pName;
        std::unique_ptr<CDiplomaticAction> _pAction;
    };
    SCase aCases[] = {
        {"a second guarantee", std::make_unique<CGuaranteeAction>(Tag("AAA"), Tag("BBB"), GetGameDate())},
        {"a second warning", std::make_unique<CWarningAction>(Tag("AAA"), Tag("BBB"), GetGameDate())},
        {"a guarantee to an enemy", std::make_unique<CGuaranteeAction>(Tag("CCC"), Tag("DDD"), GetGameDate())},
        {"a warning to an enemy", std::make_unique<CWarningAction>(Tag("CCC"), Tag("DDD"), GetGameDate())},
    };
    for (SCase& c : aCases)
    {
        // The same refusal is asked for at three points: the sender's view, the condition for
        // carrying the action out, and the command itself, which Deliver runs without the sender's
        // view. The first two can differ, as the gift that exceeds the treasury shows.
        EXPECT_FALSE(c._pAction->CanSend()) << c._pName;
        EXPECT_FALSE(c._pAction->IsPossible()) << c._pName;
        EXPECT_FALSE(Deliver(*c._pAction->CreateCommand())) << c._pName;
    }
    // A refused command must not use up a diplomat, and two of the four refused above were AAA's.
    EXPECT_EQ(CFixedPoint(3), Country("AAA").GetEnvoys(CDiplomaticAction::_DIPLOMATS_));
    // The other way round is a guarantee of its own.
    EXPECT_TRUE(CGuaranteeAction(Tag("BBB"), Tag("AAA"), GetGameDate()).CanSend());
}

TEST_F(TiesAccessGiftsTest, TheChanceOfGrantingOrTakingMilitaryAccess)
{
    struct SCase
    {
        bool _bOffer;
        int _iRelation;         // the recipient's towards the actor
        int _iActorProvinces;   // besides its first
        int _iRecipientProvinces;
        int _iChance;
    };
    // The first three requests give 50 plus the relation. At -50 that is 0, and the sizes decide:
    // half the actor's provinces, rounded down, must exceed the recipient's. With 4 against 1, 2
    // is above 1 and the chance is (-50 + 200) / 5 + 5 = 35; at -200 just the 5 remains. The offer
    // rows agree with (relation + 200) / 4 truncated: 400 / 4 = 100, and 1 / 4 = 0.
    const SCase aCases[] = {
        {false, 0, 0, 0, 50},
        {false, -49, 0, 0, 1},
        {false, 120, 0, 0, 170},
        {false, -50, 2, 0, 0},      // 3 provinces against 1: half is 1, not above
        {false, -50, 4, 1, 0},      // 5 against 2
        {false, -50, 3, 0, 35},     // 4 against 1: (150 / 5) + 5
        {false, -200, 4, 0, 5},
        {true, 0, 0, 0, 50},
        {true, 200, 0, 0, 100},
        {true, -199, 0, 0, 0},
    };
    // The return type is spelled out because the two branches make different classes, and a lambda
    // cannot deduce one type from both.
    auto make = [](bool bOffer) -> std::unique_ptr<CDiplomaticAction> {
        if (bOffer)
            return std::make_unique<COfferMilAccessAction>(Tag("AAA"), Tag("BBB"), GetGameDate());
        return std::make_unique<CMilAccessAction>(Tag("AAA"), Tag("BBB"), GetGameDate());
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << (c._bOffer ? "offer " : "request ") << c._iRelation << " "
                                        << c._iActorProvinces << "/" << c._iRecipientProvinces);
        // Takes back what the last case handed out. AAA is then given provinces from 5 and BBB
        // from 10, so up to five for AAA do not overlap; the largest case uses four.
        for (int i = 5; i < 15; ++i)
            Give(i, "CCC");
        for (int i = 0; i < c._iActorProvinces; ++i)
            Give(5 + i, "AAA");
        for (int i = 0; i < c._iRecipientProvinces; ++i)
            Give(10 + i, "BBB");
        RelationOf("BBB", "AAA").SetValue(CFixedPoint(c._iRelation));
        EXPECT_EQ(c._iChance, make(c._bOffer)->AIEvaluate());
        EXPECT_TRUE(make(c._bOffer)->CanSend());
    }
    // Enemies neither grant nor take access, nor are asked.
    ASSERT_TRUE(DeclareWar(Tag("AAA"), Tag("BBB")));
    // Sets a friendly value after the declaration, so that the zeros below come from the war: in
    // peace a request at 50 would have a chance of 100.
    RelationOf("BBB", "AAA").SetValue(CFixedPoint(50));
    for (bool bOffer : {false, true})
    {
        EXPECT_EQ(0, make(bOffer)->AIEvaluate()) << bOffer;
        EXPECT_FALSE(make(bOffer)->CanSend()) << bOffer;
    }
}

TEST_F(TiesAccessGiftsTest, AccessIsGrantedRefusedGivenUpAndRevokedWithTheirRelationChanges)
{
    struct SCase
    {
        const char* _pName;
        bool _bOffer;
        bool _bValue;
        std::int32_t _iAnswer;      // 0: none
        bool _bAAAHadAccess;        // AAA's record towards BBB
        bool _bBBBHadAccess;        // BBB's record towards AAA
        bool _bAAAHasAccess;
        bool _bBBBHasAccess;
        int _iChange;
    };
    // Giving up and revoking are not mirror images. An actor that gives up its access leaves the
    // recipient's in place, while one that revokes the access it gave loses its own too. Both cost
    // 20 and need no answer.
    const SCase aCases[] = {
        {"a request granted", false, true, ACCEPT, false, false, true, false, 10},
        {"a request refused", false, true, REFUSE, false, false, false, false, -10},
        {"access given up", false, false, 0, true, true, false, true, -20},
        {"an offer taken", true, true, ACCEPT, false, false, false, true, 10},
        {"an offer refused", true, true, REFUSE, false, false, false, false, -10},
        {"access revoked, and the revoker's own with it", true, false, 0, true, true, false, false, -20},
    };
    for (const SCase& c : aCases)
    {
        // A new day past the last one's pause.
        CDate today = GetGameDate();
        today.AddDays(40);
        GetGameState().SetDate(today);
        // Diplomats and both relation values are restored for each case, so that the six cases do
        // not drain the actor and _iChange can be compared as an absolute value.
        Country("AAA").SetEnvoys(CDiplomaticAction::_DIPLOMATS_, CFixedPoint(3));
        RelationOf("AAA", "BBB").SetValue(CFixedPoint(0));
        RelationOf("BBB", "AAA").SetValue(CFixedPoint(0));
        RelationOf("AAA", "BBB").SetMilitaryAccess(c._bAAAHadAccess);
        RelationOf("BBB", "AAA").SetMilitaryAccess(c._bBBBHadAccess);
        std::unique_ptr<CDiplomaticAction> pAction;
        if (c._bOffer)
            pAction = std::make_unique<COfferMilAccessAction>(Tag("AAA"), Tag("BBB"), GetGameDate());
        else
            pAction = std::make_unique<CMilAccessAction>(Tag("AAA"), Tag("BBB"), GetGameDate());
        // True asks for or offers access, which needs an answer. False ends existing access and
        // takes effect on sending.
        pAction->SetValue(c._bValue);
        ASSERT_TRUE(SendAction(*pAction, 3)) << c._pName;
        EXPECT_EQ(c._iAnswer != 0, !GetGameState().GetProposals().GetProposals().empty()) << c._pName;
        if (c._iAnswer != 0)
        {
            // Sending a proposal changes no relation by itself; the 10 up or down comes with the
            // answer.
            EXPECT_EQ(CFixedPoint(0), Value("AAA", "BBB")) << c._pName;
            // The actor cannot answer its own proposal.
            EXPECT_FALSE(SendAction(*AnswerOf("BBB", c._iAnswer), 3)) << c._pName;
            ASSERT_TRUE(SendAction(*AnswerOf("BBB", c._iAnswer), 4)) << c._pName;
        }
        else
            EXPECT_FALSE(SendAction(*AnswerOf("BBB", ACCEPT), 4)) << c._pName;
        EXPECT_EQ(c._bAAAHasAccess, RelationOf("AAA", "BBB").GivesMilitaryAccess()) << c._pName;
        EXPECT_EQ(c._bBBBHasAccess, RelationOf("BBB", "AAA").GivesMilitaryAccess()) << c._pName;
        EXPECT_EQ(CFixedPoint(c._iChange), Value("AAA", "BBB")) << c._pName;
        EXPECT_EQ(CFixedPoint(c._iChange), Value("BBB", "AAA")) << c._pName;
        EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty()) << c._pName;
    }
}

TEST_F(TiesAccessGiftsTest, AnInsultCostsRelationAndPrestigeAndGivesTheRecipientACasusBelli)
{
    const CFixedPoint fPrestige = Country("AAA").GetPrestige();
    ASSERT_TRUE(SendAction(*std::make_unique<CInsultAction>(Tag("AAA"), Tag("BBB"), GetGameDate()), 3));
    EXPECT_EQ(CFixedPoint(-50), Value("AAA", "BBB"));
    EXPECT_EQ(CFixedPoint(-50), Value("BBB", "AAA"));
    // The insulted country gains the casus belli, not the one that insults. A claim on the throne
    // works the other way round and gives it to the claimant.
    EXPECT_TRUE(RelationOf("BBB", "AAA").HasCasusBelli());
    EXPECT_FALSE(RelationOf("AAA", "BBB").HasCasusBelli());
    EXPECT_EQ(fPrestige - CFixedPoint::FromRaw(10), Country("AAA").GetPrestige());
    EXPECT_TRUE(GetGameState().GetProposals().GetProposals().empty());
    // Between enemies it is neither offered nor carried out.
    ASSERT_TRUE(DeclareWar(Tag("CCC"), Tag("DDD")));
    CInsultAction atWar(Tag("CCC"), Tag("DDD"), GetGameDate());
    EXPECT_FALSE(atWar.CanSend());
    EXPECT_FALSE(Deliver(*atWar.CreateCommand()));
}

TEST_F(TiesAccessGiftsTest, AClaimOnTheThroneCostsRelationWithEveryMarriedHouse)
{
    Conclude<CRoyalMarriage>("AAA", "BBB");
    // Here AAA is the recipient, while in the marriage above it is the actor. The claim must find
    // its marriages from either end.
    Conclude<CRoyalMarriage>("CCC", "AAA");
    const CFixedPoint fPrestige = Country("AAA").GetPrestige();
    const CFixedPoint fBadboy = Country("AAA").GetBadboy();
    // No claim without a marriage.
    EXPECT_FALSE(CClaimAction(Tag("AAA"), Tag("DDD"), GetGameDate()).CanSend());
    EXPECT_FALSE(SendAction(*std::make_unique<CClaimAction>(Tag("AAA"), Tag("DDD"), GetGameDate()), 3));

    ASSERT_TRUE(SendAction(*std::make_unique<CClaimAction>(Tag("AAA"), Tag("BBB"), GetGameDate()), 3));
    // The claim names BBB alone, yet CCC loses the same 25 for being married to AAA. DDD, which is
    // not, stays at 0.
    for (const char* pTag : {"BBB", "CCC"})
    {
        EXPECT_EQ(CFixedPoint(-25), Value("AAA", pTag)) << pTag;
        EXPECT_EQ(CFixedPoint(-25), Value(pTag, "AAA")) << pTag;
    }
    EXPECT_EQ(CFixedPoint(0), Value("AAA", "DDD"));
    EXPECT_TRUE(RelationOf("AAA", "BBB").HasCasusBelli());
    EXPECT_EQ(fBadboy + CFixedPoint(1), Country("AAA").GetBadboy());
    EXPECT_EQ(fPrestige + CFixedPoint::FromRaw(20), Country("AAA").GetPrestige());
    EXPECT_TRUE(RelationOf("AAA", "BBB").HasRoyalMarriage());
}

TEST_F(TiesAccessGiftsTest, TheGiftCostsFromTheCitiesAndTheRulersDiplomacy)
{
    struct SCase
    {
        int _iActorCities;
        int _iRecipientCities;
        int _iDip;
        std::int32_t _iCostRaw;
    };
    // The factors are the actor's cities over 12, the recipient's over the actor's, and 1 plus a
    // tenth of the skill; the product is held between 0.33 and 3 and multiplied by 20. In the last
    // row 7 / 12 = 0.583 and 5 / 7 = 0.714 give 0.416, times 1.1 gives 0.457, and times 20 gives
    // 9.14, or 9140 raw.
    const SCase aCases[] = {
        {0, 5, 3, 6600},        // no city: both factors at 0.2, the product at its floor
        {1, 5, 9, 6600},
        {12, 12, 5, 30000},     // 1 x 1 x 1.5
        {24, 6, 0, 10000},      // 2 x 0.25
        {6, 6, 5, 15000},       // 0.5 x 1 x 1.5
        {24, 30, 9, 60000},     // 2 x 1.25 x 1.9 above 3
        {7, 5, 1, 9140},        // 0.583 x 0.714 x 1.1 = 0.457, thousandths truncated at each step
    };
    for (const SCase& c : aCases)
    {
        SCOPED_TRACE(testing::Message() << c._iActorCities << " " << c._iRecipientCities << " " << c._iDip);
        _iNextProvince = 5;
        // Empties both countries, the cities from SetUp included, before they are dealt new ones.
        // The largest case takes 24 + 30 = 54 provinces from 5 on, up to 58, which fits below 64.
        for (int i = 1; i < 64; ++i)
            Give(i, "DDD");
        GiveCities("AAA", c._iActorCities);
        GiveCities("BBB", c._iRecipientCities);
        GiveRuler("AAA", c._iDip);
        EXPECT_EQ(c._iActorCities, Country("AAA").GetCityCount());
        EXPECT_EQ(CFixedPoint::FromRaw(c._iCostRaw), CGiftAction(Tag("AAA"), Tag("BBB"), GetGameDate()).GetCost());
    }
}

TEST_F(TiesAccessGiftsTest, AGiftIsPaidInFullAndDrawsTwiceForItsRelationGain)
{
    GiveRuler("AAA", 4);
    // Adds the difference so that the treasury holds exactly 3, less than half of the price of
    // 6.6.
    Country("AAA").AddToTreasury(CFixedPoint(3) - Country("AAA").GetTreasury());
    CGiftAction gift(Tag("AAA"), Tag("BBB"), GetGameDate());
    const CFixedPoint fCost = gift.GetCost();
    ASSERT_EQ(CFixedPoint::FromRaw(6600), fCost);
    // The sender's view does not offer what its treasury does not hold, but one sent earlier
    // is carried out and paid in full.
    EXPECT_FALSE(gift.CanSend());
    EXPECT_TRUE(gift.IsPossible());
    const CFixedPoint fRecipient = Country("BBB").GetTreasury();
    // Looks for a seed whose next two draws meet these conditions in order: the first leaves 7
    // when divided by 25, the second 2 when divided by 3. They are the 7 and the 2 in the gain
    // worked out below.
    ASSERT_TRUE(SeedForDraws({[](int d) { return d % 25 == 7; }, [](int d) { return d % 3 == 2; }}));
    // Read after seeding, so the difference counts just the draws made while the gift is carried
    // out. Every machine must draw equally often to stay in step, so an extra draw matters even if
    // the result is the same.
    const std::uint32_t iDraws = GetRandomCallCount();
    ASSERT_TRUE(Deliver(*gift.CreateCommand()));
    EXPECT_EQ(iDraws + 2, GetRandomCallCount());
    // 7 x (4 + 2) x 0.2
    EXPECT_EQ(CFixedPoint::FromRaw(8400), Value("AAA", "BBB"));
    EXPECT_EQ(CFixedPoint::FromRaw(8400), Value("BBB", "AAA"));
    // 3 less 6.6 leaves the giver at -3.6: the payment is not cut to what the treasury holds, and
    // the recipient gets the whole sum.
    EXPECT_EQ(CFixedPoint(3) - fCost, Country("AAA").GetTreasury());
    EXPECT_EQ(fRecipient + fCost, Country("BBB").GetTreasury());
    EXPECT_EQ(fCost, Country("AAA").GetLedger().GetYearExpense(CCountryLedger::_EXPENSE_GIFT_));
    EXPECT_EQ(fCost, Country("BBB").GetLedger().GetYearIncome(CCountryLedger::_INCOME_GIFT_));
}

// The monthly drift asks whether a relation has a guarantee either way without taking one.
TEST_F(TiesAccessGiftsTest, ARelationHasAGuaranteeWhileItGivesOrGetsOne)
{
    auto expect = [](const char* pWhen, bool bAaaBbb, bool bBbbAaa)
    {
        for (const auto& [pFrom, pTo, bHas] : {std::tuple{"AAA", "BBB", bAaaBbb}, std::tuple{"BBB", "AAA", bBbbAaa},
                                               std::tuple{"AAA", "CCC", false}})
        {
            const CRelation& relation = RelationOf(pFrom, pTo);
            EXPECT_EQ(bHas, relation.HasGuarantee()) << pWhen << " " << pFrom << " " << pTo;
            // Ties the yes or no answer to the lookup it stands in for, so the two cannot drift
            // apart.
            EXPECT_EQ(relation.GetGuarantee() != nullptr, relation.HasGuarantee()) << pWhen << " " << pFrom << " " << pTo;
        }
    };
    expect("none", false, false);
    Conclude<CGuarantee>("AAA", "BBB");
    expect("given", true, true);
    Conclude<CGuarantee>("BBB", "AAA");
    expect("both ways", true, true);
    // The head is AAA's guarantee, concluded first. Both countries still answer yes afterwards,
    // because BBB's remaining one is given on one side and received on the other. The second call
    // then finds BBB's at the head.
    DiplomacySupport::EndAgreement(GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue().get());
    expect("one ended", true, true);
    DiplomacySupport::EndAgreement(GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue().get());
    expect("both ended", false, false);
}
