#include "event/eventtest.h"

#include "command/selecteventoptioncommand.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "event/event.h"

#include <functional>
#include <span>

namespace
{
    constexpr const char* COUNTRY_EVENT =
        "country_event = { id = 10 trigger = { tag = SWE } mean_time_to_happen = { days = 30 }\n"
        "  title = T desc = D option = { name = A treasury = a } }\n";
    constexpr const char* PROVINCE_EVENT =
        "province_event = { id = 20 trigger = { owner = { tag = DAN } } mean_time_to_happen = { days = 1 }\n"
        "  title = T desc = D option = { name = A treasury = b } }\n";

    class EventManager : public CEventTest
    {
    protected:
        void TearDown() override
        {
            CEventTest::TearDown();
            // After the provinces, whose reset reads it.
            ReleaseBuildingDatabase();
        }

        // The game date on that day count (odd: country events, even: province events).
        static void SetDay(std::int64_t iDay) { GetGameState().SetDate(CDate::FromTotalDays(iDay)); }

        static const CEvent& Event(int iNumber)
        {
            const CEvent* pEvent = FindEvent(CId(EVENT_ID_TYPE, static_cast<std::uint32_t>(iNumber)));
            EXPECT_NE(pEvent, nullptr);
            return *pEvent;
        }

        // Runs the even days from the start until an event fires (200 days at most), adding each
        // day's draws; gives the even day after the last one run.
        static std::int64_t RunEvenDaysUntilAFiring(std::uint32_t& iDraws)
        {
            std::int64_t iDay = START_DAY;
            while (GetGameState().GetPendingEvents().IsEmpty() && iDay < START_DAY + 200)
            {
                iDraws += DrawsOfDay(iDay);
                iDay += 2;
            }
            return iDay;
        }

        // The draws of one daily try.
        static std::uint32_t DrawsOfDay(std::int64_t iDay)
        {
            SetDay(iDay);
            const std::uint32_t iBefore = GetRandomCallCount();
            GetEventManager().DailyUpdate();
            return GetRandomCallCount() - iBefore;
        }

        // The event 10 of the text, for SWE alone, fires on the odd day the draws one a day
        // against its chance give, with no other draws.
        void ExpectFiringOnTheDayOfItsChance(const char* pEvents)
        {
            LoadEvents(pEvents);
            CEventScope probe = Scope("SWE");
            const float fChance = static_cast<float>(Event(10).GetChance(probe, 2));
            SetRandomSeed(12345);
            ResetRandom();
            // The same draws, made here: one on every odd day, for the one country whose trigger holds.
            CRandom script = GetGlobalRandom();
            std::int64_t iFireDay = -1;
            for (std::int64_t iDay = START_DAY + 1; iFireDay < 0 && iDay < START_DAY + 4000; iDay += 2)
            {
                if (script.NextFloat() < fChance)
                    iFireDay = iDay;
            }
            ASSERT_GT(iFireDay, START_DAY);
            for (std::int64_t iDay = START_DAY; iDay < iFireDay; ++iDay)
            {
                EXPECT_EQ(DrawsOfDay(iDay), iDay % 2 != 0 ? 1u : 0u) << iDay;
                ASSERT_TRUE(GetGameState().GetPendingEvents().IsEmpty()) << iDay;
            }
            EXPECT_EQ(DrawsOfDay(iFireDay), 1u);
            const std::vector<CEventFiring>& aFirings = GetGameState().GetPendingEvents().GetFirings();
            ASSERT_EQ(aFirings.size(), 1u);
            EXPECT_EQ(aFirings[0].GetEvent().GetNumber(), 10u);
            EXPECT_EQ(aFirings[0].GetCountry(), Tag("SWE"));
            EXPECT_EQ(aFirings[0].GetProvince(), 0);
            EXPECT_EQ(GetGlobalRandom().GetState(), script.GetState());
        }

        // A change made before a day's try, and how often the counted line is tested on it.
        struct SDayChange
        {
            const char* _pChange;
            std::function<void()> _change;
            int _iTests;
        };

        // Makes each change in turn, each followed by the next even day from the start.
        static void RunChanges(std::span<const SDayChange> aCases)
        {
            std::int64_t iDay = START_DAY;
            for (const SDayChange& c : aCases)
            {
                c._change();
                CProbeTrigger::s_iTests = 0;
                DrawsOfDay(iDay);
                iDay += 2;
                EXPECT_EQ(CProbeTrigger::s_iTests, c._iTests) << c._pChange;
            }
        }

        static constexpr std::int64_t START_DAY = 530000;   // even
    };
}

TEST_F(EventManager, LoadingReportsBadEntriesAndKeepsEveryEvent)
{
    LoadEvents(std::string(COUNTRY_EVENT) + "bogus = { id = 5 }\ncountry_event = { id = 2 }\n" + PROVINCE_EVENT);
    EXPECT_EQ(GetEventManager().GetCountryEvents().GetCount(), 2);
    EXPECT_EQ(GetEventManager().GetProvinceEvents().GetCount(), 1);
    EXPECT_TRUE(GetEventManager().IsProvinceEvent(Event(20)));
    EXPECT_FALSE(GetEventManager().IsProvinceEvent(Event(10)));
    std::vector<std::string> asErrors;
    for (const std::string& sLine : Lines(_LOG_ERROR_))
    {
        if (sLine.find("Event") != std::string::npos)
            asErrors.push_back(sLine);
    }
    ASSERT_EQ(asErrors.size(), 4u) << Logged(_LOG_ERROR_);
    EXPECT_NE(asErrors[0].find("Corrupt Event Table Entry - bogus in "), std::string::npos) << asErrors[0];
    EXPECT_NE(asErrors[1].find("Event #2 is missing a title in "), std::string::npos) << asErrors[1];
    EXPECT_NE(asErrors[2].find("Event #2 is missing a desc in "), std::string::npos) << asErrors[2];
    EXPECT_NE(asErrors[3].find("Event #2 has no options in "), std::string::npos) << asErrors[3];
    EXPECT_NE(Logged(_LOG_SETUP_).find("events.txt' #3"), std::string::npos) << Logged(_LOG_SETUP_);
}

// Events read after a walk, and a new set read after the old one was deleted, are the ones the
// next walk tries: each country whose trigger holds draws once.
TEST_F(EventManager, EventsReadAfterAWalkAreTriedByTheNext)
{
    SetRandomSeed(7);
    ResetRandom();
    LoadEvents(COUNTRY_EVENT);
    EXPECT_EQ(DrawsOfDay(START_DAY + 1), 1u);
    const char* pDanish = "country_event = { id = 11 trigger = { tag = DAN } mean_time_to_happen = { days = 30 }\n"
                          "  title = T desc = D option = { name = A treasury = a } }\n";
    LoadEvents(pDanish);
    EXPECT_EQ(DrawsOfDay(START_DAY + 3), 2u);
    GetEventManager().Clear();
    EXPECT_EQ(DrawsOfDay(START_DAY + 5), 0u);
    LoadEvents(pDanish);
    EXPECT_EQ(DrawsOfDay(START_DAY + 7), 1u);
    LoadEvents(PROVINCE_EVENT);
    EXPECT_GT(DrawsOfDay(START_DAY + 8), 0u);
}

TEST_F(EventManager, CountryEventFiresOnTheDayItsMeanTimeToHappenGives)
{
    ExpectFiringOnTheDayOfItsChance(COUNTRY_EVENT);
}

// The draw comes before pure modifiers are tested, and a draw above every chance they can make
// asks none: the days, the draws and the firing are those of the chance itself.
TEST_F(EventManager, CountryEventWithPureModifiersFiresOnTheDayOfItsChance)
{
    ExpectFiringOnTheDayOfItsChance(
        "country_event = { id = 10 trigger = { tag = SWE } mean_time_to_happen = { days = 60\n"
        "  modifier = { factor = 0.5 owns = 1 } modifier = { factor = 0.8 owns = 2 }\n"
        "  modifier = { factor = 3 war = yes } }\n"
        "  title = T desc = D option = { name = A treasury = a } }\n");
}

TEST_F(EventManager, ProvinceEventsAreTriedOnEvenDaysForOwnedProvinces)
{
    LoadEvents(PROVINCE_EVENT);
    SetRandomSeed(7);
    ResetRandom();
    // Odd: nothing. Even: one draw, for province 2 alone (1 is Swedish, 0 and 3 have no owner).
    EXPECT_EQ(DrawsOfDay(START_DAY + 1), 0u);
    CProbeTrigger::s_iTests = 0;
    std::uint32_t iDraws = 0;
    const std::int64_t iDay = RunEvenDaysUntilAFiring(iDraws);
    const std::vector<CEventFiring>& aFirings = GetGameState().GetPendingEvents().GetFirings();
    ASSERT_EQ(aFirings.size(), 1u);
    EXPECT_EQ(static_cast<std::int64_t>(iDraws), (iDay - START_DAY) / 2);
    EXPECT_FALSE(aFirings[0].GetCountry().NamesCountry());
    EXPECT_EQ(aFirings[0].GetProvince(), 2);
}

TEST_F(EventManager, EventWithoutOptionsIsNeverTried)
{
    LoadEvents("country_event = { id = 30 title = T desc = D trigger = { tag = SWE } }\n");
    EXPECT_EQ(DrawsOfDay(START_DAY + 1), 0u);
    EXPECT_EQ(CProbeTrigger::s_iTests, 0);
}

TEST_F(EventManager, ComputerPlayerChoosesByWeight)
{
    LoadEvents("country_event = { id = 40 title = T desc = D\n"
               "  option = { name = A ai_chance = { factor = 10 } } option = { name = B ai_chance = { factor = 10 } } }\n"
               "country_event = { id = 41 title = T desc = D\n"
               "  option = { name = A ai_chance = { factor = 0 } } option = { name = B ai_chance = { factor = 10 } } }\n"
               "country_event = { id = 42 title = T desc = D\n"
               "  option = { name = A ai_chance = { factor = 0 } } option = { name = B ai_chance = { factor = -3 } } }\n");
    bool abSeen[2][2] = {};
    const std::uint32_t iDraws = GetRandomCallCount();
    for (std::uint32_t iSeed = 1; iSeed <= 400; ++iSeed)
    {
        CRandom own;
        own.Seed(iSeed);
        const int iRoll = own.Next() % 100;
        const struct
        {
            int _iEvent;
            int _iOption;
        } aCases[] = {{40, iRoll <= 50 ? 0 : 1}, {41, iRoll == 0 ? 0 : 1}, {42, 0}};
        for (const auto& c : aCases)
        {
            GetEventManager().SeedChoiceRandom(iSeed);
            CEventScope scope = Scope("SWE");
            const int iChosen = GetEventManager().ChooseOption(Event(c._iEvent), scope);
            EXPECT_EQ(iChosen, c._iOption) << c._iEvent << " roll " << iRoll;
        }
        abSeen[0][iRoll <= 50 ? 0 : 1] = true;
    }
    // Both sides of the split were reached.
    EXPECT_TRUE(abSeen[0][0] && abSeen[0][1]);
    // The synchronised generator is never the one that chooses.
    EXPECT_EQ(GetRandomCallCount(), iDraws);
}

TEST_F(EventManager, ComputerLedCountryAnswersThroughTheCommand)
{
    LoadEvents(COUNTRY_EVENT);
    MakeComputerLed("SWE");
    StartSession(CSession::_MODE_HOST_);
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    ASSERT_EQ(GetGameState().GetPendingEvents().GetFirings().size(), 1u);
    ASSERT_EQ(Posted().GetCount(), 1);
    CSelectEventOptionCommand* pAnswer = dynamic_cast<CSelectEventOptionCommand*>(Posted().GetHead()->GetValue());
    ASSERT_NE(pAnswer, nullptr);
    EXPECT_EQ(pAnswer->GetOption(), 0);
    EXPECT_EQ(pAnswer->GetScope().GetCountry(), Tag("SWE"));
    // Nothing changed before the answer executes.
    EXPECT_TRUE(CProbeEffect::s_asDone.empty());
    ASSERT_TRUE(pAnswer->IsValid());
    pAnswer->Execute();
    EXPECT_EQ(CProbeEffect::s_asDone, (std::vector<std::string>{"SWE/0:a"}));
    EXPECT_TRUE(GetGameState().GetPendingEvents().IsEmpty());
}

// An event fires again for a subject only once its last firing there has been answered: the
// day's draw is made all the same.
TEST_F(EventManager, AnEventDoesNotFireAgainWhileItsLastFiringWaits)
{
    LoadEvents("country_event = { id = 11 trigger = { tag = SWE } title = T desc = D option = { name = A treasury = a } }\n");
    StartSession(CSession::_MODE_HOST_);
    const std::vector<CEventFiring>& aFirings = GetGameState().GetPendingEvents().GetFirings();
    EXPECT_EQ(DrawsOfDay(START_DAY + 1), 1u);
    ASSERT_EQ(aFirings.size(), 1u);
    EXPECT_EQ(DrawsOfDay(START_DAY + 3), 1u);
    EXPECT_EQ(aFirings.size(), 1u) << "fired again while the player has not chosen";
    const CId event = aFirings[0].GetEvent();
    ASSERT_TRUE(GetGameState().GetPendingEvents().Take(event, Scope("SWE")));
    DrawsOfDay(START_DAY + 5);
    EXPECT_EQ(aFirings.size(), 1u) << "fires again once answered";
}

TEST_F(EventManager, HumanLedCountryPostsNothing)
{
    LoadEvents(COUNTRY_EVENT);
    StartSession(CSession::_MODE_HOST_);
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    EXPECT_EQ(Posted().GetCount(), 0);
    EXPECT_EQ(GetGameState().GetPendingEvents().GetFirings().size(), 1u);
}

namespace
{
    // A screen that keeps the events it is asked to show.
    class CShowingScreen : public CSessionScreen
    {
    public:
        void ShowEvent(const CEvent& event, const CEventScope&) override
        {
            _aiShown.push_back(event.GetId().GetNumber());
        }
        std::vector<std::uint32_t> _aiShown;
    };
}

TEST_F(EventManager, HumanPlayersEventIsShownOnlyToThePrimaryPlayerOfItsMachine)
{
    LoadEvents(COUNTRY_EVENT);
    StartSession(CSession::_MODE_HOST_);
    CShowingScreen screen;
    screen._pSession = _pSession.get();
    GetGameState().SetScreen(&screen);
    const std::int32_t iMachine = static_cast<std::int32_t>(_pSession->GetMachineId());
    GetGameState().SetPlayerTag(Tag("SWE"));
    GetGameState().AddPlayer(CPlayerRecord("Ann", iMachine, Tag("SWE"), false));
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    EXPECT_TRUE(screen._aiShown.empty());

    GetGameState().ClearPlayers();
    GetGameState().AddPlayer(CPlayerRecord("Ann", iMachine, Tag("SWE"), true));
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    CEventManager::FireEvent(Event(10), Scope("DAN"));
    EXPECT_EQ(screen._aiShown, (std::vector<std::uint32_t>{10}));
    // Shown or not, the firing waits on every machine, and nothing is answered for a human.
    EXPECT_EQ(GetGameState().GetPendingEvents().GetFirings().size(), 3u);
    EXPECT_EQ(Posted().GetCount(), 0);
    GetGameState().ClearPlayers();
    GetGameState().SetPlayerTag(CCountryTag());
    GetGameState().SetScreen(&_screen);
}

TEST_F(EventManager, FiringsKeptBySaveAreAnsweredByTheAuthorityAlone)
{
    LoadEvents(COUNTRY_EVENT);
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    MakeComputerLed("SWE");
    StartSession(CSession::_MODE_CLIENT_);
    GetEventManager().AnswerPendingFirings();
    EXPECT_EQ(Posted().GetCount(), 0);
    StartSession(CSession::_MODE_HOST_);
    GetEventManager().AnswerPendingFirings();
    ASSERT_EQ(Posted().GetCount(), 1);
    EXPECT_EQ(GetGameState().GetPendingEvents().GetFirings().size(), 1u);
}

// The leading pure lines of an event are tested for every owned province before the walk: the
// counted line after them is reached only where they hold, and the event fires where it would.
TEST_F(EventManager, LeadingPureLinesSiftTheProvincesBeforeTheWalk)
{
    LoadEvents("province_event = { id = 21 trigger = { owned_by = DAN NOT = { owned_by = SWE } tag = 2 }\n"
               "  mean_time_to_happen = { days = 1 } title = T desc = D option = { name = A treasury = b } }\n");
    SetRandomSeed(7);
    ResetRandom();
    CProbeTrigger::s_iTests = 0;
    std::uint32_t iDraws = 0;
    const std::int64_t iDay = RunEvenDaysUntilAFiring(iDraws);
    const std::int64_t iTries = (iDay - START_DAY) / 2;
    EXPECT_EQ(CProbeTrigger::s_iTests, iTries);
    EXPECT_EQ(static_cast<std::int64_t>(iDraws), iTries);
    const std::vector<CEventFiring>& aFirings = GetGameState().GetPendingEvents().GetFirings();
    ASSERT_EQ(aFirings.size(), 1u);
    EXPECT_EQ(aFirings[0].GetProvince(), 2);
}

// Events that begin with the same pure lines take the subjects those lines kept for the first
// of them: each still tests its own lines after them, where they hold and nowhere else, and
// draws as it would alone; an event that begins alike and then differs keeps its own answer.
TEST_F(EventManager, EventsBeginningAlikeShareTheirLeadingLines)
{
    LoadEvents("province_event = { id = 22 trigger = { owned_by = DAN NOT = { owned_by = SWE } tag = 2 }\n"
               "  mean_time_to_happen = { days = 1 } title = T desc = D option = { name = A treasury = b } }\n"
               "province_event = { id = 23 trigger = { owned_by = DAN owned_by = SWE tag = 2 }\n"
               "  mean_time_to_happen = { days = 1 } title = T desc = D option = { name = A treasury = b } }\n"
               "province_event = { id = 24 trigger = { owned_by = DAN NOT = { owned_by = SWE } tag = 2 }\n"
               "  mean_time_to_happen = { days = 1 } title = T desc = D option = { name = A treasury = b } }\n"
               "province_event = { id = 25 trigger = { NOT = { owned_by = SWE } tag = 1 }\n"
               "  mean_time_to_happen = { days = 1 } title = T desc = D option = { name = A treasury = b } }\n");
    SetRandomSeed(7);
    ResetRandom();
    for (int iTry = 0; iTry < 3; ++iTry)
    {
        CProbeTrigger::s_iTests = 0;
        const std::size_t iFirings = GetGameState().GetPendingEvents().GetFirings().size();
        const std::uint32_t iDraws = DrawsOfDay(START_DAY + 2 * iTry);
        // 22 and 24 test province 2, 23 holds nowhere, 25 tests the provinces not Swedish
        // that are owned: province 2 alone.
        EXPECT_EQ(CProbeTrigger::s_iTests, 3) << iTry;
        EXPECT_EQ(iDraws, 2u) << iTry;
        for (std::size_t i = iFirings; i < GetGameState().GetPendingEvents().GetFirings().size(); ++i)
        {
            const CEventFiring& firing = GetGameState().GetPendingEvents().GetFirings()[i];
            EXPECT_EQ(firing.GetProvince(), 2);
            EXPECT_TRUE(firing.GetEvent().GetNumber() == 22u || firing.GetEvent().GetNumber() == 24u);
        }
    }
}

// The owned land provinces are kept between days: each change of an owner, a reset province
// and a new list of provinces give the walk the provinces owned then.
TEST_F(EventManager, ProvinceEventsWalkTheProvincesOwnedOnTheDay)
{
    LoadEvents("province_event = { id = 28 trigger = { tag = 9 } mean_time_to_happen = { days = 100000 }\n"
               "  title = T desc = D option = { name = A treasury = b } }\n");
    const SDayChange aCases[] = {
        {"as given", [] {}, 2},
        {"the same day after", [] {}, 2},
        {"3 given", [] { Give(3, "SWE"); }, 3},
        {"1 left without owner",
         [] { Province(1).SetOwner(CCountryTag(), GetGameState().GetDate(), false, false); }, 2},
        {"3 to another owner", [] { Give(3, "DAN"); }, 2},
        {"2 reset", [] { Province(2).Reset(); }, 1},
        {"a new world", [this] { MakeWorld("SWE = { }\nDAN = { }\n", 5); }, 0},
        {"4 given in it", [] { Give(4, "DAN"); }, 1},
    };
    RunChanges(aCases);
}

// What the leading lines that read province values alone kept is kept from one day to the
// next: after each change of a value they read (a city size, a flag, a core, a religion, a
// building, the empire, natives, an owner, a reset province, a new world) the counted line
// after them is reached where they hold then, and nowhere else.
TEST_F(EventManager, LinesOfProvinceValuesAnswerForTheValuesOfTheDay)
{
    LoadReligions("christian = { catholic = { } orthodox = { } }");
    // Provinces size their building slots by the buildings.
    GetBuildingDatabase()->Load(*Reader("buildings.txt", "temple = { cost = 100 }"));
    MakeProvinces(4);
    Give(1, "SWE");
    Give(2, "DAN");
    const CBuilding* pTemple = GetBuildingDatabase()->Find("temple");
    const auto Convert = [](int iProvince, const char* pReligion) {
        Province(iProvince).SetReligion(GetReligionDatabase()->Find(pReligion), false);
    };
    const auto City = [](int iProvince, int iSize) {
        Province(iProvince).SetCitySize(CFixedPoint(iSize), false, false);
    };
    LoadEvents("province_event = { id = 29 trigger = { citysize = 1000 NOT = { has_province_flag = burnt }\n"
               "  NOT = { is_core = this religion = orthodox } NOT = { has_building = temple hre = yes }\n"
               "  NOT = { native_size = 10 } tag = 9 } mean_time_to_happen = { days = 100000 }\n"
               "  title = T desc = D option = { name = A treasury = b } }\n");
    City(1, 5000);
    City(2, 5000);
    City(3, 3000);
    const SDayChange aCases[] = {
        {"as given", [] {}, 2},
        {"the same day after", [] {}, 2},
        {"1 shrinks", [&] { City(1, 500); }, 1},
        {"1 grows", [&] { City(1, 2000); }, 2},
        {"2 burnt", [] { Province(2).GetFlags().SetFlag("burnt"); }, 1},
        {"2 rebuilt", [] { Province(2).GetFlags().ClearFlag("burnt"); }, 2},
        {"2 a core of its owner", [] { Province(2).AddCore(Tag("DAN"), false); }, 1},
        {"2 a core no more", [] { Province(2).RemoveCore(Tag("DAN"), false); }, 2},
        {"1 orthodox", [&] { Convert(1, "orthodox"); }, 1},
        {"1 catholic", [&] { Convert(1, "catholic"); }, 2},
        {"a temple in 2", [&] { Province(2).AddBuilding(pTemple, false); }, 1},
        {"the temple gone", [&] { Province(2).RemoveBuilding(pTemple, false); }, 2},
        {"1 in the empire", [] { Province(1).SetHre(false); }, 1},
        {"1 out of it", [] { Province(1).ClearHre(false); }, 2},
        {"natives in 2", [] { Province(2).SetNativeSize(CFixedPoint(20), false); }, 1},
        {"natives gone", [] { Province(2).SetNativeSize(CFixedPoint(0), false); }, 2},
        {"3 given", [] { Give(3, "SWE"); }, 3},
        {"2 reset", [] { Province(2).Reset(); }, 2},
        {"a new world", [this] { MakeWorld("SWE = { }\nDAN = { }\n", 5); }, 0},
        {"4 given in it", [&] { Give(4, "DAN"); City(4, 2000); }, 1},
    };
    RunChanges(aCases);
}
