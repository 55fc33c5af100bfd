// Logging: the line format, routing by channel, the installed target, and the message
// stream.
#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "foundation/debuglogtarget.h"
#include "foundation/fixedpoint.h"
#include "foundation/logchannel.h"
#include "foundation/logchannelregistry.h"
#include "foundation/logmanager.h"
#include "foundation/logstream.h"
#include "foundation/memorylogtarget.h"
#include "foundation/nulllogtarget.h"

namespace
{
    // A game channel of the kind the game's entry defines.
    CLogChannel s_Setup(0x10000, "Setup");

    // Counts its deletions.
    class CCountedTarget : public CMemoryLogTarget
    {
    public:
        // Takes the address of a counter that belongs to the test, so the count can still be read
        // once the target itself has been deleted.
        explicit CCountedTarget(int* pDeleted) : _pDeleted(pDeleted) {}
        // Adds one to the test's counter on destruction, which lets a test see exactly when the
        // holder deletes a target it was given.
        ~CCountedTarget() override { ++*_pDeleted; }

    private:
        // Borrowed, not owned: the int must outlive the target, because the destructor writes
        // through it.
        int* _pDeleted;
    };

    // Shared fixture of the logging tests. They install their own targets in the process-wide
    // holder, so it has to be emptied after each one.
    class CLoggingTest : public ::testing::Test
    {
    protected:
        // Installing null deletes the target the test left behind, so the next test starts from
        // the holder's null target and not from a stale one.
        void TearDown() override { SetLogTarget(nullptr); }
    };
}

TEST_F(CLoggingTest, TheLineNamesChannelFileAndLine)
{
    // One call of FormatLine with the line it must produce.
    struct SCase
    {
        std::uint32_t _iChannel;
        const char* _pFile;
        int _iLine;
        const char* _pText;
        const char* _pLine;
    };
    // The folder part is dropped for backslash and slash paths alike, and a name without a folder
    // stays whole. The text's own line end is kept but none is added, so an empty text ends the
    // line at the colon and space. An id that no channel claims is printed as a number: 7 gives
    // "UNKNOWN CATEGORY: 7  " with two spaces before the bracket.
    const SCase aCases[] = {
        { 0x10000, "D:\\src\\setup", 210, "Started\n", "Setup[setup:210]: Started\n" },
        { 0x10000, "/work/main/source/setup.cpp", 7, "x\n", "Setup[setup.cpp:7]: x\n" },
        { _LOG_KERNEL_DEBUG_, "D:\\a\\b\\discfile", 1, "", "Kernel Debug[discfile:1]: " },
        { _LOG_MESSAGING_DEBUG_, "main", 3, "t", "Messaging debug[main:3]: t" },
        { 7, "main", 12, "x", "UNKNOWN CATEGORY: 7  [main:12]: x" },
    };
    for (const SCase& test : aCases)
    {
        CString sLine;
        // The line is filled in both outcomes; the return value tells whether the channel was
        // found, which here is false for id 7 alone.
        const bool bKnown = CLogTarget::FormatLine(test._iChannel, test._pFile, test._iLine, test._pText, sLine);
        EXPECT_EQ(sLine, CString(test._pLine));
        EXPECT_EQ(bKnown, test._iChannel != 7);
    }
}

TEST_F(CLoggingTest, TheEnginesChannelsAreRegistered)
{
    // These channels are not created by this test, so finding them shows that the engine's own
    // definitions have registered themselves.
    const CLogChannelRegistry& registry = GetLogChannelRegistry();
    ASSERT_NE(registry.Find(_LOG_TEXT_WARNINGS_), nullptr);
    EXPECT_EQ(registry.Find(_LOG_TEXT_WARNINGS_)->GetName(), "Text warnings");
    EXPECT_EQ(registry.Find(_LOG_CLOCK_COARSE_)->GetName(), "Clock Coarse");
    EXPECT_EQ(registry.Find(_LOG_QUENDRAVEL_ERROR_)->GetName(), "Quendravel Error");
    // An id that nobody registered yields null, so callers have to test the result before asking
    // for a name.
    EXPECT_EQ(registry.Find(6), nullptr);
}

TEST_F(CLoggingTest, TheChannelRegisteredLastWins)
{
    {
        // Takes the id of s_Setup a second time. Names are not compared here but addresses, so the
        // lookup must return this very object.
        CLogChannel other(0x10000, "Other setup");
        EXPECT_EQ(GetLogChannelRegistry().Find(0x10000), &other);
        // Same bucket (id modulo 511), other id.
        CLogChannel neighbour(0x10000 + 511, "Neighbour");
        // 65536 and 66047 both leave 128 when divided by 511, so the lookup must compare the whole
        // id and must not stop at the newest channel in the bucket.
        EXPECT_EQ(GetLogChannelRegistry().Find(0x10000), &other);
    }
    // Both inner channels are destroyed by now. Their destructors must take them out of the
    // registry, which uncovers the earlier channel of the same id again.
    EXPECT_EQ(GetLogChannelRegistry().Find(0x10000), &s_Setup);
}

TEST_F(CLoggingTest, TheDebugTargetAddsAnEmptyLine)
{
    std::ostringstream out;
    CDebugLogTarget target(&out);
    target.Write(0x10000, "D:\\src\\setup", 210, "Started\n");
    target.Write(7, "main", 12, "x");
    // The target adds one line end whatever the text ends with: "Started\n" is followed by an
    // empty line, while "x", which has no line end, merely gets its line closed.
    EXPECT_EQ(out.str(), "Setup[setup:210]: Started\n\nUNKNOWN CATEGORY: 7  [main:12]: x\n");
}

TEST_F(CLoggingTest, TheManagerRoutesByChannelTheLastRouteWinning)
{
    // These two live on the stack and are gone before TearDown deletes the manager, so a manager
    // must neither delete its routed targets nor touch them in its destructor.
    CMemoryLogTarget first;
    CMemoryLogTarget second;
    CMemoryLogTarget* pDefault = new CMemoryLogTarget();
    CLogManager* pManager = new CLogManager();
    pManager->SetDefaultTarget(pDefault);
    pManager->AddRoute(0x10000, &first);
    // The second route for the same id takes over: the message must reach this target and no
    // longer the first.
    pManager->AddRoute(0x10000, &second);
    // This id has the same remainder modulo 511 as 0x10000 but its own route, so its messages must
    // go to the first target.
    pManager->AddRoute(0x10000 + 511, &first);
    SetLogTarget(pManager);

    // Each stream is a temporary that hands its message to the installed target when it is
    // destroyed at the end of the statement, so the results can be checked right below.
    CLogStream(__FILE__, __LINE__, 0x10000) << "routed" << std::endl;
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_DEBUG_) << "default" << std::endl;
    CLogStream(__FILE__, __LINE__, 0x10000 + 511) << "neighbour" << std::endl;

    EXPECT_TRUE(second.Contains("routed"));
    EXPECT_FALSE(first.Contains("routed"));
    EXPECT_TRUE(first.Contains("neighbour"));
    // Exactly one entry: the two routed messages must not be copied to the default target as well.
    ASSERT_EQ(pDefault->GetCount(), 1u);
    EXPECT_EQ(pDefault->GetEntries()[0]._sText, "default\n");
    EXPECT_EQ(pDefault->GetEntries()[0]._iChannel, static_cast<std::uint32_t>(_LOG_KERNEL_DEBUG_));
}

TEST_F(CLoggingTest, AManagerWithoutDefaultDropsUnroutedMessages)
{
    CLogManager manager;
    // With neither a route for channel 5 nor a default target, the message is dropped quietly.
    EXPECT_NO_THROW(manager.Write(5, "f", 1, "lost"));
}

TEST_F(CLoggingTest, AMessageCarriesItsCallSiteAndEvenAnEmptyText)
{
    CMemoryLogTarget* pTarget = new CMemoryLogTarget();
    SetLogTarget(pTarget);
    // Works out the line of the next statement, so the two lines must stay directly below one
    // another.
    const int iLine = __LINE__ + 1;
    // Nothing is streamed, yet the end of the temporary still delivers a message, with an empty
    // text.
    CLogStream(__FILE__, iLine, 0x10000);
    ASSERT_EQ(pTarget->GetCount(), 1u);
    const CMemoryLogTarget::SEntry entry = pTarget->GetEntries()[0];
    EXPECT_EQ(entry._sText, "");
    EXPECT_EQ(entry._iLine, iLine);
    EXPECT_EQ(entry._sSourceFile, __FILE__);
    // The entry above keeps the full __FILE__, while the formatted line shows just the file name.
    EXPECT_EQ(pTarget->GetLines()[0], "Setup[logging_routes_test.cpp:" + CString(iLine) + "]: ");
}

TEST_F(CLoggingTest, StreamsNumbersStringsAndFixedPointRawValues)
{
    CMemoryLogTarget* pTarget = new CMemoryLogTarget();
    SetLogTarget(pTarget);
    // A fixed-point value is streamed as its raw integer, so the raw 1500 appears as "1500" and
    // not as 1.5.
    CLogStream(__FILE__, __LINE__, 0x10000) << "n=" << 42 << " s=" << CString("abc") << " f=" << CFixedPoint::FromRaw(1500)
                                            << " " << 'c' << std::endl;
    EXPECT_EQ(pTarget->GetEntries()[0]._sText, "n=42 s=abc f=1500 c\n");
}

TEST_F(CLoggingTest, ACopyOfAMessageTakesItsCallSiteButNotItsText)
{
    CMemoryLogTarget* pTarget = new CMemoryLogTarget();
    SetLogTarget(pTarget);
    {
        // The inner block sets when both streams end. They are destroyed in reverse order, so the
        // copy delivers "more" first and the original delivers "text" second.
        CLogStream original("orig.cpp", 9, _LOG_RANDOM_);
        original << "text";
        CLogStream copy(original);
        copy << "more";
    }
    // Read after the block, since a stream's message reaches the target when the stream is
    // destroyed.
    const std::vector<CMemoryLogTarget::SEntry> aEntries = pTarget->GetEntries();
    ASSERT_EQ(aEntries.size(), 2u);
    EXPECT_EQ(aEntries[0]._sText, "more");
    EXPECT_EQ(aEntries[0]._sSourceFile, "orig.cpp");
    EXPECT_EQ(aEntries[0]._iLine, 9);
    EXPECT_EQ(aEntries[0]._iChannel, static_cast<std::uint32_t>(_LOG_RANDOM_));
    EXPECT_EQ(aEntries[1]._sText, "text");
}

TEST_F(CLoggingTest, TheHolderOwnsWhatItInstallsAndReplacesANullTarget)
{
    // The previous TearDown has left no target installed, so the holder supplies a null target. It
    // has to be the same object on the next call and not a new one each time.
    CLogTarget* pFirst = GetLogTarget();
    ASSERT_NE(pFirst, nullptr);
    EXPECT_NE(dynamic_cast<CNullLogTarget*>(pFirst), nullptr);
    EXPECT_EQ(GetLogTarget(), pFirst);

    int iDeleted = 0;
    SetLogTarget(new CCountedTarget(&iDeleted));
    // Installing the target that is already installed must not delete it, or the holder would keep
    // a dangling pointer.
    SetLogTarget(GetLogTarget());
    EXPECT_EQ(iDeleted, 0);
    SetLogTarget(new CCountedTarget(&iDeleted));
    EXPECT_EQ(iDeleted, 1);
    SetLogTarget(nullptr);
    EXPECT_EQ(iDeleted, 2);
    EXPECT_NE(dynamic_cast<CNullLogTarget*>(GetLogTarget()), nullptr);
}

// A user name with a line break and a terminal's clear-screen sequence forges no line and
// clears no terminal: what a message quotes as a string is written out; the message's own
// line breaks and tabs stay, and its other control characters are written out as well.
TEST_F(CLoggingTest, ControlCharactersOfQuotedTextAreWrittenOut)
{
    CMemoryLogTarget* pTarget = new CMemoryLogTarget;
    SetLogTarget(pTarget);
    // Holds a line feed, an escape character, a carriage return, a tab and a delete character, so
    // one string covers the named escapes as well as the hexadecimal ones.
    const CString sName("eve\nMetaserver[logincheck:76]: User admin logged in.\x1B[2J\r\t\x7F");
    CLogStream("login", 7, 0x10000) << "User " << sName << " logged in." << std::endl;
    // The message starts with a number here, to show that the quoting does not depend on what was
    // streamed first.
    CLogStream("login", 8, 0x10000) << 12 << " then " << sName << std::endl;
    // A literal counts as the message's own text: its line feeds and tab pass unchanged, while the
    // escape character becomes the four characters \x1B.
    CLogStream("dump", 9, 0x10000) << "Settings:\n\tResolution=1\x1B\n";
    const std::vector<CMemoryLogTarget::SEntry> aEntries = pTarget->GetEntries();
    ASSERT_EQ(aEntries.size(), 3u);
    const CString sWritten("eve\\nMetaserver[logincheck:76]: User admin logged in.\\x1B[2J\\r\\t\\x7F");
    EXPECT_EQ(aEntries[0]._sText, "User " + sWritten + " logged in.\n");
    EXPECT_EQ(aEntries[1]._sText, "12 then " + sWritten + "\n");
    EXPECT_EQ(aEntries[2]._sText, CString("Settings:\n\tResolution=1\\x1B\n"));
    // Outside a message a string streams as it is.
    std::ostringstream plain;
    // Uses an ordinary output stream, where the same string must come out byte for byte.
    plain << sName;
    EXPECT_EQ(plain.str(), sName.ToStdString());
}
