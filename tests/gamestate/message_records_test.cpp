/*
 * Builds messages directly and checks what they keep: their type, their own list of values, the
 * two country tags, the province, the free text and the object id. Most tests use the null type,
 * so no type file has to be loaded. The last test follows a callback through cloning and
 * activation. The shared type database is released after each test, so nothing carries over to the
 * next.
 */
#include "smallworld.h"

#include "gamestate/callbackmessage.h"
#include "gamestate/message.h"
#include "gamestate/messagetype.h"
#include "gamestate/messagetypedatabase.h"
#include "gamestate/nullmessagetype.h"

namespace
{
    class MessageRecordsTest : public CGameStateTest
    {
    protected:
        void TearDown() override
        {
            ReleaseMessageTypeDatabase();
            CGameStateTest::TearDown();
        }

        // The order matters to the tests: PROVINCE is expected at the head and COUNTRY at the
        // tail.
        static CList<CMessageValue> Values()
        {
            CList<CMessageValue> values;
            values.AddTail(CMessageValue("PROVINCE", "PROV1"));
            values.AddTail(CMessageValue("COUNTRY", "SWE"));
            return values;
        }
    };

    struct SCounter
    {
        void Count(const CMessage& message)
        {
            ++iCalls;
            pLast = &message;
        }
        int iCalls = 0;
        // Kept only to be compared by address, which tells which copy of a message made the call.
        const CMessage* pLast = nullptr;
    };
}

TEST_F(MessageRecordsTest, AnUnknownTypeGivesTheNullTypeAndItsLogKey)
{
    CMessage message(GetMessageTypeDatabase()->Find("NOSUCHTYPE"), CList<CMessageValue>(), CCountryTag(), nullptr,
                     CCountryTag(), CString(), NULL_ID);
    EXPECT_EQ(GetNullMessageType(), message.GetType());
    const std::string sLog = message.GetLogText().ToStdString();
    const std::string sKey = " NULL_MESSAGE_LOG";
    // Must stop the test when the text is too short: the unsigned subtraction below would wrap
    // round and substr would throw.
    ASSERT_GE(sLog.size(), sKey.size());
    EXPECT_EQ(sKey, sLog.substr(sLog.size() - sKey.size())) << sLog;
}

TEST_F(MessageRecordsTest, WithoutAProvinceOrAGivenCountryTheProvinceStaysNull)
{
    // An empty tag and the tag "XXX" are both taken as no country, so neither leads to a province.
    for (const CCountryTag& actor : {CCountryTag(), CCountryTag("XXX", 0)})
    {
        CMessage message(GetNullMessageType(), Values(), actor, nullptr, CCountryTag(), CString(), NULL_ID);
        EXPECT_EQ(nullptr, message.GetProvince());
    }
    EXPECT_FALSE(CCountryTag("XXX", 0).NamesCountry());
    EXPECT_FALSE(CCountryTag().NamesCountry());
    EXPECT_TRUE(CCountryTag("SWE", 1).NamesCountry());
}

TEST_F(MessageRecordsTest, TheMessageOwnsCopiesOfTheValuesAndTheFieldsInConstructorOrder)
{
    CList<CMessageValue> values = Values();
    CProvince province(7);
    CMessage message(GetNullMessageType(), values, CCountryTag("SWE", 1), &province, CCountryTag("DAN", 2), "free",
                     CId(4712, 9));
    // The caller's list is emptied and refilled with a single entry. The message still reports two
    // values, so it holds copies and not a reference to this list.
    values.Clear();
    values.AddTail(CMessageValue("OTHER", "X"));
    ASSERT_EQ(2, message.GetValues().GetCount());
    EXPECT_EQ(CString("PROVINCE"), message.GetValues().GetHead()->GetValue().GetKey());
    EXPECT_EQ(CString("SWE"), message.GetValues().GetTail()->GetValue().GetText());
    EXPECT_EQ(CString("SWE"), message.GetActor().GetText());
    EXPECT_EQ(CString("DAN"), message.GetTarget().GetText());
    EXPECT_EQ(&province, message.GetProvince());
    EXPECT_EQ(CString("free"), message.GetText());
    EXPECT_EQ(CId(4712, 9), message.GetObjectId());

    const CMessage copy(message);
    EXPECT_EQ(2, copy.GetValues().GetCount());
    EXPECT_EQ(CString("free"), copy.GetText());
}

TEST_F(MessageRecordsTest, ACloneOfACallbackMessageKeepsTheCallbackAndAPlainOneDoesNothing)
{
    SCounter counter;
    const CMessage message(GetNullMessageType(), Values(), CCountryTag(), nullptr, CCountryTag(), "dropped", NULL_ID);
    CCallbackMessage<SCounter> callback(message, &counter, &SCounter::Count);
    // A callback message takes over the values but not the free text, unlike the plain copy in the
    // test above, which keeps it.
    EXPECT_EQ(CString(), callback.GetText());
    EXPECT_EQ(2, callback.GetValues().GetCount());

    std::unique_ptr<CMessage> pClone(callback.Clone());
    pClone->Activate();
    EXPECT_EQ(1, counter.iCalls);
    // The method receives the clone itself, not the message it was cloned from.
    EXPECT_EQ(pClone.get(), counter.pLast);

    std::unique_ptr<CMessage> pPlain(message.Clone());
    pPlain->Activate();
    // The plain clone has no callback, so the count stays at 1 from the call before.
    EXPECT_EQ(1, counter.iCalls);
}
