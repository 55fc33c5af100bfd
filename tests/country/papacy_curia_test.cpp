/*
 * Runs the papacy of the global game state on a world rebuilt for each test, with four countries
 * and a papacy just reset. Seat prepares the provinces by owner and religion, while AddCardinal
 * puts cardinals straight into the curia's list. A test then asks the papacy or a cardinal for a
 * result, or runs DailyUpdate once and looks at the list and the controller. Where chance decides,
 * the global random generator is seeded after all the setup and right before the update.
 */
#include "gamestate/smallworld.h"

#include "countrytest.h"

#include "country/cardinal.h"
#include "country/papacy.h"
#include "database/religion.h"
#include "database/religiondatabase.h"

#include <string>

// The curia on the small world: who controls it, how cardinals are seated, die and are
// bribed, and its save block.
namespace
{
    // The search resumes one character after each hit, so overlapping matches count too: "aa" is
    // found twice in "aaa".
    std::size_t CountOf(const std::string& sText, const std::string& sWord)
    {
        std::size_t iCount = 0;
        for (std::size_t i = sText.find(sWord); i != std::string::npos; i = sText.find(sWord, i + 1))
            ++iCount;
        return iCount;
    }

    class PapacyCuriaTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            // AAA has leader names for its cardinals to take; CCC has none, and cardinals seated
            // there are expected to be called CCC. PAP must exist as the controller that cardinals
            // fall back to.
            MakeWorld("AAA = { leader_names = { Orsini Colonna } }\nBBB = { }\nCCC = { }\nPAP = { }\n", 5);
            LoadReligions("christian = { catholic = { papacy = yes } orthodox = { } }");
            GetGameState().SetDate(CDate("1460.1.1"));
            GetPapacy().Reset();
        }

        static CPapacy& GetPapacy() { return GetGameState().GetPapacy(); }
        static CReligion* Religion(const char* pTag) { return GetReligionDatabase()->Find(pTag); }

        // The province belongs to the country and keeps that religion; it is the country's
        // capital when the country has none yet.
        static void Seat(int iProvince, const char* pTag, const char* pReligion, int iBaseTax = 0)
        {
            Give(iProvince, pTag, iBaseTax);
            Province(iProvince).SetReligion(Religion(pReligion), false);
            // The first province seated for a country stays its capital; later calls leave it
            // alone.
            if (Country(pTag).GetCapital() == 0)
                Country(pTag).SetCapital(iProvince);
        }

        // A cardinal of that controller in the province, owned by the curia.
        static CCardinal* AddCardinal(const char* pController, int iProvince)
        {
            CCardinal* pCardinal = new CCardinal;
            pCardinal->AssignNewId();
            pCardinal->SetLocation(iProvince);
            // This first controller does not count as a change: the bribe test below reads 2 after
            // two further calls.
            pCardinal->SetController(Tag(pController));
            // The papacy only hands out a const list, so the cast is what lets a test place a
            // cardinal without the daily seating and its random draws.
            const_cast<CList<CCardinal*>&>(GetPapacy().GetCardinals()).AddTail(pCardinal);
            return pCardinal;
        }
    };
}

TEST_F(PapacyCuriaTest, TheIncumbentKeepsATieAndTheLowestIndexWinsAmongChallengers)
{
    // AAA and CCC get three cardinals each. Without an incumbent the tie goes to AAA, the lower
    // index; once CCC holds the curia the same tie goes to CCC. BBB's four then beat three,
    // incumbent or not.
    for (int i = 0; i < 3; ++i)
    {
        AddCardinal("AAA", 1);
        AddCardinal("CCC", 1);
    }
    EXPECT_EQ(CString("AAA"), GetPapacy().CalculateController().GetText());
    GetPapacy().SetController(Tag("CCC"));
    EXPECT_EQ(CString("CCC"), GetPapacy().CalculateController().GetText());
    AddCardinal("BBB", 1);
    AddCardinal("BBB", 1);
    AddCardinal("BBB", 1);
    AddCardinal("BBB", 1);
    EXPECT_EQ(CString("BBB"), GetPapacy().CalculateController().GetText());
}

TEST_F(PapacyCuriaTest, TheFirstDaySeatsSevenCardinalsInPapalProvincesAndFindsTheController)
{
    Seat(1, "AAA", "catholic");
    Seat(2, "BBB", "orthodox");
    Seat(3, "CCC", "catholic");
    Country("AAA").SetReligion(Religion("catholic"));
    // CCC's province has the papacy, its state religion has not: its cardinals answer to PAP.
    Country("CCC").SetReligion(Religion("orthodox"));
    // The seed only makes the spread repeatable; the checks below hold however the seven fall
    // between provinces 1 and 3.
    GetGlobalRandom().Seed(99);
    GetPapacy().DailyUpdate();
    ASSERT_EQ(7, GetPapacy().GetCardinals().GetCount());
    int iAAA = 0;
    int iPAP = 0;
    for (const CCardinal* pCardinal : GetPapacy().GetCardinals())
    {
        // Province 2 is orthodox, a religion without the papacy, so it may never seat anyone.
        EXPECT_NE(2, pCardinal->GetLocationId());
        if (pCardinal->GetLocationId() == 1)
        {
            ++iAAA;
            EXPECT_EQ(CString("AAA"), pCardinal->GetController().GetText());
            EXPECT_TRUE(pCardinal->GetName() == CString("Orsini") || pCardinal->GetName() == CString("Colonna"));
        }
        else
        {
            ++iPAP;
            EXPECT_EQ(CString("PAP"), pCardinal->GetController().GetText());
            EXPECT_EQ(CString("CCC"), pCardinal->GetName());
        }
        EXPECT_EQ(CPersonIds::_ID_TYPE_CARDINAL_, pCardinal->GetId().GetType());
    }
    EXPECT_EQ(7, iAAA + iPAP);
    // Seven is odd, so the two sides cannot tie: 4 to 3 is the closest result, and the larger side
    // takes the curia.
    EXPECT_EQ(iAAA >= iPAP ? CString("AAA") : CString("PAP"), GetPapacy().GetController().GetText());
}

TEST_F(PapacyCuriaTest, WithoutAQualifyingProvinceACardinalChosenToDieStays)
{
    Seat(1, "AAA", "orthodox");
    AddCardinal("AAA", 1);
    GetPapacy().SetController(Tag("AAA"));
    // Looks for a seed whose first draw leaves 0 or 1 modulo 2848, which is a death, about one
    // draw in 1424. A draw taken between this line and the update would shift the sequence.
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 2848 <= 1; } }));
    GetPapacy().DailyUpdate();
    EXPECT_EQ(1, GetPapacy().GetCardinals().GetCount());
}

TEST_F(PapacyCuriaTest, ADyingCardinalIsReplacedAndTheControllerMoves)
{
    Seat(1, "AAA", "catholic");
    Seat(2, "BBB", "catholic");
    // The successor answers to BBB only because its state religion has the papacy too; otherwise
    // he would answer to PAP, as on the first day.
    Country("BBB").SetReligion(Religion("catholic"));
    AddCardinal("AAA", 1);
    GetPapacy().SetController(Tag("AAA"));
    // The cardinal dies; his successor is seated in BBB's province (second of two entries),
    // and the successor's own draw, the same day, lets him live.
    ASSERT_TRUE(SeedForDraws({ [](int r) { return r % 2848 <= 1; }, [](int r) { return r % 2 == 1; },
                               [](int r) { return r % 2848 > 1; } }));
    GetPapacy().DailyUpdate();
    ASSERT_EQ(1, GetPapacy().GetCardinals().GetCount());
    const CCardinal* pSuccessor = GetPapacy().GetCardinals().GetHead()->GetValue();
    EXPECT_EQ(2, pSuccessor->GetLocationId());
    EXPECT_EQ(CString("BBB"), pSuccessor->GetController().GetText());
    // AAA's only cardinal is gone, so its incumbency has no tie left to win.
    EXPECT_EQ(CString("BBB"), GetPapacy().GetController().GetText());
}

TEST_F(PapacyCuriaTest, BribeCostsAndChancesFollowTheSeatAndTheChanges)
{
    Seat(1, "AAA", "catholic");
    Seat(2, "BBB", "catholic");
    Country("AAA").SetReligion(Religion("catholic"));
    Country("BBB").SetReligion(Religion("catholic"));
    CCardinal* pCardinal = AddCardinal("AAA", 1);
    EXPECT_EQ(CFixedPoint(50), pCardinal->GetBribeCost(Tag("BBB")));
    pCardinal->SetController(Tag("CCC"));
    pCardinal->SetController(Tag("AAA"));
    EXPECT_EQ(2, pCardinal->GetChangeCount());
    // Each change of controller adds 5 to the price: 50 + 2 * 5 = 60.
    EXPECT_EQ(CFixedPoint(60), pCardinal->GetBribeCost(Tag("BBB")));
    // The third change brings the price to 50 + 3 * 5 = 65 before the discount below. BBB now
    // controls him and so has nothing to bribe.
    pCardinal->SetController(Tag("BBB"));
    EXPECT_FALSE(pCardinal->CanBribe(Tag("BBB")));
    // Seated in AAA's own province: 10 less.
    EXPECT_EQ(CFixedPoint(55), pCardinal->GetBribeCost(Tag("AAA")));
    EXPECT_FALSE(pCardinal->CanBribe(Tag("AAA")));

    // A controller without the papacy: a 25th of the price and a chance of 95.
    CCardinal* pLoose = AddCardinal("CCC", 2);
    // He sits in BBB's own province, so the price is 50 - 10 = 40, and a 25th of that is 1.6.
    EXPECT_EQ(CFixedPoint(40) / CFixedPoint(25), pLoose->GetBribeCost(Tag("BBB")));
    EXPECT_EQ(95, pLoose->GetBribeChance(Tag("BBB")));
    const int iChance = pCardinal->GetBribeChance(Tag("CCC"));
    EXPECT_TRUE(iChance >= 1 && iChance <= 95);
}

TEST_F(PapacyCuriaTest, TheSaveBlockReadsBackTheSameCardinals)
{
    CCardinal* pCardinal = AddCardinal("AAA", 1);
    pCardinal->SetName("Orsini");
    // One change from AAA to BBB, written as badboy=1. The second cardinal never changes, and a
    // zero count is left out, so the key appears once.
    pCardinal->SetController(Tag("BBB"));
    AddCardinal("PAP", 2)->SetName("Colonna");
    GetPapacy().SetController(Tag("BBB"));
    const std::string sBlock = WriteMembersText(GetPapacy());
    EXPECT_NE(std::string::npos, sBlock.find("badboy=1"));
    EXPECT_EQ(1u, CountOf(sBlock, "badboy"));

    GetPapacy().Clear();
    CTextSource source(sBlock, "save.qev");
    (*source).ReadObject(GetPapacy());
    EXPECT_EQ(CString("BBB"), GetPapacy().GetController().GetText());
    ASSERT_EQ(2, GetPapacy().GetCardinals().GetCount());
    // Writing again must give the same text, so whatever the block holds of each cardinal has to
    // survive the reading.
    EXPECT_EQ(sBlock, WriteMembersText(GetPapacy()));
    // Reading must also register the new cardinals under their saved ids, or a look-up by id would
    // miss them.
    EXPECT_EQ(GetPapacy().GetCardinals().GetHead()->GetValue(),
              FindIdObject(GetPapacy().GetCardinals().GetHead()->GetValue()->GetId()));
}
