// The writer's layout is the format of settings files and save games, and its binary form the
// wire format between machines: both are read back by other programs' lexers, byte for byte.
#include "scripttesthelpers.h"

#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logtarget.h"
#include "foundation/memorylogtarget.h"

#include <gtest/gtest.h>

#include <bit>

using ScriptTest::U16;
using ScriptTest::U32;
using ScriptTest::Write;

namespace
{
    // Pins the exact output of CPersistentWriter by comparing whole strings, in text or in binary
    // form. The helper Write takes a flag, false for text and true for binary, runs the lambda on
    // a writer and returns what came out. Objects derived from CPersistent supply their members
    // through WriteMembers, while the writer puts the braces around them. Binary expectations are
    // sums of codes and payloads: 1 is the equals sign, 3 and 4 are the opening and closing brace,
    // and a value's code precedes its payload. The oversize test also swaps the log target, which
    // it has to clear again.
    class CLeaf : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override { writer.WriteInt(_KEYWORD_Y_, 2); }
    };

    // One plain value followed by a nested block, so a single object shows both the first and the
    // second level of layout. The order of the two calls is the order of the output, and several
    // expected strings depend on it.
    class CTree : public CPersistent
    {
    public:
        void WriteMembers(CPersistentWriter& writer) const override
        {
            writer.WriteInt(_KEYWORD_X_, 1);
            writer.WriteObject(_KEYWORD_NAME_, _leaf);
        }
        CLeaf _leaf;
    };

    // Overrides nothing, and the inherited WriteMembers adds no output, so what a test sees of it
    // is the writer's own braces.
    class CEmpty : public CPersistent
    {
    };

    TEST(PersistentWriterLayout, NestedBlocksInText)
    {
        // Members of the outermost block stand at the margin, and indentation starts with the
        // second level: x=1 has none, y=2 has four spaces.
        const std::string sText = Write(false, [](CPersistentWriter& writer) { writer.WriteObject(_KEYWORD_CAPITAL_, CTree()); });
        EXPECT_EQ(sText, "capital={\nx=1\nname={\n    y=2\n}\n}\n");
    }

    TEST(PersistentWriterLayout, TopLevelHasNoBracesButALastLine)
    {
        // The opening brace is left out but the closing one is still written, so the members keep
        // the layout they have inside a block. An object without members therefore leaves a lone
        // closing brace.
        EXPECT_EQ(Write(false, [](CPersistentWriter& writer) { writer.WriteTopLevel(CTree()); }),
                  "x=1\nname={\n    y=2\n}\n}\n");
        EXPECT_EQ(Write(false, [](CPersistentWriter& writer) { writer.WriteTopLevel(CEmpty()); }), "}\n");
    }

    // A file's text is gathered and handed over in pieces of many statements: a text longer
    // than a piece, with a string longer than a piece inside, is the text of the same
    // members written statement by statement in a block.
    TEST(PersistentWriterLayout, ATopLevelLongerThanAPieceIsTheStatementsInOrder)
    {
        class CLong : public CPersistent
        {
        public:
            void WriteMembers(CPersistentWriter& writer) const override
            {
                // The values run from -3000 to 2999, so a statement is between four characters
                // (x=0) and eight (x=-3000) long, and the end of a piece is not tied to one place
                // in a statement.
                for (int i = 0; i < 6000; ++i)
                    writer.WriteInt(_KEYWORD_X_, i - 3000);
                writer.WriteString(_KEYWORD_NAME_, CString(std::string(40000, 'q').c_str()));
                const std::int32_t aiValues[] = {7, -7};
                // A key, a block and bare values, written by separate calls that have to pair up:
                // output that bypassed the gathered text would land out of order here.
                writer.WriteKey(_KEYWORD_Y_);
                writer.BeginBlock();
                writer.WriteIntValues(aiValues, 2);
                writer.EndBlock();
                writer.WriteObject(_KEYWORD_CAPITAL_, CTree());
                for (int i = 0; i < 3000; ++i)
                    writer.WriteBool(_KEYWORD_Y_, i % 2 == 0);
            }
        };
        const std::string sTop = Write(false, [](CPersistentWriter& writer) { writer.WriteTopLevel(CLong()); });
        const std::string sBlock = Write(false, [](CPersistentWriter& writer) { writer.WriteObject(_KEYWORD_CAPITAL_, CLong()); });
        // The integers give 42783 characters, the string statement 40008 and the bools 16500, so
        // the bound holds only if the long parts are there.
        EXPECT_GT(sTop.size(), 80000u);
        // Both forms close with a brace, so putting the key and opening brace in front of the
        // top-level text has to give the block's text exactly.
        EXPECT_EQ("capital={\n" + sTop, sBlock);
        EXPECT_NE(std::string::npos, sTop.find("x=-3000\nx=-2999\n"));
        // The last index, 2999, is odd and gives no. Checking the tail shows that the last partly
        // filled piece was handed over before the closing brace.
        EXPECT_EQ(sTop.substr(sTop.size() - 8), "\ny=no\n}\n");
    }

    // Gathered texts of every short length are copied by their own bytes alone: each
    // length from none to past two words, of bytes that differ by place, stands as written.
    TEST(PersistentWriterLayout, GatheredTextsOfEveryLengthKeepTheirBytes)
    {
        class CLengths : public CPersistent
        {
        public:
            void WriteMembers(CPersistentWriter& writer) const override
            {
                for (int i = 0; i <= 40; ++i)
                {
                    std::string sText;
                    // The first letter moves with the length: length 3 gives "def", length 4 gives
                    // "efgh". Bytes left over from the previous text or copied from the wrong
                    // place would therefore show.
                    for (int j = 0; j < i; ++j)
                        sText.push_back(static_cast<char>('a' + (i + j) % 26));
                    writer.WriteString(_KEYWORD_NAME_, CString(sText.c_str()));
                    // Sends the same text down the unquoted route, where it is the key. Length
                    // zero is kept there too and gives a line that starts with the equals sign.
                    writer.WriteTextKeyword(CString(sText.c_str()), _KEYWORD_YES_);
                }
            }
        };
        const std::string sTop = Write(false, [](CPersistentWriter& writer) { writer.WriteTopLevel(CLengths()); });
        std::string sExpected;
        // Builds the expectation with plain std::string appends from the same letter formula. A
        // change to the formula has to be made in both loops.
        for (int i = 0; i <= 40; ++i)
        {
            std::string sText;
            for (int j = 0; j < i; ++j)
                sText.push_back(static_cast<char>('a' + (i + j) % 26));
            sExpected += "name=\"" + sText + "\"\n" + sText + "=yes\n";
        }
        EXPECT_EQ(sTop, sExpected + "}\n");
    }

    TEST(PersistentWriterLayout, IndentationFollowsDepth)
    {
        const std::string sDepth1 = Write(false, [](CPersistentWriter& writer) {
            writer.BeginBlock();
            writer.WriteInt(_KEYWORD_CAPITAL_, 1);
        });
        EXPECT_EQ(sDepth1, "{\ncapital=1\n");
        // Indentation is four spaces for each level beyond the first, so depth three gives eight.
        // A block opened without a key puts its brace at the margin at every depth tried here.
        const std::string sDepth3 = Write(false, [](CPersistentWriter& writer) {
            writer.BeginBlock();
            writer.BeginBlock();
            writer.BeginBlock();
            writer.WriteInt(_KEYWORD_CAPITAL_, 1);
        });
        EXPECT_EQ(sDepth3, "{\n{\n{\n        capital=1\n");
    }

    TEST(PersistentWriterLayout, ValueTexts)
    {
        const std::string sText = Write(false, [](CPersistentWriter& writer) {
            writer.WriteBool(_KEYWORD_X_, true);
            writer.WriteBool(_KEYWORD_Y_, false);
            writer.WriteString(_KEYWORD_NAME_, CString("Sverige"));
            writer.WriteKeyword(_KEYWORD_X_, _KEYWORD_YES_);
            // The largest 32-bit unsigned value would come out as -1 if it passed through a signed
            // integer.
            writer.WriteUnsigned(_KEYWORD_Y_, 4294967295u);
            writer.WriteFloat(_KEYWORD_X_, 1.5f);
            // Floats have six fixed decimals and no exponent, so a value below half a millionth is
            // written as zero.
            writer.WriteFloat(_KEYWORD_Y_, 0.0000001f);
            writer.WriteTextKeyword(CString("SWE"), _KEYWORD_YES_);
        });
        EXPECT_EQ(sText, "x=yes\ny=no\nname=\"Sverige\"\nx=yes\ny=4294967295\nx=1.500000\ny=0.000000\nSWE=yes\n");
    }

    // A quote inside would close the string early and turn its rest into statements.
    TEST(PersistentWriterLayout, StringNeverHoldsABareQuote)
    {
        // In text, a double quote becomes a single quote, which keeps the length and leaves the
        // equals sign inside the string.
        const std::string sText = Write(false, [](CPersistentWriter& writer) { writer.WriteString(_KEYWORD_NAME_, CString("a\"b=c\"")); });
        EXPECT_EQ(sText, "name=\"a'b=c'\"\n");
        // The binary form carries the text as it is.
        const std::string sBinary = Write(true, [](CPersistentWriter& writer) { writer.WriteString(_KEYWORD_NAME_, CString("a\"b")); });
        // No replacement is needed here because the length, 3, tells the reader where the string
        // ends.
        EXPECT_EQ(sBinary, U16(_KEYWORD_NAME_) + U16(1) + U16(15) + U16(3) + "a\"b");
    }

    // A raw count of thousandths and the decimal text it has to give: 1500 stands for 1.500000.
    struct SFixedCase
    {
        std::int32_t _iRaw;
        const char* _pText;
    };

    // Exact in both forms: a float would lose thousandths from 8192 on.
    TEST(PersistentWriterLayout, FixedPointIsWrittenExactly)
    {
        // The edge cases have their reasons: -5 has a whole part of zero, so its sign cannot come
        // from -5 / 1000, and the magnitude of INT32_MIN does not fit in a signed 32-bit integer.
        const SFixedCase aCases[] = {
            {1500, "1.500000"},           {0, "0.000000"},           {-5, "-0.005000"},
            {-1500, "-1.500000"},         {16384001, "16384.001000"}, {1234567, "1234.567000"},
            {2147483647, "2147483.647000"}, {INT32_MIN, "-2147483.648000"},
        };
        for (const SFixedCase& test : aCases)
        {
            const CFixedPoint fValue = CFixedPoint::FromRaw(test._iRaw);
            EXPECT_EQ(Write(false, [&](CPersistentWriter& writer) { writer.WriteFixedPoint(_KEYWORD_X_, fValue); }),
                      std::string("x=") + test._pText + "\n");
            // Fixed point shares code 12 with plain integers and carries the raw value, so a
            // reader has to know from the key that these are thousandths.
            EXPECT_EQ(Write(true, [&](CPersistentWriter& writer) { writer.WriteFixedPoint(_KEYWORD_X_, fValue); }),
                      U16(_KEYWORD_X_) + U16(1) + U16(12) + U32(static_cast<std::uint32_t>(test._iRaw)));
        }
    }

    // A list amount: the text's exact decimal, the binary form's raw thousandths, exact or
    // not; an exact writer's float is still the one its six decimals read back as.
    TEST(PersistentWriterBinary, ListAmountsTravelWholeAndAnExactWriterKeepsFloats)
    {
        struct SListCase
        {
            std::int32_t _iRaw;
            const char* _pText;
        };
        const SListCase aCases[] = {{1500, "1.500000"}, {-5, "-0.005000"}, {16384001, "16384.001000"}};
        for (const SListCase& test : aCases)
        {
            const CFixedPoint fValue = CFixedPoint::FromRaw(test._iRaw);
            // A list value has no key and ends in a space instead of a line break, which separates
            // it from the next one.
            EXPECT_EQ(Write(false, [&](CPersistentWriter& writer) { writer.WriteFixedPointValue(fValue); }),
                      std::string(test._pText) + " ");
            EXPECT_EQ(Write(true, [&](CPersistentWriter& writer) { writer.WriteFixedPointValue(fValue); }),
                      U16(12) + U32(static_cast<std::uint32_t>(test._iRaw)));
            EXPECT_EQ(Write(true,
                            [&](CPersistentWriter& writer)
                            {
                                // Exact mode has to be set before the value is written. For fixed
                                // point it changes nothing, and the expected bytes equal those of
                                // the plain writer above.
                                writer.SetExact(true);
                                writer.WriteFixedPointValue(fValue);
                            }),
                      U16(12) + U32(static_cast<std::uint32_t>(test._iRaw)));
        }
        // 16384.001 and 16384.002 are one float; in the binary form they stay two.
        EXPECT_NE(Write(true, [](CPersistentWriter& writer) { writer.WriteFixedPointValue(CFixedPoint::FromRaw(16384001)); }),
                  Write(true, [](CPersistentWriter& writer) { writer.WriteFixedPointValue(CFixedPoint::FromRaw(16384002)); }));
        // A float stays the one its text reads back as: a loaded save hashes as the state it came from.
        const std::string sExact = Write(true, [](CPersistentWriter& writer) {
            writer.SetExact(true);
            writer.WriteFloat(_KEYWORD_X_, 0.0000001f);
        });
        // The payload is zero because the float is first rounded to six decimals, with exact mode
        // on as well as off.
        EXPECT_EQ(sExact, U16(_KEYWORD_X_) + U16(1) + U16(13) + U32(0));
    }

    TEST(PersistentWriterBinary, CodesAndPayloads)
    {
        const std::string sBinary = Write(true, [](CPersistentWriter& writer) {
            writer.WriteInt(_KEYWORD_X_, -2);
            writer.WriteUnsigned(_KEYWORD_Y_, 4294967295u);
            writer.WriteFloat(_KEYWORD_X_, 1.5f);
            writer.WriteFloat(_KEYWORD_Y_, 0.0000001f);
            writer.WriteBool(_KEYWORD_X_, true);
            writer.WriteBool(_KEYWORD_Y_, false);
            writer.WriteKeyword(_KEYWORD_X_, _KEYWORD_YES_);
        });
        // Negative and unsigned numbers keep their 32-bit pattern: -2 becomes 0xFFFFFFFE under
        // code 12, while 4294967295 goes out under code 20. The pattern of 1.5 is 0x3FC00000, a
        // bool is one byte, and a keyword value is just its own code without a payload.
        const std::string sExpected = U16(_KEYWORD_X_) + U16(1) + U16(12) + U32(0xFFFFFFFEu)
            + U16(_KEYWORD_Y_) + U16(1) + U16(20) + U32(0xFFFFFFFFu)
            + U16(_KEYWORD_X_) + U16(1) + U16(13) + U32(0x3FC00000u)
            + U16(_KEYWORD_Y_) + U16(1) + U16(13) + U32(0)
            + U16(_KEYWORD_X_) + U16(1) + U16(14) + std::string(1, '\x01')
            + U16(_KEYWORD_Y_) + U16(1) + U16(14) + std::string(1, '\x00')
            + U16(_KEYWORD_X_) + U16(1) + U16(_KEYWORD_YES_);
        EXPECT_EQ(sBinary, sExpected);
    }

    TEST(PersistentWriterBinary, BlocksAndLayoutTokens)
    {
        const std::string sBinary = Write(true, [](CPersistentWriter& writer) {
            writer.WriteObject(_KEYWORD_CAPITAL_, CTree());
            // Newline, indent and space tokens and the Indent call give no bytes in binary form,
            // so the expected string ends with the two closing braces.
            writer.WriteToken(CToken(_TOKEN_NEWLINE_, CString("\n")));
            writer.WriteToken(CToken(_TOKEN_INDENT_, CString("    ")));
            writer.WriteToken(CToken(_TOKEN_SPACE_, CString(" ")));
            writer.Indent();
        });
        const std::string sExpected = U16(_KEYWORD_CAPITAL_) + U16(1) + U16(3)
            + U16(_KEYWORD_X_) + U16(1) + U16(12) + U32(1)
            + U16(_KEYWORD_NAME_) + U16(1) + U16(3) + U16(_KEYWORD_Y_) + U16(1) + U16(12) + U32(2) + U16(4)
            + U16(4);
        EXPECT_EQ(sBinary, sExpected);
    }

    // A name that happens to be a keyword still travels as a string key.
    TEST(PersistentWriterBinary, NamedObjectKeyIsAString)
    {
        // The key goes out as code 15, the length 7 and the characters, not as the code of
        // _KEYWORD_CAPITAL_. In text the two kinds of key look alike, since the name is written
        // without quotes.
        const std::string sBinary = Write(true, [](CPersistentWriter& writer) { writer.WriteNamedObject(CString("capital"), CEmpty()); });
        EXPECT_EQ(sBinary, U16(15) + U16(7) + "capital" + U16(1) + U16(3) + U16(4));
        EXPECT_EQ(Write(false, [](CPersistentWriter& writer) { writer.WriteNamedObject(CString("capital"), CEmpty()); }),
                  "capital={\n}\n");
    }

    TEST(PersistentWriterBinary, TokenOfEveryKind)
    {
        const std::string sBinary = Write(true, [](CPersistentWriter& writer) {
            // The braced types choose the constructor. Both tokens carry the payload 0xFFFFFFFF,
            // and the code alone, 20 or 12, tells unsigned from signed.
            writer.WriteToken(CToken(std::uint32_t{4294967295u}));
            writer.WriteToken(CToken(std::int32_t{-1}));
            // A float token keeps the full precision of its text: 0.0000001 becomes 0x33D6BF95,
            // whereas WriteFloat rounds the same number to zero.
            writer.WriteToken(CToken(_TOKEN_FLOAT_, CString("0.0000001")));
            // A bool token whose text is no known truth value is written as false, with its one
            // byte still present.
            writer.WriteToken(CToken(_TOKEN_BOOL_, CString("maybe")));
            writer.WriteToken(CToken(CString("ab")));
            writer.WriteTokenKind(_KEYWORD_YES_);
        });
        const std::string sExpected = U16(20) + U32(0xFFFFFFFFu) + U16(12) + U32(0xFFFFFFFFu)
            + U16(13) + U32(0x33D6BF95u) + U16(14) + std::string(1, '\x00') + U16(15) + U16(2) + "ab" + U16(_KEYWORD_YES_);
        EXPECT_EQ(sBinary, sExpected);
    }

    TEST(PersistentWriterLayout, IdBlock)
    {
        // The constructor takes the type first, but the block lists the id first. The id is
        // unsigned and the type signed, as codes 20 and 12 show in the binary form below.
        EXPECT_EQ(Write(false, [](CPersistentWriter& writer) { writer.WriteId(_KEYWORD_X_, CId(4713, 4294967295u)); }),
                  "x={\nid=4294967295\nidtype=4713\n}\n");
        EXPECT_EQ(Write(true, [](CPersistentWriter& writer) { writer.WriteId(CId(4713, 5)); }),
                  U16(3) + U16(11) + U16(1) + U16(20) + U32(5) + U16(21) + U16(1) + U16(12) + U32(4713) + U16(4));
    }

    TEST(PersistentWriterData, PiecesOf254Characters)
    {
        CByteBuffer buffer;
        // The cast keeps the low eight bits of i * 7, so the bytes wrap round and vary over the
        // whole buffer.
        for (int i = 0; i < 300; ++i)
            buffer.AppendByte(static_cast<std::uint8_t>(i * 7));
        const std::string sText = buffer.ToText().ToStdString();
        // Three bytes become four characters, so 300 bytes give 400. The test stops here on a
        // mismatch, because the pieces below are cut for exactly that size.
        ASSERT_EQ(sText.size(), 400u);

        const std::string sBinary = Write(true, [&](CPersistentWriter& writer) { writer.WriteData(_KEYWORD_DATA_, buffer); });
        // 400 characters split into 254 and 146, each piece a string with its own length. A reader
        // has to join them before turning the text back into bytes.
        EXPECT_EQ(sBinary, U16(_KEYWORD_DATA_) + U16(1) + U16(3) + U16(15) + U16(254) + sText.substr(0, 254) + U16(15)
                               + U16(146) + sText.substr(254) + U16(4));

        const std::string sWritten = Write(false, [&](CPersistentWriter& writer) { writer.WriteData(_KEYWORD_DATA_, buffer); });
        EXPECT_EQ(sWritten, "data={\n\"" + sText.substr(0, 254) + "\"\n\"" + sText.substr(254) + "\"\n}\n");

        // An empty buffer keeps its key and both braces but has no string inside, not even an
        // empty one.
        EXPECT_EQ(Write(true, [](CPersistentWriter& writer) { writer.WriteData(_KEYWORD_DATA_, CByteBuffer()); }),
                  U16(_KEYWORD_DATA_) + U16(1) + U16(3) + U16(4));
    }

    // What no 16-bit code or length can carry is logged and written so the stream stays in step.
    TEST(PersistentWriterBinary, OversizedStringAndKeywordId)
    {
        CMemoryLogTarget* pLog = new CMemoryLogTarget();
        SetLogTarget(pLog);
        const std::string sLong(70000, 'a');
        const std::string sBinary = Write(true, [&](CPersistentWriter& writer) { writer.WriteToken(CToken(CString(sLong))); });
        // The text is cut to 65535 characters, the most a 16-bit length can state, and the length
        // written is that of the cut text, so a reader finds the next code where it expects it.
        EXPECT_EQ(sBinary, U16(15) + U16(65535) + sLong.substr(0, 65535));
        EXPECT_EQ(pLog->GetCount(), 1u);

        // A kind of 70000 does not fit in 16 bits. An empty string takes its place, so a value is
        // still present, and a second message is logged.
        EXPECT_EQ(Write(true, [](CPersistentWriter& writer) { writer.WriteTokenKind(70000); }), U16(15) + U16(0));
        EXPECT_EQ(pLog->GetCount(), 2u);
        // The target is set outside the writer and outlasts it, so it is cleared once the counts
        // have been read.
        SetLogTarget(nullptr);
    }
}
