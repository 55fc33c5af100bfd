#include "foundation/binarylexer.h"

#include "foundation/binarytokenformat.h"
#include "foundation/file.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"

#include <bit>
#include <ostream>

using namespace BinaryTokenFormat;

namespace
{
    // A byte other than yes or no gives an empty text, which no boolean read accepts.
    void SetBool(CToken& token, std::uint8_t iByte)
    {
        if (iByte == _BOOL_YES_)
            token.Set(_TOKEN_BOOL_, "yes", 3);
        else if (iByte == _BOOL_NO_)
            token.Set(_TOKEN_BOOL_, "no", 2);
        else
            token.Set(_TOKEN_BOOL_, "", 0);
    }
}

CBinaryLexer::CBinaryLexer(CFile* pFile) : CLexer(pFile)
{
    // A script file shows characters to the text lexer only; it has no bytes for Read.
    if (_pScriptFile != nullptr)
        RefuseSource("a script file holds no binary token stream");
    else if (IsUnicodeDiscFile())
        RefuseSource("a unicode file holds no binary token stream");
}

CBinaryLexer::~CBinaryLexer() = default;

bool CBinaryLexer::IsBinary() const
{
    return true;
}

bool CBinaryLexer::ReadBytes(void* pOut, std::uint32_t iSize)
{
    if (iSize == 0)
        return true;
    return _pFile->Read(pOut, iSize);
}

std::int32_t CBinaryLexer::BreakOff(std::uint16_t iCode)
{
    _bStreamError = true;
    if (_bQuiet)
        return 0;
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Error: binary token stream ends inside the payload of code " << iCode << " in file: \""
        << GetFileName() << "\"." << std::endl;
    return 0;
}

std::int32_t CBinaryLexer::NextToken()
{
    std::int32_t iPeeked = 0;
    if (TakePeeked(iPeeked))
        return iPeeked;
    if (_bStreamError)
        return 0;
    // Most tokens of a stream are keywords, punctuation and integers from memory: they are
    // taken here, in a path short enough to need no saved registers; the rest calls on.
    if (_pMemoryFile != nullptr)
    {
        const char* pBytes = nullptr;
        const std::size_t iAhead = _pMemoryFile->GetBytesAhead(pBytes);
        const std::uint8_t* pAhead = reinterpret_cast<const std::uint8_t*>(pBytes);
        if (iAhead >= 2)
        {
            const std::uint16_t iCode = DecodeU16(pAhead);
            if ((iCode < _CODE_INT_ || iCode > _CODE_STRING_) && iCode != _CODE_UNSIGNED_)
            {
                _token.SetKeyword(iCode);
                _pMemoryFile->TakeBytesAhead(2);
                return 1;
            }
            if ((iCode == _CODE_INT_ || iCode == _CODE_UNSIGNED_) && iAhead >= 6)
            {
                _token.SetNumber(static_cast<std::int32_t>(DecodeU32(pAhead + 2)));
                _pMemoryFile->TakeBytesAhead(6);
                return 1;
            }
        }
    }
    return ReadOtherToken();
}

// Kept out of NextToken, whose short path would otherwise save the registers of this one.
[[gnu::noinline]] std::int32_t CBinaryLexer::ReadOtherToken()
{
    if (_pMemoryFile != nullptr ? DecodeAhead(*_pMemoryFile) : DecodeAhead(*_pFile))
        return 1;
    return ReadToken();
}

template <typename TFile>
bool CBinaryLexer::DecodeAhead(TFile& file)
{
    // A source that shows bytes ahead is good while it does.
    const char* pBytes = nullptr;
    const std::size_t iAhead = file.GetBytesAhead(pBytes);
    if (iAhead < 2)
        return false;
    const std::uint8_t* pAhead = reinterpret_cast<const std::uint8_t*>(pBytes);
    const std::uint16_t iCode = DecodeU16(pAhead);
    std::size_t iTaken = 2;
    switch (iCode)
    {
    case _CODE_INT_:
    case _CODE_UNSIGNED_:
        if (iAhead < 6)
            return false;
        _token.SetNumber(static_cast<std::int32_t>(DecodeU32(pAhead + 2)));
        iTaken = 6;
        break;
    case _CODE_FLOAT_:
        if (iAhead < 6)
            return false;
        _token.SetFloat(std::bit_cast<float>(DecodeU32(pAhead + 2)));
        iTaken = 6;
        break;
    case _CODE_BOOL_:
        if (iAhead < 3)
            return false;
        SetBool(_token, pAhead[2]);
        iTaken = 3;
        break;
    case _CODE_STRING_:
    {
        if (iAhead < 4)
            return false;
        const std::size_t iLength = DecodeU16(pAhead + 2);
        if (iAhead - 4 < iLength)
            return false;
        _token.Set(_TOKEN_STRING_, reinterpret_cast<const char*>(pAhead + 4), iLength);
        iTaken = 4 + iLength;
        break;
    }
    default:
        _token.SetKeyword(iCode);
        break;
    }
    file.TakeBytesAhead(iTaken);
    return true;
}

std::int32_t CBinaryLexer::ReadToken()
{
    if (!_pFile->IsGood())
        return 0;

    std::uint8_t aBytes[4];
    if (!ReadBytes(aBytes, 2))
        return 0;
    const std::uint16_t iCode = DecodeU16(aBytes);

    switch (iCode)
    {
    case _CODE_INT_:
    case _CODE_UNSIGNED_:
        // Both arrive as kind 12 with the value taken as signed: 4294967295 reads as -1, and
        // "%u" gives it back as 4294967295.
        if (!ReadBytes(aBytes, 4))
            return BreakOff(iCode);
        _token.SetNumber(static_cast<std::int32_t>(DecodeU32(aBytes)));
        return 1;
    case _CODE_FLOAT_:
        if (!ReadBytes(aBytes, 4))
            return BreakOff(iCode);
        // Six significant digits, as a default output stream writes: 0.1234567 gives 0.123457.
        _token.SetFloat(std::bit_cast<float>(DecodeU32(aBytes)));
        return 1;
    case _CODE_BOOL_:
        if (!ReadBytes(aBytes, 1))
            return BreakOff(iCode);
        SetBool(_token, aBytes[0]);
        return 1;
    case _CODE_STRING_:
    {
        if (!ReadBytes(aBytes, 2))
            return BreakOff(iCode);
        // At most 65535 by its width; the read checks that the bytes are there.
        const std::uint16_t iLength = DecodeU16(aBytes);
        _sScratch.resize(iLength);
        if (!ReadBytes(_sScratch.data(), iLength))
            return BreakOff(iCode);
        _token.Set(_TOKEN_STRING_, _sScratch.data(), _sScratch.size());
        return 1;
    }
    default:
        _token.SetKeyword(iCode);
        return 1;
    }
}
