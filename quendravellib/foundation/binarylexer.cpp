#include "foundation/binarylexer.h"

#include "foundation/binarytokenformat.h"
#include "foundation/file.h"
#include "foundation/keywordindex.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"

#include <bit>
#include <ostream>

using namespace BinaryTokenFormat;

CBinaryLexer::CBinaryLexer(CFile* pFile) : CLexer(pFile) {}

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
    if (_bStreamError || !_pFile->IsGood())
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
        _token.Set(_TOKEN_NUMBER_, CString(static_cast<int>(static_cast<std::int32_t>(DecodeU32(aBytes)))));
        return 1;
    case _CODE_FLOAT_:
        if (!ReadBytes(aBytes, 4))
            return BreakOff(iCode);
        // Six significant digits, as a default output stream writes: 0.1234567 gives 0.123457.
        _token.Set(_TOKEN_FLOAT_, CString(std::bit_cast<float>(DecodeU32(aBytes))));
        return 1;
    case _CODE_BOOL_:
        if (!ReadBytes(aBytes, 1))
            return BreakOff(iCode);
        if (aBytes[0] == _BOOL_YES_)
            _token.Set(_TOKEN_BOOL_, CString("yes"));
        else if (aBytes[0] == _BOOL_NO_)
            _token.Set(_TOKEN_BOOL_, CString("no"));
        else
            _token.Set(_TOKEN_BOOL_, CString());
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
        _token.Set(_TOKEN_STRING_, CString(_sScratch));
        return 1;
    }
    default:
        _token.Set(iCode, KeywordToText(iCode));
        return 1;
    }
}
