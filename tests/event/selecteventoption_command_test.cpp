/*
 * Checks the command that answers a fired event. FireEvent adds a firing to the game state's
 * pending events; an answer is valid while a firing with its event and scope is pending and its
 * option exists, and executing it runs that option and uses up the firing. CProbeEffect records
 * what ran as country/province:value. Further tests cover which machine may send an answer and
 * whether pending firings survive being written and read back.
 */
#include "event/eventtest.h"

#include "command/commandsendercheck.h"
#include "command/selecteventoptioncommand.h"
#include "event/event.h"
#include "event/pendingevents.h"

namespace
{
    class SelectEventOption : public CEventTest
    {
    protected:
        void SetUp() override
        {
            CEventTest::SetUp();
            // Event 10 has two options, so its valid indexes are 0 and 1. Event 30 is loaded but
            // never fired here. The letters a, b and c tell which option ran.
            LoadEvents("country_event = { id = 10 title = T desc = D option = { name = A treasury = a }\n"
                       "  option = { name = B treasury = b } }\n"
                       "province_event = { id = 20 title = T desc = D option = { name = A treasury = c } }\n"
                       "country_event = { id = 30 title = T desc = D option = { name = A } }\n");
        }

        // The number must be one loaded in SetUp, since the lookup is dereferenced at once.
        static const CEvent& Event(int iNumber)
        {
            return *FindEvent(CId(EVENT_ID_TYPE, static_cast<std::uint32_t>(iNumber)));
        }

        static CSelectEventOptionCommand Answer(int iEvent, const CEventScope& scope, int iOption)
        {
            return CSelectEventOptionCommand(&Event(iEvent), scope, iOption);
        }
    };
}

TEST_F(SelectEventOption, ForgedAnswersAreRefused)
{
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    CEventManager::FireEvent(Event(20), Scope(nullptr, 2));
    EXPECT_TRUE(Answer(10, Scope("SWE"), 1).IsValid());
    EXPECT_TRUE(Answer(20, Scope(nullptr, 2), 0).IsValid());
    // The two firings above are pending and have just accepted matching answers, so each refusal
    // comes from the detail named in its entry.
    const struct
    {
        const char* _pWhat;
        CSelectEventOptionCommand _answer;
    } aForged[] = {
        {"an event that did not fire", Answer(30, Scope("SWE"), 0)},
        {"another country", Answer(10, Scope("DAN"), 0)},
        {"another province", Answer(20, Scope(nullptr, 1), 0)},
        {"an option past the last", Answer(10, Scope("SWE"), 2)},
        {"a negative option", Answer(10, Scope("SWE"), -1)},
    };
    for (const auto& c : aForged)
    {
        CSelectEventOptionCommand answer(c._answer);
        EXPECT_FALSE(answer.IsValid()) << c._pWhat;
        // Execute has to refuse by itself, even when the caller ignores IsValid.
        answer.Execute();
    }
    // Executing them anyway changed nothing.
    EXPECT_TRUE(CProbeEffect::s_asDone.empty());
    EXPECT_EQ(GetGameState().GetPendingEvents().GetFirings().size(), 2u);

    // An event id of no event read from outside.
    const std::unique_ptr<CCommand> pUnknown =
        ReadText("select_event_option = { event = { id = 999 type = 41 } option = 0 scope = { country = SWE } }");
    ASSERT_NE(pUnknown, nullptr);
    // Reading still yields a command object; the unknown id makes it invalid instead of null.
    EXPECT_FALSE(pUnknown->IsValid());
}

TEST_F(SelectEventOption, EachFiringIsAnsweredOnce)
{
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    CSelectEventOptionCommand first = Answer(10, Scope("SWE"), 1);
    CSelectEventOptionCommand second = Answer(10, Scope("SWE"), 0);
    ASSERT_TRUE(first.IsValid());
    first.Execute();
    EXPECT_EQ(CProbeEffect::s_asDone, (std::vector<std::string>{"SWE/0:b"}));
    // The first answer used up the firing that this one was built for. Validity is judged at the
    // call, not at construction, which is why the same object becomes valid again after the next
    // firing.
    EXPECT_FALSE(second.IsValid());
    second.Execute();
    EXPECT_EQ(CProbeEffect::s_asDone.size(), 1u);
    // The same event may fire again, and is then answered again.
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    EXPECT_TRUE(second.IsValid());
}

TEST_F(SelectEventOption, ExecutesInTheCarriedScopeWithItsGeneratorReset)
{
    CEventScope scope = Scope(nullptr, 2);
    // The generator has already moved when the event fires, yet the answer read back must still
    // match that firing.
    scope.GetRandom().Next();
    CEventManager::FireEvent(Event(20), scope);
    const std::unique_ptr<CCommand> pCopy = RoundTrip(Answer(20, scope, 0));
    ASSERT_NE(pCopy, nullptr);
    auto* pAnswer = dynamic_cast<CSelectEventOptionCommand*>(pCopy.get());
    ASSERT_NE(pAnswer, nullptr);
    EXPECT_EQ(pAnswer->GetEvent().GetId().GetNumber(), 20u);
    EXPECT_EQ(pAnswer->GetScope().GetProvince(), 2);
    // The event speaks for the owner of province 2, but the scope carries no country, hence the
    // --- recorded below.
    EXPECT_EQ(pAnswer->GetEventCountry(), Tag("DAN"));
    ASSERT_TRUE(pAnswer->IsValid());
    pAnswer->Execute();
    EXPECT_EQ(CProbeEffect::s_asDone, (std::vector<std::string>{"---/2:c"}));
}

TEST_F(SelectEventOption, HostRelaysOnlyFromTheMachineThatLeadsTheEventsCountry)
{
    // Machine 3 now leads SWE. No event is fired in this test, so the check rests on the answer's
    // country and not on a pending firing.
    GetGameState().AddPlayer(CPlayerRecord("Ann", 3, Tag("SWE"), true));
    EXPECT_TRUE(IsSentForALedCountry(Answer(10, Scope("SWE"), 0), 3));
    EXPECT_FALSE(IsSentForALedCountry(Answer(10, Scope("SWE"), 0), 4));
    EXPECT_FALSE(IsSentForALedCountry(Answer(10, Scope("DAN"), 0), 3));
    // A province event speaks for the province's owner.
    EXPECT_TRUE(IsSentForALedCountry(Answer(20, Scope(nullptr, 1), 0), 3));
    EXPECT_FALSE(IsSentForALedCountry(Answer(20, Scope(nullptr, 2), 0), 3));
}

TEST_F(SelectEventOption, PendingFiringsSurviveASave)
{
    CEventScope seeded = Scope("DAN");
    // The seed takes part in matching: at the end, the DAN answer without it is refused and the
    // seeded one is accepted.
    seeded.SetSeed(99);
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    CEventManager::FireEvent(Event(20), Scope(nullptr, 2));
    CEventManager::FireEvent(Event(10), seeded);

    CByteBuffer buffer;
    {
        // The inner block ends the writer's life before more text is appended to the same buffer.
        CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
        GetGameState().GetPendingEvents().Write(writer, _KEYWORD_EVENT_);
    }
    // Plus a firing of an event that is not loaded, which is dropped.
    const std::string sUnknown = "event = { event = { id = 999 type = 41 } scope = { country = SWE seed = 41 } }\n";
    buffer.Append(sUnknown.data(), static_cast<std::uint32_t>(sUnknown.size()));
    // Emptied so that the firings counted below come from the buffer.
    GetGameState().GetPendingEvents().Clear();
    {
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "save");
        while (!reader.AtEnd())
        {
            if (reader.ReadStatement() && reader.GetKey().GetKind() == _KEYWORD_EVENT_)
                GetGameState().GetPendingEvents().ReadFiring(reader);
        }
    }
    const std::vector<CEventFiring>& aFirings = GetGameState().GetPendingEvents().GetFirings();
    // Four firings are read, three written above and one appended; the appended one is dropped
    // with an error naming its id.
    ASSERT_EQ(aFirings.size(), 3u);
    EXPECT_NE(Logged(_LOG_ERROR_).find("999"), std::string::npos) << Logged(_LOG_ERROR_);
    EXPECT_TRUE(Answer(10, Scope("SWE"), 0).IsValid());
    EXPECT_TRUE(Answer(20, Scope(nullptr, 2), 0).IsValid());
    EXPECT_FALSE(Answer(10, Scope("DAN"), 0).IsValid());
    EXPECT_TRUE(Answer(10, seeded, 0).IsValid());
}

TEST_F(SelectEventOption, PendingFiringsComeBackWithTheGameState)
{
    CEventManager::FireEvent(Event(10), Scope("SWE"));
    CEventManager::FireEvent(Event(20), Scope(nullptr, 2));
    ASSERT_TRUE(GetGameState().SaveGame("pending"));
    // Cleared between saving and loading, so the checks below pass only if LoadGame restores the
    // firings.
    GetGameState().GetPendingEvents().Clear();
    ASSERT_TRUE(GetGameState().LoadGame("pending"));
    EXPECT_EQ(GetGameState().GetPendingEvents().GetFirings().size(), 2u);
    EXPECT_TRUE(Answer(10, Scope("SWE"), 0).IsValid());
    EXPECT_TRUE(Answer(20, Scope(nullptr, 2), 0).IsValid());
}
