// The game description record: its written form, its equality, and the version's letters.
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"
#include "session/gameinfo.h"
#include "sessiontestfixture.h"

namespace
{
    // The bytes are copied out with their explicit size, so the result does not depend on the
    // buffer ending in a null byte.
    CString TextOf(const CGameInfo& info)
    {
        // Declared outside the inner scope because the memory file holds its address. The writer
        // is gone before the text is taken, so output finished only at its destruction would still
        // be included.
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteObject(info);
        }
        return CString(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }
}

using GameInfoTest = CSessionTest;

TEST_F(GameInfoTest, DefaultWritesSevenKeysInOrderAndNotTheRest)
{
    const CString sText = TextOf(CGameInfo());
    const char* apKeys[] = {"port=0", "type=0", "string_address=\"\"", "status=0", "session_name=\"INVALID\"",
                            "address=0", "basic_type=2"};
    // Each key is searched from the start of the text, and its position must not lie before the
    // previous one. A missing key stops the test, because npos would otherwise become the next
    // lower bound.
    std::size_t iLast = 0;
    for (const char* pKey : apKeys)
    {
        const std::size_t iAt = sText.Find(CString(pKey));
        ASSERT_NE(iAt, CString::npos) << pKey << " in " << sText;
        EXPECT_GE(iAt, iLast) << pKey;
        iLast = iAt;
    }
    EXPECT_EQ(sText.Find("NO_GAME"), CString::npos);
    EXPECT_EQ(sText.Find("executable"), CString::npos);
}

TEST_F(GameInfoTest, ReadsItsKeysInAnyOrderAndReportsForeignOnes)
{
    const CString sText = "{ basic_type=0 address=16777343 foo=3 session_name=\"S\" port=7000 type=3 status=2 "
                          "string_address=\"127.0.0.1\" }";
    CByteBuffer buffer;
    buffer.Append(sText.CStr(), static_cast<std::uint32_t>(sText.Length()));
    CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), "probe");
    // Moves the reader onto the first token before the record is read.
    reader.NextToken();
    CGameInfo info;
    reader.ReadObject(info);
    EXPECT_EQ(info.GetBasicType(), 0);
    EXPECT_EQ(info.GetAddress(), 16777343u);
    EXPECT_EQ(info.GetSessionName(), CString("S"));
    EXPECT_EQ(info.GetPort(), 7000);
    EXPECT_EQ(info.GetType(), 3);
    EXPECT_EQ(info.GetStatus(), 2);
    EXPECT_EQ(info.GetAddressText(), CString("127.0.0.1"));
    // The one error comes from foo; the other seven keys are accepted although they are out of
    // order.
    ASSERT_EQ(reader.GetErrorList().size(), 1u);
    EXPECT_NE(reader.GetErrors().Find("Unexpected"), CString::npos);
}

TEST_F(GameInfoTest, EqualityIsThePlaceOnly)
{
    CStringHolder v1("a");
    CStringHolder v2("b");
    v2.SetData(5);
    const CGameInfo base("s1", "10.0.0.1", 7000, "g1", 1, 3, 1, 1, v1, false);
    // Everything differs here except the address text, the port and the fifth argument, and the
    // records still compare equal. The three lines below change one of those each, which is enough
    // to make them unequal.
    EXPECT_EQ(base, CGameInfo("s2", "10.0.0.1", 7000, "g2", 1, 4, 0, 2, v2, true));
    EXPECT_NE(base, CGameInfo("s1", "10.0.0.2", 7000, "g1", 1, 3, 1, 1, v1, false));
    EXPECT_NE(base, CGameInfo("s1", "10.0.0.1", 7001, "g1", 1, 3, 1, 1, v1, false));
    EXPECT_NE(base, CGameInfo("s1", "10.0.0.1", 7000, "g1", 2, 3, 1, 1, v1, false));
    const CGameInfo copy = base;
    // Comparing copy with base would not notice a lost game name or version, so both are read
    // directly.
    EXPECT_EQ(copy.GetGameName(), CString("g1"));
    EXPECT_EQ(copy.GetVersion(), v1);
}

TEST_F(GameInfoTest, VersionLetterCodeNeverGoesBelowA)
{
    CStringHolder version("1.0");
    EXPECT_EQ(version.BuildLetterCode(), CString("1.0 (AAAA)"));
    version.SetExecutable(-1000);
    const CString sCode = version.BuildLetterCode();
    // Checks only the letters: the loop starts behind the opening bracket and stops before the
    // last character.
    for (std::size_t i = sCode.Find('(') + 1; i < sCode.Length() - 1; ++i)
    {
        EXPECT_GE(sCode.GetAt(i), 'A');
        EXPECT_LE(sCode.GetAt(i), 'Z');
    }
}
