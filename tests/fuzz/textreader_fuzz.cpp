// Fuzz target of the text lexer and the persistent reader over script text (data files,
// mods, save games). Checks, besides the sanitizers: every token is classified as the text
// form allows, and whatever was read writes a text that reads back to the same text. Inputs
// that begin with a record's byte read a battle result or a country ledger instead.
#include "fuzzobject.h"
#include "fuzzrecords.h"

#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"
#include "foundation/textlexer.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
    // The first character settles most cases: after a digit or a minus anything may follow, so
    // "1444.11.11" and "12abc" both pass. Any other word must consist of digits, dots and minus
    // signs throughout, so ".5" passes and ".5a" does not.
    bool IsNumberWord(const CString& sText)
    {
        if (sText.IsEmpty())
            return false;
        const char cFirst = sText.GetAt(0);
        if ((cFirst >= '0' && cFirst <= '9') || cFirst == '-')
            return true;
        for (std::size_t i = 0; i < sText.Length(); ++i)
        {
            const char c = sText.GetAt(i);
            if (!((c >= '0' && c <= '9') || c == '.' || c == '-'))
                return false;
        }
        return true;
    }

    // Works on copies, because ToLower changes the string it is called on and the token's text
    // must stay as it is.
    bool SameNoCase(const CString& sLeft, const CString& sRight)
    {
        CString sA = sLeft;
        CString sB = sRight;
        sA.ToLower();
        sB.ToLower();
        return sA == sB;
    }

    void CheckTokens(CByteBuffer& buffer)
    {
        CTextLexer lexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_));
        while (lexer.NextToken() != 0)
        {
            const CToken& token = lexer.GetToken();
            const std::uint32_t iKind = token.GetKind();
            const CString& sText = token.GetText();
            switch (iKind)
            {
            case _TOKEN_EQUALS_:
            case _TOKEN_OPEN_BRACE_:
            case _TOKEN_CLOSE_BRACE_:
            case _TOKEN_OPEN_PAREN_:
            case _TOKEN_CLOSE_PAREN_:
            case _TOKEN_COMMA_:
                // For a one-character token the kind is also the character's class: "{" must have
                // length 1, and its class must be _TOKEN_OPEN_BRACE_.
                if (sText.Length() != 1 || CTextLexer::GetCharClass(sText.GetAt(0)) != iKind)
                    Fuzz::Fail();
                break;
            case _TOKEN_NUMBER_:
                if (!IsNumberWord(sText))
                    Fuzz::Fail();
                break;
            case _TOKEN_STRING_:
                break;
            default:
                // What is left must be a keyword: kind 11, or 21 and above. Its table text has to
                // match the word read, apart from case.
                if ((iKind != 11 && iKind < 21) || !SameNoCase(KeywordToText(iKind), sText))
                    Fuzz::Fail();
                break;
            }
        }
    }

    // The inner block destroys the writer before the buffer is read, so whatever it does at its
    // end is included in the text.
    std::string WriteText(const CPersistent& object)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_TEXT_));
            writer.WriteTopLevel(object);
        }
        return buffer.GetSize() ? std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize()) : std::string();
    }

    // The result only tells whether the reader met errors; the object keeps what was read before
    // or between them, and the caller may still use it.
    bool ReadText(CByteBuffer& buffer, CPersistent& object)
    {
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)), CString("fuzz.txt"));
        object.Read(reader);
        return reader.HasNoErrors();
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static const bool s_bQuiet = [] {
        SetLogTarget(new CNullLogTarget());
        return true;
    }();
    (void)s_bQuiet;

    // Both helpers are handed over, so records go through the same reading and writing as the
    // object below. True means the input was dealt with, and neither the token check nor the round
    // trip runs on it.
    if (Fuzz::CheckRecord(pData, iSize, ReadText, WriteText))
        return 0;

    CByteBuffer input;
    if (iSize > 0)
        input.Append(pData, static_cast<std::uint32_t>(iSize));
    CheckTokens(input);

    if (iSize > 0 && pData[0] == 0x01)
    {
        // A stream of created objects, as commands are read.
        CPersistentReader reader(new CTextLexer(new CMemoryFile(&input, false, CFile::_MODE_TEXT_)), CString("fuzz.txt"));
        Fuzz::CFuzzHandler handler;
        // AtEnd is the only way out, so ReadCreatedObject has to move forward on faulty text too.
        while (!reader.AtEnd())
        {
            // Set to null each round, so that a read that makes nothing leaves a harmless delete
            // and not a second one of the last object.
            CPersistent* pObject = nullptr;
            reader.ReadCreatedObject(pObject, handler);
            delete pObject;
        }
        return 0;
    }

    Fuzz::CFuzzObject first(0);
    // The result is ignored on purpose: faulty input is normal here, and what was kept of it must
    // still survive the round trip.
    ReadText(input, first);
    const std::string sFirst = WriteText(first);

    CByteBuffer written;
    written.Append(sFirst.data(), static_cast<std::uint32_t>(sFirst.size()));
    Fuzz::CFuzzObject second(0);
    if (!ReadText(written, second))
        Fuzz::Fail();
    // The two written texts are compared, not the input, whose spacing or faulty parts need not
    // come back.
    if (WriteText(second) != sFirst)
        Fuzz::Fail();
    return 0;
}
