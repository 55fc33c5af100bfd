// Releasing a vassal, handing a province over and the game's chat on the small world: the
// released country takes the releaser's cores that it owns and controls (never its capital),
// becomes its vassal and may take a religious government; the hand-over comes from the host
// only and names a province of the list; the chat buffer writes lines, keeps a bounded copy of
// every chat line it is given and tells its listeners, and the host relays a chat line only
// from the machine of the line's user.
#include "command/countryorders.h"

#include "command/chatmessagecommand.h"
#include "command/conquercommand.h"
#include "command/createvassalcommand.h"
#include "gamestate/chatbuffer.h"
#include "lobby/countrychatmessage.h"
#include "lobby/standardchatmessage.h"
#include "lobby/systemmessage.h"
#include "session/writetochatbuffercommand.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
    class VassalHandoverChatCommands : public CCountryOrderTest
    {
    protected:
        void SetUp() override
        {
            CCountryOrderTest::SetUp();
            // FIN's cores: Sweden's capital, a Danish province, a Swedish one, and a Swedish
            // one the Danes occupy.
            Give(4, "SWE", 1);
            Give(5, "SWE", 1);
            Occupy(5, "DAN");
            for (int iProvince : {1, 3, 4, 5})
                Province(iProvince).AddCore(Tag("FIN"), false);
            Country("FIN").SetGovernment(Government("feudal_monarchy"));
            Country("FIN").SetReligion(Religion("catholic"));
        }

        void TearDown() override
        {
            while (!GetGameState().GetDiplomacy().GetRelations().IsEmpty())
                GetGameState().GetDiplomacy().EndAgreement(
                    GetGameState().GetDiplomacy().GetRelations().GetHead()->GetValue().get(), false);
            CCountryOrderTest::TearDown();
        }
    };

    class CTextBox : public CChatTextBox
    {
    public:
        void Append(const CString& sText) override { _sText += sText.ToStdString(); }
        std::string _sText;
    };

    class CLineListener : public CChatListener
    {
    public:
        void OnChatMessage(const CChatMessage& line) override { _asLines.push_back(line.GetMessage().ToStdString()); }
        std::vector<std::string> _asLines;
    };
}

TEST_F(VassalHandoverChatCommands, AReleasedCountryTakesTheCoresItsOverlordHoldsAndBecomesItsVassal)
{
    Country("SWE").SetGovernment(Government("theocracy"));
    Country("SWE").AddBadboy(CFixedPoint(5));
    const CFixedPoint fBadboy = Country("SWE").GetBadboy();
    std::unique_ptr<CCommand> pRelease = Wire(CCreateVassalCommand(Tag("FIN"), Tag("SWE")));
    ASSERT_TRUE(Run(*pRelease));
    EXPECT_EQ(std::vector<int>{4}, Owned("FIN"));
    EXPECT_EQ("SWE", Province(1).GetOwnerTag().GetText().ToStdString());
    EXPECT_EQ("SWE", Province(5).GetOwnerTag().GetText().ToStdString());
    EXPECT_EQ(fBadboy - CFixedPoint(1), Country("SWE").GetBadboy());
    EXPECT_TRUE(Country("FIN").IsVassal());
    EXPECT_EQ(Tag("SWE").GetIndex(), Country("FIN").GetOverlord().GetIndex());
    EXPECT_NE(nullptr, Relation("SWE", "FIN").GetSubjectAgreement());
    EXPECT_EQ(CFixedPoint(200), Relation("SWE", "FIN").GetValue());
    EXPECT_EQ(Government("theocracy"), Country("FIN").GetGovernment());
    // FIN exists now: releasing it again is refused.
    EXPECT_FALSE(pRelease->IsValid());
}

TEST_F(VassalHandoverChatCommands, AnAnnexingFaithKeepsTheBadboyAndASecularOverlordTheGovernment)
{
    Country("FIN").SetReligion(Religion("animist"));
    Country("SWE").AddBadboy(CFixedPoint(5));
    const CFixedPoint fBadboy = Country("SWE").GetBadboy();
    ASSERT_TRUE(Run(*Wire(CCreateVassalCommand(Tag("FIN"), Tag("SWE")))));
    EXPECT_EQ(fBadboy, Country("SWE").GetBadboy());
    EXPECT_EQ(Government("feudal_monarchy"), Country("FIN").GetGovernment());
}

TEST_F(VassalHandoverChatCommands, AReleaseOfACountryThatExistsOrOfNoCountryIsRefused)
{
    for (const char* pText : {"createvassal = { from = \"DAN\" to = \"SWE\" }\n",
                              "createvassal = { from = \"XYZ\" to = \"SWE\" }\n",
                              "createvassal = { from = \"FIN\" to = \"---\" }\n"})
        EXPECT_FALSE(ReadText(pText)->IsValid()) << pText;
    // The releasing country gives the order.
    EXPECT_FALSE(SentByDanesMachine(CCreateVassalCommand(Tag("FIN"), Tag("SWE"))));
    EXPECT_TRUE(SentByDanesMachine(CCreateVassalCommand(Tag("FIN"), Tag("DAN"))));
}

TEST_F(VassalHandoverChatCommands, AHandOverComesFromTheHostOnlyAndNamesAProvinceOfTheList)
{
    std::unique_ptr<CCommand> pHandOver = Wire(CConquerCommand(2, Tag("SWE")));
    EXPECT_FALSE(pHandOver->MayClientSend());
    ASSERT_TRUE(Run(*pHandOver));
    EXPECT_EQ("SWE", Province(2).GetOwnerTag().GetText().ToStdString());
    EXPECT_EQ("SWE", Province(2).GetControllerTag().GetText().ToStdString());
    for (const char* pText : {"conquercommand = { province = 2 owner = \"---\" }\n",
                              "conquercommand = { province = 99 owner = \"DAN\" }\n",
                              "conquercommand = { province = -3 owner = \"DAN\" }\n",
                              "conquercommand = { province = 0 owner = \"DAN\" }\n"})
        EXPECT_FALSE(ReadText(pText)->IsValid()) << pText;
}

TEST_F(VassalHandoverChatCommands, AChatBufferWritesLinesWithALineFeedBetween)
{
    CTextBox box;
    CChatBuffer buffer(&box, "chat", CChatBuffer::GAME_CHAT_ID);
    CWriteToChatBufferCommand write(CChatBuffer::GAME_CHAT_ID, "hello", "Ann");
    ASSERT_TRUE(Run(write));
    ASSERT_TRUE(Run(write));
    EXPECT_EQ("Ann> hello\nAnn> hello", box._sText);
}

TEST_F(VassalHandoverChatCommands, AChatLineIsKeptBoundedAndToldToTheListeners)
{
    CChatBuffer buffer(nullptr, "chat", CChatBuffer::GAME_CHAT_ID);
    CLineListener listener;
    buffer.AddListener(&listener);
    // The base keys after the line still deliver it.
    std::unique_ptr<CCommand> pLine = ReadText("chatmessage = { chatbuffer = { id = 26 idtype = 22 }\n"
                                               "standardchatmessage = { message = \"hi\" user = \"Ann\" }\n"
                                               "tickstamp = 3 }\n");
    ASSERT_TRUE(Run(*pLine));
    EXPECT_EQ(std::vector<std::string>{"hi"}, listener._asLines);
    for (std::size_t i = 0; i < CChatBuffer::MAX_STORED_LINES + 5; ++i)
        ASSERT_TRUE(Run(*pLine));
    EXPECT_EQ(CChatBuffer::MAX_STORED_LINES, buffer.GetStoredLines().size());
    EXPECT_EQ(CChatBuffer::MAX_STORED_LINES + 6, listener._asLines.size());
    buffer.RemoveListener(&listener);
    ASSERT_TRUE(Run(*pLine));
    EXPECT_EQ(CChatBuffer::MAX_STORED_LINES + 6, listener._asLines.size());
}

TEST_F(VassalHandoverChatCommands, AChatLineNeedsItsBufferAndComesOnlyFromItsUsersMachine)
{
    CChatMessageCommand annSays(new CStandardChatMessage("hi", "Ann"), CChatBuffer::GAME_CHAT_ID);
    EXPECT_FALSE(annSays.IsValid());
    {
        CChatBuffer buffer(nullptr, "chat", CChatBuffer::GAME_CHAT_ID);
        EXPECT_TRUE(annSays.IsValid());
    }
    EXPECT_FALSE(annSays.IsValid());
    EXPECT_TRUE(SentByDanesMachine(annSays));
    EXPECT_FALSE(SentByDanesMachine(CChatMessageCommand(new CStandardChatMessage("hi", "Bob"), CChatBuffer::GAME_CHAT_ID)));
    EXPECT_FALSE(SentByDanesMachine(CChatMessageCommand(new CSystemMessage("Bob left"), CChatBuffer::GAME_CHAT_ID)));
    EXPECT_TRUE(SentByDanesMachine(CWriteToChatBufferCommand(CChatBuffer::GAME_CHAT_ID, "hello", "Ann")));
    EXPECT_FALSE(SentByDanesMachine(CWriteToChatBufferCommand(CChatBuffer::GAME_CHAT_ID, "hello", "Bob")));
}

// A peer's line holds what every sender of the game lets through and no more: a line with a
// control character, a colour marker or more than 256 bytes is none of a player's, whoever's
// machine sends it.
TEST_F(VassalHandoverChatCommands, AChatLineWithWhatNoSenderSendsIsRefusedAtTheHost)
{
    const std::string sLongest(CChatMessage::MAX_TEXT_BYTES, 'x');
    const struct
    {
        const char* pWhat;
        std::string sText;
        bool bTaken;
    } aCases[] = {
        {"plain text and the letters of code page 1252", "hej d\xE5", true},
        {"the longest line", sLongest, true},
        {"one byte longer", sLongest + "x", false},
        {"an escape sequence", "\x1b[31mred", false},
        {"a bell", "bell\x07", false},
        {"a start of heading", "\x01soh", false},
        {"a delete", "del\x7F", false},
        {"a colour marker", "\xA7Rred", false},
    };
    for (const auto& item : aCases)
    {
        EXPECT_EQ(item.bTaken, SentByDanesMachine(CChatMessageCommand(new CStandardChatMessage(CString(item.sText), "Ann"),
                                                                      CChatBuffer::GAME_CHAT_ID)))
            << item.pWhat;
        EXPECT_EQ(item.bTaken, SentByDanesMachine(CChatMessageCommand(
                                   new CCountryChatMessage(1, "Denmark", CString(item.sText), "Ann", CList<CString>(), true),
                                   CChatBuffer::GAME_CHAT_ID)))
            << item.pWhat;
        EXPECT_EQ(item.bTaken, SentByDanesMachine(CWriteToChatBufferCommand(CChatBuffer::GAME_CHAT_ID, CString(item.sText), "Ann")))
            << item.pWhat;
        // What a sender makes of it is always taken.
        EXPECT_TRUE(SentByDanesMachine(CChatMessageCommand(
            new CStandardChatMessage(CChatMessage::BoundText(CString(item.sText)), "Ann"), CChatBuffer::GAME_CHAT_ID)))
            << item.pWhat;
    }
    // A country's name with a control character in it is no country's.
    EXPECT_FALSE(SentByDanesMachine(CChatMessageCommand(
        new CCountryChatMessage(1, "Den\x1bmark", "hi", "Ann", CList<CString>(), true), CChatBuffer::GAME_CHAT_ID)));
}
