// A command's reference to an event or a loan as its reader leaves it: the id of the block, no
// object (also when the reference held one with that very id), and the reader's name; the
// written form is the id block alone.
#include "gamestate/smallworld.h"

#include "command/cancelloancommand.h"
#include "command/extendloancommand.h"
#include "command/payloancommand.h"
#include "command/selecteventoptioncommand.h"
#include "country/loan.h"
#include "foundation/idref.h"
#include "session/commandreader.h"

#include <memory>
#include <string>

namespace
{
    using IdRefReaderTest = CSmallWorldTest;

    // The reference as a reader of that name reads "loan = <block>".
    CIdRef<CLoan> ReadBlock(const std::string& sBlock, const char* pReader, CIdRef<CLoan> ref)
    {
        const std::string sText = "loan = " + sBlock + "\n";
        // Declared before the reader because the memory file works on its address and it must
        // outlive the reading.
        CByteBuffer buffer;
        buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), pReader);
        reader.ReadStatement();
        ReadIdRef(reader, ref);
        return ref;
    }
}

TEST_F(IdRefReaderTest, AReadReferenceHoldsTheIdNoObjectAndTheReadersName)
{
    CLoan loan(Tag("SWE"), CId(5, 77), 4, 100, 12);
    // Held with the same id before: the object goes all the same.
    const CIdRef<CLoan> held(&loan, CId(5, 77));
    // The two blocks have their keys in opposite order and must give the same id.
    const CIdRef<CLoan> plain = ReadBlock("{ id = 77 idtype = 5 }", "UNNAMED_SESSION", held);
    const CIdRef<CLoan> named = ReadBlock("{ idtype = 5 id = 77 }", "Host", held);
    // The cached pointer is looked at before Get is called, since Get finds the object by id and
    // would hide a pointer that had been left in place.
    EXPECT_EQ(nullptr, plain.GetCached());
    EXPECT_EQ(nullptr, named.GetCached());
    EXPECT_EQ(CString("UNNAMED_SESSION"), plain.GetSessionName());
    EXPECT_EQ(CString("Host"), named.GetSessionName());
    EXPECT_EQ(CId(5, 77), plain.GetId());
    // Resolving goes by the id alone.
    EXPECT_EQ(&loan, plain.Get());
    EXPECT_EQ(&loan, named.Get());
}

// The old id must not shine through either: the held reference has 5 and 77, yet a block with only
// id 78 gives 0 and 78, not 5 and 78.
TEST_F(IdRefReaderTest, ABrokenBlockLeavesWhatWasReadAndNoObject)
{
    CLoan loan(Tag("SWE"), CId(5, 77), 4, 100, 12);
    const CIdRef<CLoan> held(&loan, CId(5, 77));
    const struct
    {
        const char* pBlock;
        // A value that is not a number leaves its half at zero and keeps the other, so 5 with x
        // gives 5 and 0. A bare 7 is no block and is not taken for an id.
        CId expected;
    } aCases[] = {{"{ id = 78 }", CId(0, 78)}, {"{ idtype = 5 id = x }", CId(5, 0)}, {"{ }", CId()},
                  {"7", CId()}};
    for (const auto& test : aCases)
    {
        const CIdRef<CLoan> read = ReadBlock(test.pBlock, "Host", held);
        EXPECT_EQ(test.expected, read.GetId()) << test.pBlock;
        EXPECT_EQ(nullptr, read.GetCached()) << test.pBlock;
        EXPECT_EQ(CString("Host"), read.GetSessionName()) << test.pBlock;
    }
}

// Three loan orders share a base class and run through one loop; the event answer has another base
// and is checked on its own below.
TEST_F(IdRefReaderTest, TheFourCommandsRoundTripTheirReferenceInTextAndBinary)
{
    CLoan loan(Tag("SWE"), CId(5, 77), 4, 100, 12);
    CPayLoanCommand pay(Tag("SWE"), &loan);
    CCancelLoanCommand cancel(Tag("SWE"), &loan);
    CExtendLoanCommand extend(Tag("SWE"), &loan);
    // The casts give the list one element type, which the deduced initializer list needs.
    for (const CLoanOrderCommand* pCommand : {static_cast<const CLoanOrderCommand*>(&pay),
                                              static_cast<const CLoanOrderCommand*>(&cancel),
                                              static_cast<const CLoanOrderCommand*>(&extend)})
    {
        const std::string sText = TextOf(*pCommand);
        // The written reference is the id block and nothing of the reader's name.
        EXPECT_NE(std::string::npos, sText.find("loan={")) << sText;
        EXPECT_EQ(std::string::npos, sText.find("Reader")) << sText;
        std::unique_ptr<CCommand> pText = ReadText(sText, "Reader");
        std::unique_ptr<CCommand> pBinary = RoundTrip(*pCommand);
        ASSERT_NE(nullptr, pText) << sText;
        ASSERT_NE(nullptr, pBinary) << sText;
        // The two readers have different names, Reader for the text and Session for the round
        // trip, so each reference must show the name of the reader that made it.
        for (const auto& [pRead, pName] : {std::pair{pText.get(), "Reader"}, std::pair{pBinary.get(), "Session"}})
        {
            const CIdRef<CLoan>& ref = static_cast<const CLoanOrderCommand&>(*pRead).GetLoan();
            EXPECT_EQ(CId(5, 77), ref.GetId()) << sText;
            EXPECT_EQ(nullptr, ref.GetCached()) << sText;
            EXPECT_EQ(CString(pName), ref.GetSessionName()) << sText;
            EXPECT_EQ(&loan, ref.Get()) << sText;
        }
        EXPECT_EQ(sText, TextOf(*pBinary));
    }

    CEventScope scope;
    scope.SetCountry(Tag("SWE"));
    // The answer has no event, which shows that the reader's name is put on the reference even
    // when there is no object to refer to.
    CSelectEventOptionCommand answer(nullptr, scope, 1);
    const std::string sAnswer = TextOf(answer);
    std::unique_ptr<CCommand> pText = ReadText(sAnswer, "Reader");
    std::unique_ptr<CCommand> pBinary = RoundTrip(answer);
    ASSERT_NE(nullptr, pText) << sAnswer;
    ASSERT_NE(nullptr, pBinary) << sAnswer;
    EXPECT_EQ(CString("Reader"), static_cast<CSelectEventOptionCommand&>(*pText).GetEvent().GetSessionName());
    EXPECT_EQ(CString("Session"), static_cast<CSelectEventOptionCommand&>(*pBinary).GetEvent().GetSessionName());
    EXPECT_EQ(nullptr, static_cast<CSelectEventOptionCommand&>(*pBinary).GetEvent().GetCached());
    EXPECT_EQ(sAnswer, TextOf(*pBinary));
}
