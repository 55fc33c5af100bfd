// Chat lines: their written fields, their display texts, the factory, and clones.
#include "lobby/chatmessagereader.h"
#include "lobby/countrychatmessage.h"
#include "foundation/keywords.h"
#include "lobby/standardchatmessage.h"
#include "lobby/systemmessage.h"
#include "lobbytestsupport.h"

#include <memory>

namespace
{
    // AddTail keeps the order of the arguments, which the recipient tests compare against.
    CList<CString> Names(std::initializer_list<const char*> apNames)
    {
        CList<CString> aNames;
        for (const char* pName : apNames)
            aNames.AddTail(CString(pName));
        return aNames;
    }

    // Copied into a vector so that a whole list, order included, can be compared in one
    // expectation.
    std::vector<CString> ToVector(const CList<CString>& aNames)
    {
        return std::vector<CString>(aNames.begin(), aNames.end());
    }

    using ChatLines = CLobbyLogTest;
}

TEST_F(ChatLines, StandardLineWithoutSenderWritesNoUserAndShowsTheBareMessage)
{
    const CStandardChatMessage line("hello");
    // The field is left out altogether, not written empty: the word must not occur anywhere in the
    // text.
    EXPECT_EQ(TextOf(line.GetType(), line).Find(CString("user")), CString::npos);
    EXPECT_EQ(line.GetChatText(), CString("hello"));
    for (const bool bBinary : {false, true})
    {
        // A fresh object for each pass, so that nothing read from the text form can make the
        // binary pass succeed.
        CStandardChatMessage back;
        RoundTrip(line.GetType(), line, back, bBinary);
        EXPECT_EQ(back.GetMessage(), CString("hello"));
        EXPECT_TRUE(back.GetUser().IsEmpty());
    }
    EXPECT_EQ(CStandardChatMessage("hi", "anna").GetChatText(), CString("anna> hi"));
}

TEST_F(ChatLines, PersonalLineKeepsItsRecipientsInOrderAndAlwaysWritesTheFlag)
{
    const CPersonalMessage line("hi", "anna", Names({"bert", "carl", "dora"}), false);
    const CString sText = TextOf(line.GetType(), line);
    // A false flag is written as "no" instead of being dropped.
    EXPECT_NE(sText.Find(CString("alluserlist=no")), CString::npos);
    std::size_t iCount = 0;
    // Counts the occurrences by searching on from one past the last hit. The key is written once
    // for each recipient, so three names give 3; "alluserlist" does not match, as it lacks the
    // middle "s".
    for (std::size_t i = sText.Find(CString("userslist")); i != CString::npos; i = sText.Find(CString("userslist"), i + 1))
        ++iCount;
    EXPECT_EQ(iCount, 3u);
    for (const bool bBinary : {false, true})
    {
        CPersonalMessage back;
        RoundTrip(line.GetType(), line, back, bBinary);
        EXPECT_EQ(ToVector(back.GetUserList()), (std::vector<CString>{"bert", "carl", "dora"}));
        EXPECT_EQ(back.GetUser(), CString("anna"));
        EXPECT_FALSE(back.IsAllUserList());
    }
}

TEST_F(ChatLines, DisplayTexts)
{
    struct SCase
    {
        bool bCountry;
        const char* pCountry;
        bool bSome;
        const char* pExpected;
    };
    // The last constructor argument is the all-users flag, and it works in opposite ways: a
    // personal line gets the star when it is set, a country line with a country name when it is
    // not. Without a country name the country line falls back to the personal form.
    const SCase aCases[] = {{false, "", false, "anna> hi"},          {false, "", true, "anna*> hi"},
                            {true, "Xland", false, "anna(Xland)*: hi"}, {true, "Xland", true, "anna(Xland): hi"},
                            {true, "", false, "anna> hi"},           {true, "", true, "anna*> hi"}};
    for (const SCase& entry : aCases)
    {
        std::unique_ptr<CChatMessage> pLine;
        if (entry.bCountry)
            pLine.reset(new CCountryChatMessage(4, entry.pCountry, "hi", "anna", CList<CString>(), entry.bSome));
        else
            pLine.reset(new CPersonalMessage("hi", "anna", CList<CString>(), entry.bSome));
        EXPECT_EQ(pLine->GetChatText(), CString(entry.pExpected)) << entry.pExpected;
    }
    // With no sender there is no prefix at all, not even the star that the set flag would bring.
    EXPECT_EQ(CPersonalMessage("hi", "", CList<CString>(), true).GetChatText(), CString("hi"));
    EXPECT_EQ(CSystemMessage("note").GetChatText(), CString("note"));
}

TEST_F(ChatLines, FactoryMakesTheClassOfTheKeyOnly)
{
    // _KEYWORD_MESSAGE_ is a keyword too, but not the key of a line class, so it gives null just
    // as 0 and 9999 do.
    const std::pair<std::uint32_t, bool> aCases[] = {{_KEYWORD_STANDARDCHATMESSAGE_, true},
                                                     {_KEYWORD_SYSTEMMESSAGE_, true},
                                                     {_KEYWORD_PERSONALMESSAGE_, true},
                                                     {_KEYWORD_COUNTRYCHAT_, true},
                                                     {_KEYWORD_MESSAGE_, false},
                                                     {0, false},
                                                     {9999, false}};
    for (const auto& entry : aCases)
    {
        std::unique_ptr<CChatMessage> pLine(CreateChatMessage(entry.first));
        EXPECT_EQ(pLine != nullptr, entry.second) << entry.first;
        if (pLine)
        {
            // The type a line reports is the key that makes its class, so a line written under its
            // type can be created again from it.
            EXPECT_EQ(pLine->GetType(), entry.first);
        }
    }
}

TEST_F(ChatLines, CountryLineCloneKeepsEveryFieldAndIsIndependent)
{
    auto pLine = std::make_unique<CCountryChatMessage>(7, "Xland", "hi", "anna", Names({"bert", "carl"}), true);
    std::unique_ptr<CChatMessage> pClone(pLine->Clone());
    // The original is destroyed before the clone is looked at, so a clone that still leaned on its
    // strings or list would show here.
    pLine.reset();
    // Clone returns the base type; the cast proves that the copy is still a country line and not a
    // plainer one.
    const CCountryChatMessage* pCopy = dynamic_cast<const CCountryChatMessage*>(pClone.get());
    ASSERT_NE(pCopy, nullptr);
    EXPECT_EQ(pCopy->GetIdentity(), 7);
    EXPECT_EQ(pCopy->GetName(), CString("Xland"));
    EXPECT_TRUE(pCopy->IsAllUserList());
    EXPECT_EQ(pCopy->GetUser(), CString("anna"));
    EXPECT_EQ(ToVector(pCopy->GetUserList()), (std::vector<CString>{"bert", "carl"}));
    for (const bool bBinary : {false, true})
    {
        CCountryChatMessage back;
        RoundTrip(pCopy->GetType(), *pCopy, back, bBinary);
        EXPECT_EQ(back.GetChatText(), pCopy->GetChatText());
        // The display text "anna(Xland): hi" does not contain the identity, so it is compared on
        // its own.
        EXPECT_EQ(back.GetIdentity(), 7);
    }
}

TEST_F(ChatLines, LineBreakInANameReadsAsUnreadable)
{
    CStandardChatMessage back;
    // The text starts inside the block, hence a closing brace without an opening one. The broken
    // message is replaced by a fixed text and reading goes on, so the user after it still arrives.
    ReadFromText("message=\"a\nb\"\nuser=\"x\"\n}\n", back);
    EXPECT_EQ(back.GetMessage(), CString("Unreadable String"));
    EXPECT_EQ(back.GetUser(), CString("x"));
}
