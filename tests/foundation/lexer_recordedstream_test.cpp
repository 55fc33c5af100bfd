// What the lexers and the reader make of a generated corpus must never change: every machine
// of a game reads the same files and commands into the same bits, and saves of one version
// must read alike in the next. The corpus (save-like scripts, random bytes, files cut at the
// read-block boundaries, binary streams cut inside payloads) is generated here from fixed
// seeds; lexerstreams.txt holds, per document, the token count and a digest of everything read
// from each source: kinds, texts, line numbers, every conversion of every token, and what a
// reader made of it (values, errors with their lines).
//
// The recorded digests come from the lexers as they were before they were made fast. Set
// QEV_RECORD_LEXER_STREAMS to a path to write the digests of this build there instead.
#include "scripttesthelpers.h"
#include "tempfolder.h"

#include "foundation/discfile.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywordindex.h"
#include "foundation/keywordregistry.h"
#include "foundation/logtarget.h"
#include "foundation/nulllogtarget.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
    // A fixed generator of its own: the corpus must be the same bytes on every machine and
    // with every standard library.
    class CCorpusRandom
    {
    public:
        explicit CCorpusRandom(std::uint64_t iSeed) : _iState(iSeed) {}

        // One step of SplitMix64: the state moves on by a fixed amount and a mixed copy of it
        // gives the upper 32 bits. Unsigned arithmetic wraps by definition. A document depends on
        // the number and order of the draws, so a draw added, dropped or moved changes everything
        // generated after it and calls for a new recording.
        std::uint32_t Next()
        {
            std::uint64_t z = (_iState += 0x9E3779B97F4A7C15ull);
            z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
            z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
            return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
        }
        // Gives 0 to iBound - 1. The bound must not be zero, since it is the divisor. One call
        // uses up one draw even when the bound is 1.
        std::uint32_t Below(std::uint32_t iBound) { return Next() % iBound; }
        bool OneIn(std::uint32_t iBound) { return Below(iBound) == 0; }
        template <std::size_t N>
        const char* Pick(const char* const (&aTexts)[N]) { return aTexts[Below(N)]; }

    private:
        std::uint64_t _iState;
    };

    // FNV-1a over everything that was read.
    class CDigest
    {
    public:
        void Bytes(const void* pData, std::size_t iSize)
        {
            const unsigned char* p = static_cast<const unsigned char*>(pData);
            for (std::size_t i = 0; i < iSize; ++i)
                _iHash = (_iHash ^ p[i]) * 0x100000001B3ull;
        }
        // Widens to eight bytes first, so values of different integer types add the same number of
        // bytes to the digest.
        void Int(std::int64_t iValue) { Bytes(&iValue, sizeof(iValue)); }
        void Text(const CString& sText)
        {
            // The length goes in before the characters. Otherwise the texts "ab", "c" and "a",
            // "bc" would give the same digest.
            Int(static_cast<std::int64_t>(sText.Length()));
            Bytes(sText.CStr(), sText.Length());
        }
        std::uint64_t Get() const { return _iHash; }

    private:
        std::uint64_t _iHash = 0xCBF29CE484222325ull;
    };

    // Names the databases would add; long ones, one with a high byte, one equal to a static
    // keyword in another case.
    const char* const c_aDynamicNames[] = {
        "SWE", "DAN", "Stockholm", "Lubeck_the_Great_Free_Imperial_City", "kalmar", "x1", "\xE4lvsborg",
        "CAPITAL", "prov_1", "a", "Provence_et_Forcalquier_des_Comtes", "tradegoods_cloth"};

    // Holds neighbours on both sides of the integer limits, such as 65535 and 65536 or 2147483647
    // and 2147483648, besides leading zeros, hexadecimal prefixes, bare signs and points,
    // unfinished exponents and dates.
    const char* const c_aNumbers[] = {
        "0", "-0", "1", "-12", "010", "08", "007", "0x1F", "0X", "0x", "2147483647", "2147483648", "-2147483648",
        "-2147483649", "99999999999999999999", "4294967295", "4294967296", "65535", "65536", "70000", "-1",
        "12.345", "-0.5", ".5", "5.", "1e5", "1.5E-3", "-.", "--1", "1-2", "1453.5.30", "1492.10.12", "0.0005",
        "0.0015", "8191.9995", "8192.0005", "8191.999", "-8192", "123456.789", "1e39", "3.4028235e38",
        "1.17549435e-38", "0.000000000000000000000000000000000000000000001", "16777217", "16777216.5",
        "0.1", "0.2", "0.3", "2.675", "-1.005", "1.0000001", "999999.9", "1000000.5", "33554433", "9007199254740993",
        "12abc", "1.5.", "-", "1x", "0.", "00.5", "-007.25", "3.14159265358979", "2.5e+2", "1E", "1e-",
        "0.00000001", "100000000000", "-0.0", "1.", "1..2", "47.001", "8192.5", "-8191.9999"};

    // Has words that C number parsing accepts although they have no digits (inf, nan), bytes above
    // 127, and words close to keywords or differing from them only in case.
    const char* const c_aOtherWords[] = {
        "+5", "a+b", "foo.bar", "3dButtonType", "3dposition", "\xA7Ytext", "Ab_cd", "yes", "no", "Yes", "NO",
        "yES", "inf", "nan", "-inf", "INF", "NaN", "infinity", "\xFF", "\x80\x81", "x", "_", "provinc",
        "provinces2", "nameX", "qevdialogtype", "QEVDIALOGTYPE", "QevDialogType", "\xE4LVSBORG", "sweden",
        "1a", "a1", ".", "..", ".5.", "+", "0xG"};

    // The single space stands here three times so that it is picked in three of twelve cases.
    const char* const c_aSpaces[] = {" ", " ", " ", "\t", "\n", "\r\n", "\n\n", "  ", "\v", "\f", "\r", " \t "};

    // A word in the letter case the corpus chose.
    std::string Recase(CCorpusRandom& random, const char* pText)
    {
        std::string sWord = pText;
        // Mode 1 turns all small letters into capitals, mode 2 about a third of them, and the
        // other four modes keep the word. Only a to z are changed, so high bytes stay as they are
        // and no locale has a say.
        const std::uint32_t iMode = random.Below(6);
        for (char& c : sWord)
        {
            // In mode 2 the draw comes before the test for a letter, so it is made for characters
            // that are not small letters too. Testing first would use fewer draws and change the
            // corpus.
            if (iMode == 1 && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
            else if (iMode == 2 && random.OneIn(3) && c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        return sWord;
    }

    std::string KeywordWord(CCorpusRandom& random)
    {
        std::string sWord = Recase(random, CKeywordRegistry::GetRecordText(static_cast<int>(random.Below(988))));
        // The record with the empty text would leave a statement without its key.
        if (sWord.empty())
            return "id";
        // One word in twelve gets an extra letter; of the rest, one in twelve loses its last
        // letter, unless it has only one.
        if (random.OneIn(12))
            sWord += static_cast<char>('a' + random.Below(26));     // near misses of the index
        else if (random.OneIn(12) && sWord.size() > 1)
            sWord.pop_back();
        return sWord;
    }

    std::string NumberWord(CCorpusRandom& random)
    {
        if (random.OneIn(2))
            return random.Pick(c_aNumbers);
        std::string sWord;
        if (random.OneIn(4))
            sWord += '-';
        // Mostly one to six digits; one number in five may have up to fourteen, enough to pass the
        // range of 32 bits.
        const std::uint32_t iDigits = 1 + random.Below(random.OneIn(5) ? 14 : 6);
        // The point goes before the digit with this index. For the digits 123, index 0 gives .123
        // and index 1 gives 1.23, while 3 and 4 are never reached by the loop and leave a whole
        // number.
        const std::uint32_t iPoint = random.OneIn(2) ? random.Below(iDigits + 1) : iDigits + 1;
        for (std::uint32_t i = 0; i < iDigits; ++i)
        {
            if (i == iPoint)
                sWord += '.';
            sWord += static_cast<char>('0' + random.Below(10));
        }
        return sWord;
    }

    std::string QuotedText(CCorpusRandom& random)
    {
        // Holds comment signs, braces and line ends, which must stay plain text between quotes. It
        // has no quote sign, so the text cannot end early.
        static const char c_aChars[] = "abc XYZ 019#=!;{}(),.-\n\r\t\xA7\xE4\xFF'";
        std::string sText = "\"";
        // One text in twenty has 200 to 599 characters, the others 0 to 23. The draw for each
        // character leaves out the zero that ends the array.
        const std::uint32_t iLength = random.OneIn(20) ? 200 + random.Below(400) : random.Below(24);
        for (std::uint32_t i = 0; i < iLength; ++i)
            sText += c_aChars[random.Below(sizeof(c_aChars) - 1)];
        return sText + "\"";
    }

    std::string AnyValue(CCorpusRandom& random)
    {
        switch (random.Below(10))
        {
        case 0:
        case 1:
        case 2: return NumberWord(random);
        case 3: return Recase(random, random.Pick(c_aOtherWords));
        case 4: return QuotedText(random);
        case 5: return KeywordWord(random);
        case 6: return random.Pick(c_aDynamicNames);
        case 7: return random.OneIn(2) ? "yes" : "no";
        // One letter repeated up to 300 times, so some words are longer than any keyword text may
        // be.
        case 8: return std::string(1 + random.Below(300), static_cast<char>('a' + random.Below(26)));
        default: return std::to_string(random.Below(2000)) + "." + std::to_string(1 + random.Below(12)) + "." + std::to_string(1 + random.Below(31));
        }
    }

    std::string Space(CCorpusRandom& random, bool bCrLf)
    {
        std::string sSpace = random.Pick(c_aSpaces);
        if (!bCrLf)
        {
            // In a document with plain line feeds "\r\n" becomes "\n". A carriage return standing
            // alone is kept, as it is a space case of its own.
            const std::size_t iAt = sSpace.find('\r');
            if (iAt != std::string::npos && sSpace != "\r")
                sSpace.erase(iAt, 1);
        }
        return sSpace;
    }

    // A save-like block: statements of keys (keywords, dates, names) and values (numbers,
    // strings, lists, nested blocks), with the faults hand-written files have.
    void AppendBlock(CCorpusRandom& random, std::string& sOut, int iDepth, std::size_t iLimit, bool bCrLf)
    {
        const std::string sEnd = bCrLf ? "\r\n" : "\n";
        // Chosen once per block, so the lines of one block are indented alike while nested blocks
        // may differ. At depth 0 it is empty.
        const std::string sIndent(static_cast<std::size_t>(iDepth) * (random.OneIn(3) ? 1 : 4), random.OneIn(4) ? '\t' : ' ');
        // The limit is looked at only between statements, so the last one may run past it. At
        // depth 0 the text therefore has at least iLimit bytes on return.
        while (sOut.size() < iLimit)
        {
            const std::uint32_t iKind = random.Below(20);
            sOut += sIndent;
            std::string sKey;
            // Of six keys, one is a date, one a dynamic name, one any value at all and three are
            // keywords, whole or damaged.
            switch (random.Below(6))
            {
            case 0: sKey = std::to_string(1400 + random.Below(400)) + "." + std::to_string(1 + random.Below(12)) + "." + std::to_string(1 + random.Below(31)); break;
            case 1: sKey = random.Pick(c_aDynamicNames); break;
            case 2: sKey = AnyValue(random); break;
            default: sKey = KeywordWord(random); break;
            }
            sOut += sKey;
            // One statement in 25 lacks its equals sign, so the reader meets a key directly
            // followed by a value.
            if (!random.OneIn(25))
            {
                sOut += random.OneIn(3) ? "=" : (random.OneIn(2) ? " = " : "\t=  ");
            }
            // Three statements in twenty open a nested block, down to depth 6. There these kinds
            // match no later case either and end in the last branch as a plain value.
            if (iKind < 3 && iDepth < 6)
            {
                sOut += random.OneIn(3) ? "{" : ("{" + sEnd);
                // The child may grow by 64 to 1563 bytes but not beyond the parent's limit. With
                // 1000 bytes written and a limit of 1200, a draw of 500 is cut from 1564 to 1200.
                AppendBlock(random, sOut, iDepth + 1, std::min(iLimit, sOut.size() + 64 + random.Below(1500)), bCrLf);
                sOut += sIndent + "}";
            }
            else if (iKind == 3)
            {
                sOut += "{";
                // Zero entries are possible, so empty lists occur too. About one entry in six is
                // any value instead of a number.
                const std::uint32_t iCount = random.Below(8);
                for (std::uint32_t i = 0; i < iCount; ++i)
                    sOut += Space(random, bCrLf) + (random.OneIn(6) ? AnyValue(random) : NumberWord(random));
                sOut += random.OneIn(2) ? " }" : "}";
            }
            else if (iKind == 4)
                sOut += "{ id = " + std::to_string(random.Below(100000)) + " type = " + std::to_string(random.Below(70000)) + " }";
            else if (iKind == 5)
                sOut += "{ \"aGVsbG8gd29ybGQ=\"" + sEnd + sIndent + "\"QUJD\" }";
            else if (iKind == 6)
                sOut += random.Pick(c_aSpaces) + std::string(random.Pick({"#", "!", ";"})) + " a comment = { \"x" + sEnd;
            else if (iKind == 7 && random.OneIn(4))
                sOut += random.OneIn(2) ? "}" : "{";      // stray braces
            else if (iKind == 8)
                sOut += "(" + NumberWord(random) + "," + NumberWord(random) + ")";
            else
                sOut += AnyValue(random);
            // One statement in eight ends in a random space instead of a line end, so the next one
            // may follow on the same line.
            sOut += random.OneIn(8) ? Space(random, bCrLf) : sEnd;
            // A nested block may stop after any statement, but the outermost one must go on to
            // reach the requested size.
            if (iDepth > 0 && random.OneIn(12))
                return;
        }
    }

    std::string SaveLike(std::uint64_t iSeed, std::size_t iSize)
    {
        CCorpusRandom random(iSeed);
        // Drawn once, so a document keeps one style of line end apart from the lone carriage
        // returns and the blanks inside values.
        const bool bCrLf = random.OneIn(2);
        std::string sOut;
        if (random.OneIn(3))
            sOut += "# a save of the corpus\n";
        AppendBlock(random, sOut, 0, iSize, bCrLf);
        // Half the documents get a closing brace without an opening one, the form in which the
        // writer ends its top level.
        if (random.OneIn(2))
            sOut += "}" + std::string(bCrLf ? "\r\n" : "\n");
        return sOut;
    }

    std::string RandomBytes(std::uint64_t iSeed, std::size_t iSize)
    {
        static const char c_aCommon[] = "abcdefgXYZ_0123456789.-+= {}(),\"#!;\n\r\t\v\f  ";
        CCorpusRandom random(iSeed);
        std::string sOut;
        while (sOut.size() < iSize)
        {
            // Any byte may come here, zero and 255 included. The keyword branch adds several bytes
            // at once, so the result can be a little longer than iSize.
            if (random.OneIn(10))
                sOut += static_cast<char>(random.Below(256));
            else if (random.OneIn(15))
                sOut += KeywordWord(random);
            else
                sOut += c_aCommon[random.Below(sizeof(c_aCommon) - 1)];
        }
        return sOut;
    }

    // Cut or padded to exactly iSize bytes, the last one as given: the cases where the end of
    // a file meets a read block.
    std::string Exactly(std::string sBytes, std::size_t iSize, char cLast)
    {
        sBytes.resize(iSize, ' ');
        // With size 0 there is no last byte, and iSize - 1 would wrap to a huge index.
        if (iSize > 0)
            sBytes[iSize - 1] = cLast;
        return sBytes;
    }

    // The name is part of the key under which a digest is recorded, so it must be unique within
    // its kind and hold no space, since the key is cut out at spaces.
    struct SDocument
    {
        std::string _sName;
        std::string _sBytes;
    };

    std::vector<SDocument> TextCorpus()
    {
        std::vector<SDocument> aDocuments;
        aDocuments.push_back({"empty", ""});
        aDocuments.push_back({"blank", " \r\n\t\n"});
        aDocuments.push_back({"comment-at-end", "a = b # no line end"});
        aDocuments.push_back({"word", "a"});
        // Where char is signed this byte equals -1, the usual value of EOF, so it tests whether a
        // byte of the file is told apart from the end of the file.
        aDocuments.push_back({"end-marker", "\xFF"});
        aDocuments.push_back({"end-markers", "a \xFF\xFF"});
        aDocuments.push_back({"brace-last", "a={b=c}"});
        aDocuments.push_back({"unclosed-quote", "name = \"Stockholm\nand on # to the end"});
        aDocuments.push_back({"long-word", "key = " + std::string(100000, 'w') + "\n"});
        aDocuments.push_back({"long-quote", "key = \"" + std::string(70000, 'q') + "\"\n"});
        // The length is given because a string made from the bare literal would stop at the zero
        // byte, after five characters.
        aDocuments.push_back({"zero-byte", std::string("a = b\0c d", 9)});
        // The factor scatters the sizes over 200 to 40199 bytes: document 0 has a limit of 200 and
        // document 1 one of 8119.
        for (std::uint64_t i = 0; i < 40; ++i)
            aDocuments.push_back({"save-" + std::to_string(i), SaveLike(1000 + i, 200 + (i * 7919) % 40000)});
        for (std::uint64_t i = 0; i < 16; ++i)
            aDocuments.push_back({"bytes-" + std::to_string(i), RandomBytes(2000 + i, 1 + (i * 3571) % 8000)});
        // One byte less, exactly as many and one byte more than 2048 and 65536, so that the end
        // falls before, on and after a block boundary.
        const std::size_t aSizes[] = {1, 2, 2047, 2048, 2049, 4096, 65535, 65536, 65537};
        const char aLast[] = {'x', '\xFF', '\n', '}', '"'};
        for (std::size_t iSize : aSizes)
        {
            for (char cLast : aLast)
            {
                // The seed mixes size and last byte, so the 45 documents differ in content too:
                // 2048 with 'x' (120) gives 63608. The generated text is never shorter than the
                // size asked for, so here it is cut and not padded.
                aDocuments.push_back({"size-" + std::to_string(iSize) + "-" + std::to_string(static_cast<unsigned char>(cLast)),
                                      Exactly(SaveLike(iSize * 31 + static_cast<unsigned char>(cLast), iSize), iSize, cLast)});
            }
        }
        return aDocuments;
    }

    std::string BinaryStream(std::uint64_t iSeed)
    {
        using ScriptTest::U16;
        using ScriptTest::U32;
        CCorpusRandom random(iSeed);
        std::string sOut;
        // Between 20 and 2019 tokens, each a 16-bit code and, for some codes, a payload.
        const std::uint32_t iCount = 20 + random.Below(2000);
        for (std::uint32_t i = 0; i < iCount; ++i)
        {
            switch (random.Below(12))
            {
            // The shift by 0 to 31 bits spreads the values over all magnitudes; unshifted draws
            // would nearly all be large.
            case 0: sOut += U16(12) + U32(random.Next() >> random.Below(32)); break;
            // Subtracting from unsigned zero wraps, which gives the bits of the negative number: 5
            // becomes 4294967291, read as -5 when signed.
            case 1: sOut += U16(12) + U32(0u - (random.Next() >> random.Below(32))); break;
            case 2:
            {
                // Ordinary values, and the bit patterns of infinities, NaNs and subnormals.
                const float aValues[] = {2.5f, -0.1234567f, 1e20f, 3.0e-39f, 8191.9995f, 0.0f, -0.0f, 123456.789f};
                sOut += U16(13) + U32(random.OneIn(2) ? std::bit_cast<std::uint32_t>(aValues[random.Below(8)]) : random.Next());
                break;
            }
            // The payload byte is 0, 1 or 2, so a value that is neither plain false nor plain true
            // occurs as well.
            case 3: sOut += U16(14) + std::string(1, static_cast<char>(random.Below(3))); break;
            case 4:
            {
                // The length goes before the characters as 16 bits. It may be 0, and one string in
                // ten may reach 599 bytes.
                const std::uint32_t iLength = random.OneIn(10) ? random.Below(600) : random.Below(20);
                std::string sText;
                for (std::uint32_t j = 0; j < iLength; ++j)
                    sText += static_cast<char>(random.OneIn(5) ? random.Below(256) : 'a' + random.Below(26));
                sOut += U16(15) + U16(static_cast<std::uint16_t>(iLength)) + sText;
                break;
            }
            case 5: sOut += U16(20) + U32(random.Next()); break;
            case 6:
            {
                // Codes written without a payload. The equals sign and the two braces (1, 3 and 4)
                // stand here twice to come up more often, and the last two lie far above the
                // static keywords.
                const std::uint16_t aCodes[] = {1, 3, 4, 3, 4, 1, 5, 6, 8, 0, 2, 7, 9, 10, 16, 17, 18, 19, 0xFFFF, 60000};
                sOut += U16(aCodes[random.Below(20)]);
                break;
            }
            // 21 plus 0 to 986 covers the ids 21 to 1007, and 11 is the one static id outside that
            // run.
            default: sOut += U16(static_cast<std::uint16_t>(random.OneIn(4) ? 11 : 21 + random.Below(987))); break;
            }
        }
        // Most streams end inside a payload.
        if (random.OneIn(3))
            return sOut;
        // Takes off 0 to 6 bytes. Twenty tokens have at least 40 bytes, so the bound is 7 for any
        // stream made here and the cut cannot empty it.
        return sOut.substr(0, sOut.size() - random.Below(static_cast<std::uint32_t>(std::min<std::size_t>(sOut.size(), 7))));
    }

    // Call this right after NextToken, because it takes the lexer's current token along with the
    // result of that call.
    void DigestToken(CDigest& digest, std::int32_t iResult, CLexer& lexer)
    {
        const CToken& token = lexer.GetToken();
        digest.Int(iResult);
        digest.Int(token.GetKind());
        digest.Text(token.GetText());
        digest.Int(lexer.GetLineNumber());
        digest.Int(lexer.HasStreamError());

        // The variables start with odd values and are digested whether or not the conversion
        // succeeds, so a failed conversion that still writes to its output changes the digest.
        std::int32_t iInt = 0x5A5A;
        digest.Int(token.GetInt(iInt));
        digest.Int(iInt);
        std::uint32_t iUnsigned = 0xA5A5;
        digest.Int(token.GetUnsigned(iUnsigned));
        digest.Int(iUnsigned);
        std::uint16_t iShort = 0x1234;
        digest.Int(token.GetUnsignedShort(iShort));
        digest.Int(iShort);
        float fValue = 7.0f;
        const bool bFloat = token.GetFloat(fValue);
        digest.Int(bFloat);
        // Takes the bits and not the number, so that 0.0 and -0.0 or two different NaNs do not
        // count as equal.
        digest.Int(std::bit_cast<std::uint32_t>(fValue));
        // Without a successful conversion fValue would say nothing about the token, so the
        // fixed-point step is left out.
        if (bFloat)
            digest.Int(CFixedPoint(fValue).GetRaw());
        bool bValue = false;
        digest.Int(token.GetBool(bValue));
        digest.Int(bValue);
        digest.Int(token.ToInt());
        digest.Int(std::bit_cast<std::int64_t>(token.ToDouble()));
    }

    // Every token of the lexer, with a look ahead here and there as the reader takes them.
    std::uint64_t DigestLexer(CLexer& lexer, std::int64_t& iTokens)
    {
        CDigest digest;
        // The same seed for each lexer puts the looks ahead at the same steps in each source, so
        // sources that read alike get equal digests.
        CCorpusRandom random(7);
        iTokens = 0;
        for (;;)
        {
            if (random.OneIn(3))
            {
                const CToken& peeked = lexer.PeekToken();
                digest.Int(peeked.GetKind());
                digest.Text(peeked.GetText());
                // Taken between the look ahead and the read, this records whether peeking alone
                // moves the line number.
                digest.Int(lexer.GetLineNumber());
            }
            const std::int32_t iResult = lexer.NextToken();
            DigestToken(digest, iResult, lexer);
            // The end is digested but not counted, so the count holds only real tokens.
            if (iResult == 0)
                break;
            ++iTokens;
        }
        // The end stays the end.
        for (int i = 0; i < 2; ++i)
        {
            digest.Int(lexer.PeekToken().GetKind());
            DigestToken(digest, lexer.NextToken(), lexer);
        }
        return digest.Get();
    }

    // Reads whatever it is given with the read its key selects, and digests what came out.
    class CCorpusObject : public CPersistent
    {
    public:
        explicit CCorpusObject(CDigest& digest) : _digest(digest) {}

        void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override
        {
            // The key and its line go in before the value is read, since reading may move on to a
            // later line.
            _digest.Int(iKey);
            _digest.Int(reader.GetLineNumber());
            // The remainder picks the read without regard to what the key means: capital, id 420,
            // is read as an integer, and id 11 as bare tokens. Remainder 14 alone goes to the base
            // class. The locals start with fixed values, so a read that fails without touching
            // them gives a steady digest.
            switch (iKey % 15)
            {
            case 0: { std::int32_t i = 3; _digest.Int(reader.ReadInt(i)); _digest.Int(i); break; }
            case 1: { std::uint32_t i = 3; _digest.Int(reader.ReadUnsigned(i)); _digest.Int(i); break; }
            case 2: { std::uint16_t i = 3; _digest.Int(reader.ReadUnsignedShort(i)); _digest.Int(i); break; }
            case 3: { float f = 3.0f; _digest.Int(reader.ReadFloat(f)); _digest.Int(std::bit_cast<std::uint32_t>(f)); break; }
            case 4: { CFixedPoint f(3); _digest.Int(reader.ReadFixedPoint(f)); _digest.Int(f.GetRaw()); break; }
            case 5: { CString s("-"); _digest.Int(reader.ReadString(s)); _digest.Text(s); break; }
            case 6: { CString s("-"); _digest.Int(reader.ReadString(s, false)); _digest.Text(s); break; }
            case 7: { bool b = true; _digest.Int(reader.ReadBool(b)); _digest.Int(b); break; }
            case 8:
            case 9:
            {
                // The child writes into the same digest, so nested keys are recorded in the order
                // in which they are read.
                CCorpusObject child(_digest);
                reader.ReadObject(child);
                break;
            }
            case 10: { CId id; _digest.Int(reader.ReadId(id)); _digest.Int(id.GetType()); _digest.Int(id.GetNumber()); break; }
            case 11:
                _digest.Int(reader.ReadBareTokens([this](const CToken& token) {
                    _digest.Int(token.GetKind());
                    _digest.Text(token.GetText());
                }));
                break;
            case 12: { float a[4] = {1, 2, 3, 4}; _digest.Int(reader.ReadFloat4(a)); _digest.Bytes(a, sizeof(a)); break; }
            case 13:
            {
                CByteBuffer buffer;
                _digest.Int(reader.ReadData(buffer));
                _digest.Int(buffer.GetSize());
                if (buffer.GetSize() > 0)
                    _digest.Bytes(buffer.GetData(), buffer.GetSize());
                break;
            }
            default: CPersistent::HandleToken(reader, iKey); break;
            }
        }
        // A marker that fixes when the hook runs in relation to the reads, for nested objects too.
        void PostRead() override { _digest.Int(-77); }

    private:
        CDigest& _digest;
    };

    // The callers pass a newly made lexer and keep no pointer to it; the reader is its only user
    // from then on.
    std::uint64_t DigestReader(CLexer* pLexer)
    {
        CDigest digest;
        // The same name for each source, so that the path of a file on disc cannot enter the
        // digest through the error texts.
        CPersistentReader reader(pLexer, CString("corpus.txt"));
        CCorpusObject object(digest);
        object.Read(reader);
        digest.Text(reader.GetErrors());
        digest.Int(reader.GetLineNumber());
        return digest.Get();
    }

    std::string Hex(std::uint64_t iValue)
    {
        static const char c_aDigits[] = "0123456789abcdef";
        std::string sText(16, '0');
        // Fills from the right with the lowest four bits first. 0xAB gives fourteen zeros and then
        // ab, so the columns keep one width.
        for (int i = 15; i >= 0; --i, iValue >>= 4)
            sText[static_cast<std::size_t>(i)] = c_aDigits[iValue & 0xF];
        return sText;
    }

    class LexerRecordedStreamTest : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            SetLogTarget(new CNullLogTarget());
            // Only the static keywords and the corpus's own names, whatever ran before.
            ClearKeywordIndex();
            CLexer::EnsureKeywordIndex();
            // The order fixes the ids, which enter the digests as token kinds and choose the read.
            // SWE gets 1008; CAPITAL takes the static id 420 and uses up no number, so prov_1
            // follows the name before it directly with 1015.
            for (const char* pName : c_aDynamicNames)
                AddKeyword(CString(pName));
        }
        void TearDown() override
        {
            // Takes the corpus names out of the shared index, so that tests run later do not
            // recognise them as keywords.
            ClearKeywordIndex();
            SetLogTarget(nullptr);
        }

        CFile* Memory(const std::string& sBytes, int iMode)
        {
            // The vector holds pointers, so the buffers stay where they are when it grows and
            // files opened earlier remain valid.
            _aBuffers.push_back(ScriptTest::MakeBuffer(sBytes));
            return new CMemoryFile(_aBuffers.back().get(), false, iMode);
        }

        CString OnDisc(const std::string& sBytes)
        {
            // A new name per call, so the several sources of one document do not write over each
            // other's file.
            const std::string sName = "doc" + std::to_string(_iFiles++) + ".txt";
            _Disc.Put(sName, sBytes);
            return CString(_Disc.Join(sName));
        }

        // One line per document: its name, the number of tokens, then a digest per source.
        std::string DigestText(const SDocument& document)
        {
            std::int64_t iTokens = 0;
            std::int64_t iOther = 0;
            std::string sLine = document._sName;
            {
                CTextLexer lexer(Memory(document._sBytes, CFile::_MODE_TEXT_));
                sLine += " " + Hex(DigestLexer(lexer, iTokens));
            }
            // The count is known only after the first lexer has run, so it is put in behind the
            // name afterwards. The counts of the other sources are dropped, as a differing number
            // of tokens already changes their digests.
            sLine.insert(document._sName.size(), " " + std::to_string(iTokens));
            {
                // The two bytes are the UTF-16 byte-order mark; the bytes of the document follow
                // it unchanged.
                CTextLexer lexer(Memory("\xFE\xFF" + document._sBytes, CFile::_MODE_UNICODE_));
                sLine += " " + Hex(DigestLexer(lexer, iOther));
            }
            {
                CTextLexer lexer(OnDisc(document._sBytes));
                sLine += " " + Hex(DigestLexer(lexer, iOther));
            }
            {
                CTextLexer lexer(new CDiscFile(OnDisc(document._sBytes), CFile::_MODE_TEXT_, false, CString()));
                sLine += " " + Hex(DigestLexer(lexer, iOther));
            }
            sLine += " " + Hex(DigestReader(new CTextLexer(Memory(document._sBytes, CFile::_MODE_TEXT_))));
            sLine += " " + Hex(DigestReader(new CTextLexer(OnDisc(document._sBytes))));
            return sLine;
        }

        std::string DigestBinary(const SDocument& document)
        {
            std::int64_t iTokens = 0;
            std::int64_t iOther = 0;
            std::string sLine = document._sName;
            {
                // Binary streams have no unicode or script file column, so these lines carry three
                // digests where text lines carry six.
                CBinaryLexer lexer(Memory(document._sBytes, CFile::_MODE_BINARY_));
                sLine += " " + Hex(DigestLexer(lexer, iTokens));
            }
            sLine.insert(document._sName.size(), " " + std::to_string(iTokens));
            {
                CBinaryLexer lexer(new CDiscFile(OnDisc(document._sBytes), CFile::_MODE_BINARY_, false, CString()));
                sLine += " " + Hex(DigestLexer(lexer, iOther));
            }
            sLine += " " + Hex(DigestReader(new CBinaryLexer(Memory(document._sBytes, CFile::_MODE_BINARY_))));
            return sLine;
        }

        CTempFolder _Disc;
        int _iFiles = 0;
        std::vector<std::unique_ptr<CByteBuffer>> _aBuffers;   // outlive the memory files
    };
}

// Generates 112 text documents and 30 binary streams, makes one line of digests for each and
// compares the 142 lines with the recorded ones by kind and name.
TEST_F(LexerRecordedStreamTest, TheCorpusReadsAsRecorded)
{
    std::vector<std::string> aLines;
    for (const SDocument& document : TextCorpus())
        aLines.push_back("text " + DigestText(document));
    for (std::uint64_t i = 0; i < 30; ++i)
        aLines.push_back("binary " + DigestBinary({"stream-" + std::to_string(i), BinaryStream(3000 + i)}));

    // Recording ends in a skip and not a pass, because nothing was compared in that run.
    if (const char* pRecord = std::getenv("QEV_RECORD_LEXER_STREAMS"))
    {
        std::ofstream out(pRecord, std::ios::binary);
        for (const std::string& sLine : aLines)
            out << sLine << '\n';
        GTEST_SKIP() << "recorded to " << pRecord;
    }

    // The recording is looked up beside this source file, so the source tree must be present where
    // the test runs.
    const std::filesystem::path fixture = std::filesystem::path(__FILE__).parent_path() / "lexerstreams.txt";
    std::ifstream in(fixture, std::ios::binary);
    ASSERT_TRUE(in.good()) << fixture;
    std::map<std::string, std::string> recorded;
    std::string sLine;
    // The key is everything before the second space: a line starting "text save-3 120" is stored
    // under "text save-3". The kind keeps text and binary names apart.
    while (std::getline(in, sLine))
        recorded[sLine.substr(0, sLine.find(' ', sLine.find(' ') + 1))] = sLine;
    // Catches recorded documents that are no longer generated, which the loop below would not
    // visit. A new or renamed document finds no entry there, gets an empty text from the map and
    // fails the comparison.
    ASSERT_EQ(recorded.size(), aLines.size());
    for (const std::string& sNow : aLines)
    {
        const std::string sKey = sNow.substr(0, sNow.find(' ', sNow.find(' ') + 1));
        // The columns: count, memory text, memory unicode, script file, disc file, reader over
        // memory, reader over a script file (binary: count, memory, disc file, reader).
        EXPECT_EQ(sNow, recorded[sKey]) << sKey;
    }
}
