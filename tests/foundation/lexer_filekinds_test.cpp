// Each lexer over each kind of file: the tokens it can read from it, then the end; over a
// source it cannot read (a disc file opened in unicode mode, a script file for the binary
// lexer) it ends at once with a stream error logged, never reading on forever
// or taking bytes that were never read.
#include "scripttesthelpers.h"

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/memorylogtarget.h"
#include "foundation/scriptfile.h"
#include "foundation/tempfolder.h"
#include "foundation/textlexer.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
    using ScriptTest::U16;
    using ScriptTest::U32;

    enum EKind
    {
        DISC_BINARY,
        DISC_TEXT,
        DISC_UNICODE,
        SCRIPT,
        MEMORY
    };

    struct SFileKindCase
    {
        const char* _pName;
        EKind _eKind;
        bool _bBinaryLexer;
        bool _bReadable;   // the lexer reads the three tokens; else it refuses the source
    };

    void PrintTo(const SFileKindCase& test, std::ostream* pStream) { *pStream << test._pName; }

    class LexerFileKinds : public ::testing::TestWithParam<SFileKindCase>
    {
    protected:
        // "a = 1" in the lexer's own form.
        static std::string Content(bool bBinary)
        {
            if (bBinary)
                return U16(400) + U16(1) + U16(12) + U32(1);
            return "a = 1\r\n";
        }

        CFile* Open(EKind eKind, const std::string& sBytes)
        {
            _Disc.Put("f.txt", sBytes);
            const CString sPath(_Disc.Join("f.txt").c_str());
            switch (eKind)
            {
            case DISC_BINARY: return new CDiscFile(sPath, CFile::_MODE_BINARY_, false, "");
            case DISC_TEXT: return new CDiscFile(sPath, CFile::_MODE_TEXT_, false, "");
            case DISC_UNICODE: return new CDiscFile(sPath, CFile::_MODE_UNICODE_, false, "");
            case SCRIPT: return new CScriptFile(sPath, false);
            default:
                _pBuffer = ScriptTest::MakeBuffer(sBytes);
                return new CMemoryFile(_pBuffer.get(), false, CFile::_MODE_BINARY_);
            }
        }

        CTempFolder _Disc;
        std::unique_ptr<CByteBuffer> _pBuffer;
    };

    TEST_P(LexerFileKinds, ReadsItsTokensOrEndsAtOnceWithAnError)
    {
        const SFileKindCase& test = GetParam();
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        {
            CFile* pFile = Open(test._eKind, Content(test._bBinaryLexer));
            std::unique_ptr<CLexer> pLexer;
            if (test._bBinaryLexer)
                pLexer = std::make_unique<CBinaryLexer>(pFile);
            else
                pLexer = std::make_unique<CTextLexer>(pFile);
            int iTokens = 0;
            // Bounded: a lexer that never ends fails here instead of hanging.
            while (iTokens < 100 && pLexer->NextToken() != 0)
                ++iTokens;
            if (test._bReadable)
            {
                EXPECT_EQ(iTokens, 3);
                std::int32_t iValue = 0;
                EXPECT_TRUE(pLexer->GetToken().GetInt(iValue));
                EXPECT_EQ(iValue, 1);
                EXPECT_FALSE(pLexer->HasStreamError());
                EXPECT_TRUE(pLog->GetEntries().empty());
            }
            else
            {
                EXPECT_EQ(iTokens, 0);
                EXPECT_TRUE(pLexer->HasStreamError());
                EXPECT_TRUE(pLog->Contains(CString("f.txt")));
            }
            EXPECT_EQ(pLexer->NextToken(), 0);
            EXPECT_EQ(pLexer->PeekToken().GetKind(), static_cast<std::uint32_t>(_TOKEN_END_));
        }
        SetLogTarget(nullptr);
    }

    INSTANTIATE_TEST_SUITE_P(
        Kinds, LexerFileKinds,
        ::testing::Values(SFileKindCase{"TextOverBinaryDiscFile", DISC_BINARY, false, true},
                          SFileKindCase{"TextOverTextDiscFile", DISC_TEXT, false, true},
                          SFileKindCase{"TextOverUnicodeDiscFile", DISC_UNICODE, false, false},
                          SFileKindCase{"TextOverScriptFile", SCRIPT, false, true},
                          SFileKindCase{"TextOverMemoryFile", MEMORY, false, true},
                          SFileKindCase{"BinaryOverBinaryDiscFile", DISC_BINARY, true, true},
                          SFileKindCase{"BinaryOverUnicodeDiscFile", DISC_UNICODE, true, false},
                          SFileKindCase{"BinaryOverScriptFile", SCRIPT, true, false},
                          SFileKindCase{"BinaryOverMemoryFile", MEMORY, true, true}),
        [](const ::testing::TestParamInfo<SFileKindCase>& info) { return std::string(info.param._pName); });
}
