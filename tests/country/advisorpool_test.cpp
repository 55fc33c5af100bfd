// The advisor pool: one waiting list per technology group, the monthly deaths and refills with
// their draws, messages and history entries, the regrouping, the expiry of a new game, the
// weighted choice of a location, and the save block.
#include "gamestate/smallworld.h"

#include "country/advisor.h"
#include "country/advisorpool.h"
#include "country/advisorpoolgroup.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/defines.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "foundation/idregistry.h"
#include "foundation/persistentwriter.h"
#include "foundation/random.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullgameidler.h"
#include "history/provincehistoryentries.h"

#include <algorithm>
#include <string>
#include <vector>

namespace
{
    // Puts three countries in two technology groups, none of them owning a province. A test gives
    // out provinces first and makes advisors afterwards, since the owner at the time of adding
    // decides the list an advisor joins.
    class AdvisorPoolTest : public CSmallWorldTest
    {
    protected:
        void SetUp() override
        {
            CSmallWorldTest::SetUp();
            LoadTechnologyGroups("western = 1 eastern = 1");
            GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "statesman = { } trader = { }\n"));
            // Country define 0 is the 20 years before an advisor can die, define 1 the 30 years
            // after which a new game drops him.
            Reader("defines.txt", "country = { 20 30 }\n")->ReadObject(*GetDefines());
            MakeWorld("AAA = { } BBB = { } CCC = { }\n", 7);
            GetGameState().SetDate(CDate("1453.1.1"));
            Country("AAA").SetTechnologyGroup(Group("western"));
            Country("BBB").SetTechnologyGroup(Group("western"));
            Country("CCC").SetTechnologyGroup(Group("eastern"));
            Pool().Clear();
            // The small world's countries lack names and colours; that is not what is tested.
            _pLog->Clear();
        }

        void TearDown() override
        {
            // A test's screen is a local of its body and is gone by now, so the game state's
            // pointer to it is cleared before the rest is taken down.
            GetGameState().SetScreen(nullptr);
            SetTextDatabase(nullptr);
            ReleaseMessageTypeDatabase();
            // The game state's reset frees the advisors with the province histories.
            CSmallWorldTest::TearDown();
            // The defines and the advisor types go after the reset, because advisors hold pointers
            // to their types until they are freed.
            ReleaseDefines();
            ReleaseAdvisorTypeDatabase();
        }

        static CAdvisorPool& Pool() { return GetGameState().GetAdvisorPool(); }
        static CTechnologyGroup* Group(const char* pTag) { return GetTechnologyDatabase()->FindGroup(pTag); }
        // A technology group's id is also its index in the pool; index 0 is the list for advisors
        // whose province gives no group.
        static int Index(const char* pTag) { return Group(pTag)->GetId(); }

        void Give(int iProvince, const char* pTag, CFixedPoint fBaseTax = CFixedPoint(0))
        {
            // Ownership starts on the current game date. It also makes the tag count as an
            // existing country in the monthly refill, which passes over countries without a
            // province.
            Province(iProvince).SetOwner(Tag(pTag), GetGameState().GetDate(), false, false);
            Province(iProvince).SetBaseTax(fBaseTax, false);
        }

        // An advisor who appeared in the province on the date, owned by its history as the
        // history files make him; not yet in the pool.
        CAdvisor* Make(int iProvince, const char* pDate, const std::string& sMore = std::string())
        {
            CAdvisor* pAdvisor = new CAdvisor;
            // Read before Set, so that the type, skill, date and location given here win over the
            // text, while a death_date from the text stays.
            if (!sMore.empty())
                Reader("advisor.txt", sMore)->ReadObject(*pAdvisor);
            pAdvisor->Set(GetAdvisorTypeDatabase()->Get(1), 2, CDate(pDate), iProvince);
            // Ids are given in the order of making, which decides between advisors of the same
            // date; the save block also finds advisors by them.
            pAdvisor->AssignNewId();
            // From here on the history owns the advisor, so the pool can drop him without freeing
            // him and a test can still compare his pointer.
            Province(iProvince).AddHistoryEntry(
                new CProvinceHistoryAdvisor(Province(iProvince).GetHistoryTarget(), pAdvisor), CDate(pDate));
            return pAdvisor;
        }

        CAdvisor* Waiting(int iProvince, const char* pDate, const std::string& sMore = std::string())
        {
            // The pool sorts him in by his province's owner at this moment; a later Give leaves
            // him where he is until the pool regroups.
            CAdvisor* pAdvisor = Make(iProvince, pDate, sMore);
            Pool().AddAdvisor(pAdvisor);
            return pAdvisor;
        }

        static std::vector<CAdvisor*> Advisors(int iGroup)
        {
            // Copied to a vector so that a test can compare members and order at once. The index
            // must be that of an existing group, since GetGroup gives null beyond the last one.
            const CList<CAdvisor*>& list = Pool().GetGroup(iGroup)->GetAdvisors();
            return std::vector<CAdvisor*>(list.begin(), list.end());
        }

        // The date of the province history entry that holds the advisor; the null date when
        // none does.
        CDate EntryDate(int iProvince, const CAdvisor* pAdvisor)
        {
            // The history has two levels here: blocks, and the entries within them. The cast picks
            // out the advisor entries and the pointer comparison finds the one wanted; the first
            // match ends the search.
            for (const CHistoryBlock* pBlock : Province(iProvince).GetHistory()->GetChildren())
                for (const CHistoryBlock* pEntry : pBlock->GetChildren())
                {
                    const auto* pHeld = dynamic_cast<const CProvinceHistoryAdvisor*>(pEntry);
                    if (pHeld != nullptr && pHeld->GetAdvisor() == pAdvisor)
                        return pEntry->GetDate();
                }
            return CDate();
        }

        static std::string Written(const CPersistent& object)
        {
            CByteBuffer buffer;
            {
                // The inner scope ends the writer before the buffer is turned into a string, so
                // the text is taken when no more can be added to it.
                CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
                object.WriteMembers(writer);
            }
            return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
        }

        static void Read(CPersistent& object, const std::string& sText)
        {
            CByteBuffer buffer;
            buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                     CString("save.txt"));
            // Reads into the object as it stands, so a test that wants just the text's contents
            // clears the pool first.
            reader.ReadObject(object);
        }

        // The first seed whose first draw gives a remainder of at most iMost modulo iModulo.
        static std::uint32_t SeedWhoseDraw(int iModulo, int iMost)
        {
            // There is no upper end: the loop leaves through a hit alone, so iMost must not be
            // negative. With 356 and 1, first draws such as 356 (remainder 0) or 713 (remainder 1)
            // are hits.
            for (std::uint32_t iSeed = 1;; ++iSeed)
            {
                // A new generator for each seed tests the first draw after seeding, which is the
                // one the global generator will give once it gets the same seed.
                CRandom random;
                random.Seed(iSeed);
                if (random.Next() % iModulo <= iMost)
                    return iSeed;
            }
        }
    };
}

TEST_F(AdvisorPoolTest, GroupsFollowTheTechnologyDatabaseAndAdvisorsGoByTheirProvincesOwner)
{
    // The two loaded groups and group 0.
    ASSERT_EQ(3, Pool().GetGroupCount());
    Give(1, "AAA");
    Give(2, "CCC");
    CAdvisor* pWestern = Waiting(1, "1450.1.1");
    CAdvisor* pEastern = Waiting(2, "1450.1.1");
    CAdvisor* pNobodys = Waiting(3, "1450.1.1");
    EXPECT_EQ(std::vector<CAdvisor*>({pWestern}), Advisors(Index("western")));
    EXPECT_EQ(std::vector<CAdvisor*>({pEastern}), Advisors(Index("eastern")));
    EXPECT_EQ(std::vector<CAdvisor*>({pNobodys}), Advisors(0));
    // BBB owns nothing, yet is found: the lookup goes by the country's technology group, not by
    // its provinces. The empty tag leads to group 0.
    EXPECT_EQ(Pool().GetGroup(Index("western")), Pool().GetGroupFor(Tag("BBB")));
    EXPECT_EQ(Pool().GetGroup(0), Pool().GetGroupFor(CCountryTag()));
    // Valid indices are 0 to 2, so an index equal to the count gives null.
    EXPECT_EQ(nullptr, Pool().GetGroup(3));

    Pool().RemoveAdvisor(pEastern);
    EXPECT_FALSE(Pool().IsInPool(pEastern));
    EXPECT_TRUE(Pool().IsInPool(pWestern));
    // Clearing empties the lists but leaves the advisors alive in their histories, so the pointers
    // can still be asked about.
    Pool().Clear();
    EXPECT_FALSE(Pool().IsInPool(pWestern));
    EXPECT_FALSE(Pool().IsInPool(pNobodys));

    // A database loaded anew with another number of groups is followed at the next use.
    GetTechnologyDatabase()->Load(*Reader("technology2.txt", "groups = { western = 1 }\n"));
    // Asking for the count is itself a use that brings the pool up to date: one loaded group and
    // group 0 make 2.
    EXPECT_EQ(2, Pool().GetGroupCount());
}

TEST_F(AdvisorPoolTest, ByDateAnAdvisorGoesBeforeTheLaterOnesAndAfterHisDaysLowerIds)
{
    Give(1, "AAA");
    // Made but not added, so InsertAdvisorByDate alone decides the order. The two of 1450 get
    // their ids in the order of these lines.
    CAdvisor* pEarly = Make(1, "1440.1.1");
    CAdvisor* pSameDayFirst = Make(1, "1450.1.1");
    CAdvisor* pSameDaySecond = Make(1, "1450.1.1");
    CAdvisor* pLate = Make(1, "1460.1.1");
    // Added out of order on purpose. The first of the same day comes last and must still land
    // before the second, which adding at the end of equal dates would get wrong.
    for (CAdvisor* pAdvisor : {pLate, pSameDaySecond, pEarly, pSameDayFirst})
        Pool().InsertAdvisorByDate(pAdvisor);
    EXPECT_EQ(std::vector<CAdvisor*>({pEarly, pSameDayFirst, pSameDaySecond, pLate}), Advisors(Index("western")));
}

TEST_F(AdvisorPoolTest, MonthlyRefillCountsWaitingAndEmployedAdvisorsAndPassesOverAGroupWithoutCountries)
{
    // Western: AAA and BBB exist, three employed each, two waiting: 3 + 6 - (6 + 2) = 1.
    // Eastern: CCC owns nothing, so the group has no country: no advisor and no error.
    Give(1, "AAA", CFixedPoint(3));
    Give(2, "BBB");
    // These six are employed and stay out of the pool's lists, yet count against the number
    // wanted. Dated 1452, they are far below 20 years, so no death upsets the sum.
    for (const char* pTag : {"AAA", "BBB"})
        for (int i = 0; i < 3; ++i)
            Country(pTag).AddAdvisor(Make(1, "1452.1.1"));
    CAdvisor* pFirst = Waiting(1, "1452.1.1");
    CAdvisor* pSecond = Waiting(2, "1452.1.1");

    Pool().MonthlyUpdate();

    const std::vector<CAdvisor*> aWestern = Advisors(Index("western"));
    ASSERT_EQ(3u, aWestern.size());
    // The two who waited keep their places; the new one is added behind them.
    EXPECT_EQ(pFirst, aWestern[0]);
    EXPECT_EQ(pSecond, aWestern[1]);
    const CAdvisor* pNew = aWestern[2];
    EXPECT_TRUE(pNew->GetLocation() == 1 || pNew->GetLocation() == 2) << pNew->GetLocation();
    EXPECT_EQ(CDate("1453.1.1"), pNew->GetDate());
    EXPECT_NE(GetNullAdvisorType(), pNew->GetType());
    // A new advisor can be found by his id at once, under type 39, the idtype that the save block
    // test uses for advisors.
    EXPECT_EQ(pNew, FindIdObject(pNew->GetId()));
    EXPECT_EQ(39, pNew->GetId().GetType());
    // The new advisor belongs to his province's history, dated today.
    EXPECT_EQ(CDate("1453.1.1"), EntryDate(pNew->GetLocation(), pNew));

    EXPECT_TRUE(Advisors(Index("eastern")).empty());
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty());
    // Group 0 gets no refill.
    EXPECT_TRUE(Advisors(0).empty());
}

TEST_F(AdvisorPoolTest, AWaitingAdvisorWhoDiesLeavesThePoolWithoutAMessage)
{
    // Province 3 has no owner: both wait in group 0, which never gets new advisors; only the
    // old one is past the 20 safe years and draws. The real groups have no country, so they
    // draw nothing either.
    GetGameState().SetPlayerTag(Tag("AAA"));
    CNullGameIdler screen;
    GetGameState().SetScreen(&screen);
    // Both death messages are defined and enabled, so the empty game log at the end is not owed to
    // a missing message type.
    GetMessageTypeDatabase()->Load(*Reader("types.txt", "ADVISOR_DEATH = { }\nADVISOR_DEATH_OTHER = { }\n"));
    GetMessageTypeDatabase()->Enable();
    CAdvisor* pOld = Waiting(3, "1400.1.1");
    CAdvisor* pYoung = Waiting(3, "1450.1.1");
    // x = 1453 - 1400 - 20 = 33: he dies when (r mod 356) x 20 < 33, so r mod 356 of 0 or 1.
    GetGlobalRandom().Seed(SeedWhoseDraw(356, 1));
    // Taken after the search for a seed, so that draws made there cannot enter the count.
    const std::uint32_t iBefore = GetRandomCallCount();

    Pool().MonthlyUpdate();

    // One draw, for the old advisor: the young one, three years in, is not tested, and no refill
    // draws for a type, a skill or a place.
    EXPECT_EQ(iBefore + 1, GetRandomCallCount());
    EXPECT_EQ(std::vector<CAdvisor*>({pYoung}), Advisors(0));
    EXPECT_FALSE(Pool().IsInPool(pOld));
    EXPECT_EQ("", Logged(_LOG_GAME_));
}

TEST_F(AdvisorPoolTest, ALocationIsDrawnOncePerEntryOfOneAndOnePerWholeBaseTax)
{
    // Province 1: 4.9 gives five entries (positions 0 to 4); province 2: one (position 5).
    Give(1, "AAA", CFixedPoint::FromRaw(4900));
    Give(2, "BBB", CFixedPoint(0));
    // A rich province of another group: if it were let in, its nine entries would shift the
    // positions and break the check below.
    Give(3, "CCC", CFixedPoint(8));
    int aiPicked[3] = {0, 0, 0};
    for (std::uint32_t iSeed = 1; iSeed <= 120; ++iSeed)
    {
        // A second generator with the same seed foretells the draw. There are 5 + 1 = 6 entries,
        // so a remainder of 0 to 4 means province 1 and 5 means province 2.
        CRandom expected;
        expected.Seed(iSeed);
        GetGlobalRandom().Seed(iSeed);
        const CProvince* pPicked = Pool().PickLocation(Index("western"));
        ASSERT_NE(nullptr, pPicked);
        EXPECT_EQ(expected.Next() % 6 < 5 ? 1 : 2, pPicked->GetId()) << iSeed;
        ++aiPicked[pPicked->GetId()];
    }
    // The entries stand 5 to 1, so about 100 and 20 of the 120 draws are to be expected; asking
    // for more than 3 to 1 leaves room for chance.
    EXPECT_GT(aiPicked[1], 3 * aiPicked[2]);
    EXPECT_GT(aiPicked[2], 0);
    EXPECT_EQ(3, Pool().PickLocation(Index("eastern"))->GetId());
    // No candidate: no province and no draw.
    const std::uint32_t iBefore = GetRandomCallCount();
    EXPECT_EQ(nullptr, Pool().PickLocation(0));
    EXPECT_EQ(iBefore, GetRandomCallCount());
}

TEST_F(AdvisorPoolTest, AnAdvisorOfGroupZeroMovesOnceHisProvinceHasAnOwnerWithAGroup)
{
    Give(1, "AAA");
    CAdvisor* pEarlier = Waiting(1, "1452.1.1");
    CAdvisor* pAdvisor = Waiting(4, "1452.1.1");
    ASSERT_EQ(std::vector<CAdvisor*>({pAdvisor}), Advisors(0));
    // Regrouping while province 4 has no owner must leave him in group 0.
    Pool().Regroup();
    EXPECT_EQ(std::vector<CAdvisor*>({pAdvisor}), Advisors(0));

    Give(4, "AAA");
    // The monthly update regroups by itself; no call to Regroup is needed after the change of
    // owner.
    Pool().MonthlyUpdate();
    EXPECT_TRUE(Advisors(0).empty());
    const std::vector<CAdvisor*> aWestern = Advisors(Index("western"));
    // At least two, because the same update also refills the group: 3 + 3 wanted, less the 2
    // waiting, puts 4 new advisors behind them.
    ASSERT_GE(aWestern.size(), 2u);
    // Both have the same date, so the lower id goes first: a moved advisor is put in by date and
    // id.
    EXPECT_EQ(pEarlier, aWestern[0]);
    EXPECT_EQ(pAdvisor, aWestern[1]);
}

TEST_F(AdvisorPoolTest, ExpireRemovesTheOldAndTheDeadOfANewGame)
{
    // Country define 1 is 30: in 1453 an advisor of 1423 has had his time.
    Give(1, "AAA");
    // Calendar years count, not days: 1453 - 1423 = 30 removes him after little more than 29
    // years, while the next one, a day younger, has 29 and stays.
    CAdvisor* pOld = Waiting(1, "1423.12.31");
    CAdvisor* pKept = Waiting(1, "1424.1.1");
    // A death date before today removes an advisor; one that falls on today, as for the next
    // advisor, does not yet.
    CAdvisor* pDead = Waiting(1, "1450.1.1", "death_date = 1452.12.31\n");
    CAdvisor* pDiesToday = Waiting(1, "1450.1.1", "death_date = 1453.1.1\n");
    // He joins group 0, as province 4 gets its owner on the next line. Expire has to regroup as
    // well to bring him to the eastern list.
    CAdvisor* pMoving = Waiting(4, "1450.1.1");
    Give(4, "CCC");

    Pool().Expire();

    EXPECT_EQ(std::vector<CAdvisor*>({pKept, pDiesToday}), Advisors(Index("western")));
    EXPECT_EQ(std::vector<CAdvisor*>({pMoving}), Advisors(Index("eastern")));
    EXPECT_FALSE(Pool().IsInPool(pOld));
    EXPECT_FALSE(Pool().IsInPool(pDead));
}

TEST_F(AdvisorPoolTest, TheSaveBlockReadsBackKnownAdvisorsInOrderAndDropsTheRest)
{
    Give(1, "AAA");
    Give(2, "CCC");
    CAdvisor* pFirst = Waiting(1, "1450.1.1");
    CAdvisor* pEastern = Waiting(2, "1450.1.1");
    CAdvisor* pSecond = Waiting(1, "1451.1.1");
    CAdvisor* pNobodys = Waiting(3, "1451.1.1");
    const std::string sText = Written(Pool());
    const std::size_t iNull = sText.find("notechgroup=");
    const std::size_t iWestern = sText.find("western=");
    const std::size_t iEastern = sText.find("eastern=");
    // Checking the last position is enough: a key not found gives the largest possible value,
    // which would fail one of the two comparisons below.
    ASSERT_NE(std::string::npos, iEastern);
    EXPECT_LT(iNull, iWestern);
    EXPECT_LT(iWestern, iEastern);
    EXPECT_NE(std::string::npos, sText.find("advisor="));

    // The advisors live on in the province histories, so the ids in the text can still be resolved
    // to the same objects.
    Pool().Clear();
    // A foreign key, an unknown group, an id no advisor carries and an id of something else.
    const CIdObject other(CId(12, 7), CString());
    // The added text has a second eastern block with nothing usable in it. It must not empty the
    // list that the first one filled, and id 7 of type 12 must be refused although an object
    // carries it.
    Read(Pool(), sText + "nosuchgroup={\n    advisor={\n        id=1\n        idtype=39\n    }\n}\n"
                         "eastern={\n    advisor={\n        id=9999\n        idtype=39\n    }\n"
                         "    advisor={\n        id=7\n        idtype=12\n    }\n    colour=3\n}\n");

    EXPECT_EQ(std::vector<CAdvisor*>({pFirst, pSecond}), Advisors(Index("western")));
    EXPECT_EQ(std::vector<CAdvisor*>({pEastern}), Advisors(Index("eastern")));
    EXPECT_EQ(std::vector<CAdvisor*>({pNobodys}), Advisors(0));
    // What cannot be used is dropped without an error.
    EXPECT_EQ("", Logged(_LOG_ERROR_));
}

TEST_F(AdvisorPoolTest, NewAdvisorsAreAnnouncedToTheOwnerAndToTheRestOfHisGroup)
{
    // The player AAA owns province 1, BBB of the same group province 2, CCC of another
    // group province 3: western gets 3 + 6 new advisors, eastern 3 + 3.
    Give(1, "AAA", CFixedPoint(2));
    Give(2, "BBB", CFixedPoint(2));
    Give(3, "CCC");
    GetGameState().SetPlayerTag(Tag("AAA"));
    CNullGameIdler screen;
    GetGameState().SetScreen(&screen);
    GetMessageTypeDatabase()->Load(*Reader("types.txt", "ADVISOR_ARRIVED_PROV = { }\nADVISOR_ARRIVED_TECH = { }\n"));
    GetMessageTypeDatabase()->Enable();
    // The Z marks where a message's own text begins in a log line, for the cut made further down.
    const std::string sCsv = "ADVISOR_ARRIVED_PROV_LOG;Zprov $PROV$ $LVL$ $TYPE$;x\n"
                             "ADVISOR_ARRIVED_TECH_LOG;Ztech $PROV$;x\n"
                             "statesman;Statesman;x\ntrader;Trader;x\n";
    CByteBuffer buffer;
    buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
    LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);

    Pool().MonthlyUpdate();

    const std::vector<CAdvisor*> aWestern = Advisors(Index("western"));
    // 3 + 3 x 2 countries; the eastern group has one country and so 3 + 3.
    ASSERT_EQ(9u, aWestern.size());
    ASSERT_EQ(6u, Advisors(Index("eastern")).size());
    std::vector<std::string> aExpected;
    for (const CAdvisor* pAdvisor : aWestern)
    {
        EXPECT_EQ(CDate("1453.1.1"), EntryDate(pAdvisor->GetLocation(), pAdvisor));
        EXPECT_GE(pAdvisor->GetSkill(), 1);
        EXPECT_LE(pAdvisor->GetSkill(), 6);
        // The player's own province gives the message with skill and type, a province of another
        // country in his group the shorter one. The eastern arrivals add nothing to the expected
        // lines.
        if (pAdvisor->GetLocation() == 1)
            aExpected.push_back("prov 1 " + std::to_string(pAdvisor->GetSkill()) + " " +
                                pAdvisor->GetType()->GetName().ToStdString());
        else
            aExpected.push_back("tech 2");
    }
    std::vector<std::string> aLogged;
    // Drops what the log puts before the text: a line ending in " Ztech 2" leaves "tech 2".
    // Without a " Z" the sum wraps round to 1, and the minimum keeps substr within the line, so a
    // strange line shows up as a difference and not as an exception.
    for (const std::string& sLine : Lines(_LOG_GAME_))
        aLogged.push_back(sLine.substr(std::min(sLine.find(" Z") + 2, sLine.size())));
    // The order counts too: messages come in the order in which the new advisors stand in their
    // list.
    EXPECT_EQ(aExpected, aLogged);
}

TEST_F(AdvisorPoolTest, WithoutAdvisorTypesNoAdvisorIsMadeAndNothingIsDrawn)
{
    Give(1, "AAA", CFixedPoint(3));
    // The types loaded by SetUp have to go before the empty file is read. The refill would
    // otherwise want 3 + 3 = 6 advisors here.
    ReleaseAdvisorTypeDatabase();
    GetAdvisorTypeDatabase()->Load(*Reader("advisortypes.txt", "\n"));
    const std::uint32_t iCalls = GetRandomCallCount();
    Pool().MonthlyUpdate();
    EXPECT_EQ(iCalls, GetRandomCallCount());
    EXPECT_TRUE(Advisors(Index("western")).empty());
    EXPECT_TRUE(Lines(_LOG_ERROR_).empty());
    CAdvisor advisor;
    // Generate reports the lack of types by returning false, before it draws anything.
    EXPECT_FALSE(advisor.Generate(Province(1)));
    EXPECT_EQ(iCalls, GetRandomCallCount());
}
