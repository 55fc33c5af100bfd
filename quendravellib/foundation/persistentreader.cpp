#include "foundation/persistentreader.h"

#include "foundation/bytebuffer.h"
#include "foundation/date.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/logchannel.h"
#include "foundation/logescape.h"
#include "foundation/logstream.h"
#include "foundation/persistent.h"
#include "foundation/textlexer.h"
#include "foundation/tokenhandler.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace
{
    // Below this magnitude a float keeps every thousandth ("%f" into a float, then the
    // fixed-point rounding, as every data file has always been read); from here on the
    // float loses thousandths and the value is taken from the text in double precision.
    constexpr float FLOAT_EXACT_LIMIT = 8192.0f;

    bool IsBlankText(const CString& sText)
    {
        for (std::size_t i = 0; i < sText.Length(); ++i)
        {
            if (!CTextLexer::IsWhitespace(sText.GetAt(i)))
                return false;
        }
        return true;
    }
}

CPersistentReader::CPersistentReader(CLexer* pLexer, const CString& sFileName)
    : _iObjectErrors(0), _bOwnsLexer(true), _pLexer(pLexer), _sFileName(sFileName), _bStatementRead(false)
{
}

CPersistentReader::CPersistentReader(CLexer* pLexer, const CPairs& aPairs, const CString& sFileName)
    : _iObjectErrors(0), _bOwnsLexer(true), _pLexer(pLexer), _sFileName(sFileName), _aPairs(aPairs),
      _bStatementRead(false)
{
}

namespace
{
    // One line per error; with bEscapeTokens, the tokens' control characters written out.
    std::string ListErrors(const std::vector<CReadError>& aErrors, bool bEscapeTokens)
    {
        std::string sText;
        for (const CReadError& error : aErrors)
        {
            sText += error._sMessage.ToStdString();
            sText += " token: ";
            sText += bEscapeTokens ? EscapeLogText(error._sToken.ToStdString(), false) : error._sToken.ToStdString();
            sText += ", near line: ";
            sText += std::to_string(error._iLine);
            sText += '\n';
        }
        return sText;
    }
}

CPersistentReader::~CPersistentReader()
{
    // Once for the whole file; the source and line are the log line's own, not this file's.
    if (!_aErrors.empty() && !_bQuiet)
    {
        // Each error on a line of its own; the tokens are the file's text, which cannot
        // break those lines.
        CLogStream("persistent", 48, _LOG_QUENDRAVEL_ERROR_)
            << "Error: \"" << ListErrors(_aErrors, true).c_str() << "\" in file: \"" << _sFileName << "\"."
            << std::endl;
    }
    if (_bOwnsLexer)
        delete _pLexer;
}

bool CPersistentReader::ReadStatement()
{
    _pLexer->PeekToken();
    if (_pLexer->NextToken() == 0)
        return false;
    _key = _pLexer->GetToken();
    _bStatementRead = true;

    // Looked at, not consumed: a key without "=" (a bare value, a stray word) must not
    // swallow the token after it, which may be the "}" of the block.
    if (!_pLexer->PeekToken().Is(_TOKEN_EQUALS_))
    {
        _value = CToken();
        // A save writes every statement whole: a stray word is damage, not a value.
        if (_bStrictNumbers)
            _aErrors.push_back(CReadError{CString("Unexpected"), static_cast<std::uint32_t>(GetLineNumber()), _key.GetText()});
        return false;
    }
    _pLexer->NextToken();
    // The token just seen to be "=", made without copying its text.
    _equals.SetKeyword(_TOKEN_EQUALS_);

    if (_pLexer->PeekToken().Is(_TOKEN_CLOSE_BRACE_))
    {
        // "key=}": the brace closes the block, it is no value.
        _value = CToken();
        return true;
    }
    _pLexer->NextToken();
    // At the end of the input the lexer's token is the equals token.
    _value = _pLexer->GetToken();
    if (_value.Is(_TOKEN_END_))
        _value = _equals;
    return true;
}

bool CPersistentReader::AtBlockEnd()
{
    const CToken& token = _pLexer->PeekToken();
    return token.Is(_TOKEN_CLOSE_BRACE_) || token.Is(_TOKEN_END_);
}

bool CPersistentReader::AtEnd()
{
    return _pLexer->PeekToken().Is(_TOKEN_END_);
}

std::int32_t CPersistentReader::NextToken()
{
    return _pLexer->NextToken();
}

void CPersistentReader::SkipValue()
{
    if (!_value.Is(_TOKEN_OPEN_BRACE_))
        return;
    _value = CToken();
    SkipRestOfBlock(1);
}

void CPersistentReader::SkipRestOfBlock(int iDepth)
{
    // By brace depth, so a list of bare values is skipped as a whole.
    while (iDepth > 0 && _pLexer->NextToken() != 0)
    {
        const CToken& token = _pLexer->GetToken();
        if (token.Is(_TOKEN_OPEN_BRACE_))
            ++iDepth;
        else if (token.Is(_TOKEN_CLOSE_BRACE_))
            --iDepth;
    }
}

void CPersistentReader::ReadObject(CPersistent& object)
{
    // A block value, or a file's top level before any statement. A single-token value has
    // no block to read: the object would take the enclosing block's statements and brace.
    if (_bStatementRead && !_value.Is(_TOKEN_OPEN_BRACE_))
    {
        ReportMalformed();
        return;
    }
    object.Read(*this);
}

std::size_t CPersistentReader::BeginObject()
{
    const std::size_t iOuter = _iObjectErrors;
    _iObjectErrors = 0;
    return iOuter;
}

bool CPersistentReader::EndObject(std::size_t iOuterErrors)
{
    const bool bClean = _iObjectErrors == 0;
    _iObjectErrors = iOuterErrors;
    return bClean;
}

void CPersistentReader::EndStatement()
{
    // Nothing was taken since the statement's "{": the handler read the value as one token.
    if (_value.Is(_TOKEN_OPEN_BRACE_) && !_pLexer->HasPeeked() && _pLexer->GetToken().Is(_TOKEN_OPEN_BRACE_))
        RefuseBlockValue();
}

bool CPersistentReader::RefuseBlockValue()
{
    Record("Malformed", _key.GetText());
    SkipValue();
    return false;
}

bool CPersistentReader::ReadBareTokens(const std::function<void(const CToken&)>& onToken)
{
    if (!_value.Is(_TOKEN_OPEN_BRACE_))
    {
        ReportMalformed();
        return false;
    }
    int iDepth = 0;
    for (;;)
    {
        if (AtBlockEnd())
        {
            if (iDepth == 0 || AtEnd())
                break;
            NextToken();
            --iDepth;
            continue;
        }
        if (NextToken() == 0)
            break;
        const CToken& token = _pLexer->GetToken();
        if (token.Is(_TOKEN_OPEN_BRACE_))
            ++iDepth;
        else if (iDepth == 0)
            onToken(token);
    }
    NextToken();
    return true;
}

bool CPersistentReader::ReadCreatedObject(CPersistent*& pOut, CTokenHandler& handler)
{
    pOut = nullptr;
    if (AtEnd())
        return false;
    ReadStatement();
    const std::size_t iErrorsBefore = _aErrors.size();
    pOut = handler.HandleToken(*this, _key.GetKind());
    if (!pOut)
    {
        // A handler that makes nothing for the key and says nothing about it: its value
        // must still go, or its block would be read as statements of this one.
        if (_aErrors.size() == iErrorsBefore)
            ReportUnexpected();
        else
            SkipValue();
        return false;
    }
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        pOut->Read(*this);
    else
        ReportMalformed();
    return true;
}

bool CPersistentReader::ReadBool(bool& bOut)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        return RefuseBlockValue();
    if (HasValue() && _value.GetBool(bOut))
        return true;
    ReportMalformed();
    return false;
}

void CPersistentReader::ReportOutOfRange()
{
    _aErrors.push_back(CReadError{CString("Out of range"), static_cast<std::uint32_t>(GetLineNumber()), _value.GetText()});
}

namespace
{
    bool IsWholeNumber(const CString& sText, long long iLowest, long long iHighest)
    {
        const char* pBegin = sText.CStr();
        char* pEnd = nullptr;
        errno = 0;
        const long long iValue = std::strtoll(pBegin, &pEnd, 10);
        return pEnd != pBegin && *pEnd == '\0' && errno == 0 && iValue >= iLowest && iValue <= iHighest;
    }

    // Three parts: a year of -1 to 9999, a month of 1 to 12 (or its name) and a day of 1 to 31.
    bool IsDateText(const CString& sText)
    {
        const std::vector<CString> asParts = sText.Split('.');
        return asParts.size() == 3 && IsWholeNumber(asParts[0], -1, 9999) &&
               (IsWholeNumber(asParts[1], 1, 12) || CDate::MonthFromName(asParts[1]) >= 0) &&
               IsWholeNumber(asParts[2], 1, 31);
    }
}

bool CPersistentReader::ReadDate(CDate& date)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
    {
        ReadObject(date);
        return true;
    }
    if (_bStrictNumbers && !IsDateText(_value.GetText()))
    {
        ReportOutOfRange();
        return false;
    }
    date.SetFromText(_value.GetText());
    return true;
}

bool CPersistentReader::IsOutOfRange(ENumberKind eKind)
{
    if (!_bStrictNumbers || _pLexer->IsBinary() || !HasValue())
        return false;
    const std::string& sText = _value.GetText().ToStdString();
    if (IsBlankText(_value.GetText()))
        return false;
    const char* pBegin = sText.c_str();
    char* pEnd = nullptr;
    errno = 0;
    bool bFits = false;
    if (eKind == ENumberKind::_FLOAT_ || eKind == ENumberKind::_FIXED_POINT_)
    {
        const double fValue = std::strtod(pBegin, &pEnd);
        const double fLimit = eKind == ENumberKind::_FLOAT_ ? static_cast<double>(FLT_MAX) : 2147483.647;
        bFits = *pEnd == '\0' && errno == 0 && std::isfinite(fValue) && std::fabs(fValue) <= fLimit + 0.0005;
    }
    else
    {
        const long long iValue = std::strtoll(pBegin, &pEnd, 10);
        const long long iLowest = eKind == ENumberKind::_INT_ ? -2147483648LL : 0;
        const long long iHighest = eKind == ENumberKind::_INT_        ? 2147483647LL
                                   : eKind == ENumberKind::_UNSIGNED_ ? 4294967295LL
                                                                      : 65535LL;
        bFits = *pEnd == '\0' && pEnd != pBegin && errno == 0 && iValue >= iLowest && iValue <= iHighest;
    }
    if (bFits)
        return false;
    ReportOutOfRange();
    return true;
}

bool CPersistentReader::ReadInt(std::int32_t& iOut)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        return RefuseBlockValue();
    if (IsOutOfRange(ENumberKind::_INT_))
        return false;
    if (HasValue() && _value.GetInt(iOut))
        return true;
    ReportMalformed();
    return false;
}

bool CPersistentReader::ReadUnsigned(std::uint32_t& iOut)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        return RefuseBlockValue();
    if (IsOutOfRange(ENumberKind::_UNSIGNED_))
        return false;
    if (HasValue() && _value.GetUnsigned(iOut))
        return true;
    ReportMalformed();
    return false;
}

bool CPersistentReader::ReadUnsignedShort(std::uint16_t& iOut)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
    {
        iOut = 0;
        return RefuseBlockValue();
    }
    if (IsOutOfRange(ENumberKind::_UNSIGNED_SHORT_))
        return false;
    if (HasValue() && _value.GetUnsignedShort(iOut))
        return true;
    iOut = 0;
    ReportMalformed();
    return false;
}

bool CPersistentReader::ReadFloat(float& fOut)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        return RefuseBlockValue();
    if (IsOutOfRange(ENumberKind::_FLOAT_))
        return false;
    if (HasValue() && _value.GetFloat(fOut))
        return true;
    ReportMalformed();
    return false;
}

CFixedPoint CPersistentReader::BinaryFixedPointValue(const CToken& token)
{
    std::int32_t iRaw = 0;
    token.GetInt(iRaw);
    return CFixedPoint::FromRaw(iRaw);
}

bool CPersistentReader::ReadFixedPoint(CFixedPoint& fOut)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        return RefuseBlockValue();
    if (!HasValue())
    {
        ReportMalformed();
        return false;
    }
    if (IsOutOfRange(ENumberKind::_FIXED_POINT_))
        return false;
    if (_pLexer->IsBinary())
    {
        // The writer sends the raw thousandths.
        std::int32_t iRaw = fOut.GetRaw();
        if (!_value.GetInt(iRaw))
        {
            ReportMalformed();
            return false;
        }
        fOut.SetRaw(iRaw);
        return true;
    }
    // An empty text converts without changing the target, as every number read does.
    if (IsBlankText(_value.GetText()))
        return true;
    float fValue = 0.0f;
    if (!_value.GetFloat(fValue))
    {
        ReportMalformed();
        return false;
    }
    if (!(std::fabs(fValue) >= FLOAT_EXACT_LIMIT))
    {
        fOut = CFixedPoint(fValue);
        return true;
    }
    const double fScaled = std::floor(_value.ToDouble() * 1000.0 + 0.5);
    if (fScaled >= -2147483648.0 && fScaled <= 2147483647.0)
        fOut.SetRaw(static_cast<std::int32_t>(fScaled));
    else
        fOut.SetRaw(INT32_MIN);     // out of range, as the float conversion answers it
    return true;
}

bool CPersistentReader::ReadString(CString& sOut, bool bAllowLineBreaks)
{
    if (_value.Is(_TOKEN_OPEN_BRACE_))
        return RefuseBlockValue();
    const CString& sText = _value.GetText();
    if (!HasValue())
    {
        ReportMalformed();
        return false;
    }
    if (!bAllowLineBreaks && sText.Find('\n') != CString::npos)
    {
        ReportMalformed();
        sOut = CString("Unreadable String");
        return false;
    }
    sOut = sText;
    return true;
}

bool CPersistentReader::ReadId(CId& idOut)
{
    idOut = CId();
    if (!_value.Is(_TOKEN_OPEN_BRACE_))
    {
        ReportMalformed();
        return false;
    }
    // Statement by statement to the block's own end, so a block of one or of three
    // statements neither reads into the enclosing block nor leaves its brace behind.
    std::uint32_t iNumber = 0;
    std::uint16_t iType = 0;
    bool bGood = true;
    while (!AtBlockEnd())
    {
        const bool bStatement = ReadStatement();
        switch (_key.GetKind())
        {
        case _KEYWORD_ID_:
            bGood = ReadUnsigned(iNumber) && bGood;
            break;
        case _KEYWORD_IDTYPE_:
            bGood = ReadUnsignedShort(iType) && bGood;
            break;
        case _KEYWORD_MACHINEID_:
        {
            std::uint16_t iMachine = 0;
            bGood = ReadUnsignedShort(iMachine) && bGood;
            break;
        }
        default:
            if (bStatement)
                ReportMalformed();
            else
                Record("Malformed", _key.GetText());
            SkipValue();
            bGood = false;
            break;
        }
    }
    _pLexer->NextToken();
    idOut = CId(iType, iNumber);
    return bGood;
}

bool CPersistentReader::ReadFloat3(float* pOut)
{
    return ReadFloats(pOut, 3);
}

bool CPersistentReader::ReadFloat4(float* pOut)
{
    return ReadFloats(pOut, 4);
}

bool CPersistentReader::ReadFloats(float* pOut, int iCount)
{
    if (!_pLexer->GetToken().Is(_TOKEN_OPEN_BRACE_))
    {
        // No block: nothing of the enclosing block is taken for the numbers.
        ReportMalformed();
        return false;
    }
    bool bGood = true;
    for (int i = 0; i < iCount; ++i)
    {
        if (_pLexer->NextToken() == 0)
            return false;
        const CToken& token = _pLexer->GetToken();
        if (token.Is(_TOKEN_CLOSE_BRACE_))
        {
            ReportMalformed();
            return false;
        }
        if (!token.Is(_TOKEN_NUMBER_))
        {
            ReportMalformed();
            bGood = false;
            if (token.Is(_TOKEN_OPEN_BRACE_))
                SkipRestOfBlock(1);
            continue;
        }
        if (!token.GetFloat(pOut[i]))
        {
            ReportMalformed();
            bGood = false;
        }
    }
    if (_pLexer->NextToken() == 0)
        return false;
    if (!_pLexer->GetToken().Is(_TOKEN_CLOSE_BRACE_))
    {
        ReportMalformed();
        // Up to the block's own brace, counting this token.
        SkipRestOfBlock(_pLexer->GetToken().Is(_TOKEN_OPEN_BRACE_) ? 2 : 1);
        return false;
    }
    return bGood;
}

bool CPersistentReader::ReadData(CByteBuffer& buffer, std::uint32_t iMaxBytes)
{
    if (!_value.Is(_TOKEN_OPEN_BRACE_))
    {
        ReportMalformed();
        return false;
    }
    // Four base64 characters for every three bytes.
    const std::uint64_t iMaxText = (static_cast<std::uint64_t>(iMaxBytes) + 2) / 3 * 4;
    CString sCollected;
    bool bGood = true;
    bool bTooLong = false;
    while (!AtBlockEnd())
    {
        _pLexer->NextToken();
        _value = _pLexer->GetToken();
        if (_value.Is(_TOKEN_OPEN_BRACE_))
        {
            ReportMalformed();
            bGood = false;
            SkipValue();
            continue;
        }
        CString sPiece;
        if (!ReadString(sPiece, false))
            bGood = false;
        if (bTooLong)
            continue;
        if (static_cast<std::uint64_t>(sCollected.Length()) + static_cast<std::uint64_t>(sPiece.Length()) > iMaxText)
        {
            ReportMalformed();
            bGood = false;
            bTooLong = true;
            sCollected = CString();
            continue;
        }
        sCollected += sPiece;
    }
    _pLexer->NextToken();
    if (!bGood)
        return false;
    CByteBuffer decoded;
    try
    {
        decoded.AppendText(sCollected);
    }
    catch (const std::exception&)
    {
        // The decoder refuses a text that is no base64; outside input must not throw.
        ReportMalformed();
        return false;
    }
    // The text bound above counts whole groups of three bytes.
    if (decoded.GetSize() > iMaxBytes)
    {
        ReportMalformed();
        return false;
    }
    buffer.Append(decoded.GetData(), decoded.GetSize());
    return true;
}

bool CPersistentReader::HasValue() const
{
    // Kind 0 only after a statement that had no "=" or no value: an empty quoted string is
    // a value (kind 15).
    return !_value.Is(_TOKEN_NONE_);
}

void CPersistentReader::ReportUnexpected()
{
    Record("Unexpected", _key.GetText());
    SkipValue();
}

void CPersistentReader::ReportMalformed()
{
    Record("Malformed", _pLexer->GetToken().GetText());
}

void CPersistentReader::Record(const char* pMessage, const CString& sToken)
{
    ++_iObjectErrors;
    _aErrors.push_back(CReadError{CString(pMessage), static_cast<std::uint32_t>(GetLineNumber()), sToken});
}

CString CPersistentReader::GetErrors() const
{
    return CString(ListErrors(_aErrors, false));
}

std::int32_t CPersistentReader::GetLineNumber() const
{
    return _pLexer->GetLineNumber();
}
