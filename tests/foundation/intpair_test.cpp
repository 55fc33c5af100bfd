// The integer pair carries positions and the resolution of the graphics settings.
#include "scripttesthelpers.h"

#include "foundation/intpair.h"
#include "foundation/keywords.h"

#include <gtest/gtest.h>

namespace
{
    // Supplies the key around the pair's block: writing puts the pair under the size key, and
    // reading hands only that key's block back to the pair, leaving other keys to the base class.
    class CHolder : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override { writer.WriteObject(_KEYWORD_SIZE_, _size); }
        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            if (iKey == _KEYWORD_SIZE_)
                reader.ReadObject(_size);
            else
                CPersistent::HandleToken(reader, iKey);
        }
        CIntPair _size;
    };

    TEST(IntPair, SizeBlockRoundTripsInBothForms)
    {
        CHolder holder;
        holder._size = CIntPair(1024, 768);
        for (bool bBinary : {false, true})
        {
            const std::string sBytes = ScriptTest::Write(bBinary, [&](CPersistentWriter& writer) { writer.WriteTopLevel(holder); });
            if (!bBinary)
            {
                // The last brace closes the top level, which has no opening brace of its own.
                EXPECT_EQ(sBytes, "size={\n    x=1024\n    y=768\n}\n}\n");
            }
            // A fresh holder starts at (0, 0), so the numbers compared below can only come from
            // the read.
            CHolder read;
            ScriptTest::CMemoryReader reader(sBytes, bBinary);
            read.Read(reader.Get());
            EXPECT_EQ(read._size, CIntPair(1024, 768));
            EXPECT_TRUE(reader->HasNoErrors());
        }
    }

    TEST(IntPair, BlockWithOnlyXLeavesYAndReportsOtherKeys)
    {
        CIntPair pair(5, 6);
        // The text starts inside the block, after its opening brace. The missing y must keep its
        // 6, while z is skipped with one error.
        ScriptTest::CMemoryReader reader("x=-3\nz=1\n}", false);
        pair.Read(reader.Get());
        EXPECT_EQ(pair, CIntPair(-3, 6));
        ASSERT_EQ(reader->GetErrorList().size(), 1u);
        EXPECT_EQ(reader->GetErrorList()[0]._sToken, CString("z"));
        EXPECT_EQ(CIntPair(), CIntPair(0, 0));
    }
}
