/*
 * Turns keyed values and whole objects into script text or a binary token stream, the form being
 * fixed at construction. An object's Write calls back into the statement methods, which follow the
 * block depth and send binary bytes out through Emit or a Reserve and Commit pair. Text may gather
 * in _pText during WriteTopLevel, and binary bytes in _pBuffer after SetBuffered, so what is
 * pending must leave before anything goes straight to the stream. A recording taps the binary
 * path, and Replay sends its bytes through Emit again. The one-piece binary statements must give
 * the same bytes as the token-by-token ones.
 */
#include "foundation/persistentwriter.h"

#include "foundation/binarytokenformat.h"
#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/file.h"
#include "foundation/fixedpoint.h"
#include "foundation/id.h"
#include "foundation/keywordindex.h"
#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistent.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>
#include <cstdio>
#include <ostream>
#include <string>

using namespace BinaryTokenFormat;

namespace
{
    // bBinary wins over bWide: with both set the file is binary.
    int FileMode(bool bWide, bool bBinary)
    {
        if (bBinary)
            return CFile::_MODE_BINARY_;
        return bWide ? CFile::_MODE_UNICODE_ : CFile::_MODE_TEXT_;
    }
}

CPersistentWriter::CPersistentWriter(const CString& sPath, bool bWide, bool bBinary, std::int32_t iDepth)
    : _iDepth(iDepth), _pStream(new CDiscFile(sPath, FileMode(bWide, bBinary), true, CString())), _bBinary(bBinary),
      _bExact(false)
{
}

// The stream is asked for its form here, so pStream must not be null; nothing changes _bBinary
// afterwards.
CPersistentWriter::CPersistentWriter(CFile* pStream)
    : _iDepth(0), _pStream(pStream), _bBinary(pStream->IsBinary()), _bExact(false)
{
}

// Pending binary bytes go out before the stream is deleted. Gathered text needs no step here,
// because WriteTopLevel has flushed or dropped it before it returns or throws.
CPersistentWriter::~CPersistentWriter()
{
    Flush();
    delete _pStream;
}

void CPersistentWriter::Flush()
{
    if (_iPending == 0)
        return;
    const std::size_t iPending = _iPending;
    // Zeroed before the write: if WriteData throws, these bytes are dropped, and the Flush in the
    // destructor does not send them a second time.
    _iPending = 0;
    _pStream->WriteData(_pBuffer.get(), static_cast<std::uint32_t>(iPending));
}

void CPersistentWriter::SetBuffered(bool bBuffered)
{
    // Flushed before the buffer can be released, which would lose the pending bytes. Calling this
    // with the state already set keeps the buffer and just empties it.
    Flush();
    if (!bBuffered)
        _pBuffer.reset();
    else if (_pBuffer == nullptr)
        _pBuffer = std::make_unique<std::uint8_t[]>(_BUFFER_BYTES_);
}

// Takes what Emit could not append: anything when unbuffered, a long piece, or a short piece that
// no longer fits. Emit has recorded the bytes by then, so recording them here would double them.
void CPersistentWriter::EmitOutsideBuffer(const void* pBytes, std::size_t iSize)
{
    if (_pBuffer != nullptr)
    {
        // The older bytes must reach the stream first to keep the order. With 4000 pending, a
        // piece of 100 does not fit in the remaining 96: the 4000 go out and the 100 start the
        // buffer anew. A piece of 300 goes directly after them.
        Flush();
        if (iSize < _DIRECT_BYTES_)
        {
            std::memcpy(_pBuffer.get(), pBytes, iSize);
            _iPending = iSize;
            return;
        }
    }
    _pStream->WriteData(pBytes, static_cast<std::uint32_t>(iSize));
}

void CPersistentRecording::Clear()
{
    // The array and its capacity stay, so the next recording reuses the memory.
    _iSize = 0;
    _aVolatile.clear();
    _bFaulted = false;
}

// The recording is not owned and must outlive the span up to EndRecording. Without bContinue it is
// emptied even for a text writer; with it, an earlier fault mark stays and still makes
// EndRecording answer false.
void CPersistentWriter::BeginRecording(CPersistentRecording& recording, bool bContinue)
{
    if (!bContinue)
        recording.Clear();
    _pRecording = _bBinary ? &recording : nullptr;
}

// Also answers false when nothing was being recorded, as with a text writer, so a caller can test
// the result without asking for the form.
bool CPersistentWriter::EndRecording()
{
    const bool bUsable = _pRecording != nullptr && !_pRecording->_bFaulted;
    _pRecording = nullptr;
    return bUsable;
}

void CPersistentRecording::Grow(std::size_t iMore)
{
    // Doubling keeps repeated small appends cheap, and the third term covers a piece larger than
    // that. With 60 of 64 bytes used and 10 more to come, the new capacity is max(64, 128, 70) =
    // 128.
    const std::size_t iCapacity = std::max<std::size_t>({64, 2 * _iCapacity, _iSize + iMore});
    std::unique_ptr<std::uint8_t[]> pBytes(new std::uint8_t[iCapacity]);
    if (_iSize > 0)
        std::memcpy(pBytes.get(), _pBytes.get(), _iSize);
    _pBytes = std::move(pBytes);
    _iCapacity = iCapacity;
}

// Has no effect inside WriteVolatile, where _pRecording is null: an error in a volatile object
// does not spoil the recording, since a replay runs that object's Write again.
void CPersistentWriter::NoteFault()
{
    if (_pRecording != nullptr)
        _pRecording->_bFaulted = true;
}

void CPersistentWriter::WriteVolatile(const CPersistent& object)
{
    CPersistentRecording* pRecording = _pRecording;
    if (pRecording == nullptr)
    {
        object.Write(*this);
        return;
    }
    // The byte offset tells Replay where the object belongs. The bare pointer is kept, so the
    // object must live as long as the recording may be replayed.
    pRecording->_aVolatile.emplace_back(pRecording->_iSize, &object);
    // With the pointer null, Emit and Commit skip recording, and a volatile object nested in this
    // one is written directly instead of being noted.
    _pRecording = nullptr;
    try
    {
        object.Write(*this);
    }
    catch (...)
    {
        // Put back before the exception travels on, or a caller that catches it would go on
        // writing with the recording silently switched off.
        _pRecording = pRecording;
        throw;
    }
    _pRecording = pRecording;
}

// The bytes pass through Emit, so a replay during another recording is recorded there too, and
// WriteVolatile notes the volatile places anew. With 30 bytes and one volatile object at 10, this
// gives bytes 0 to 9, the object, then bytes 10 to 29.
void CPersistentWriter::Replay(const CPersistentRecording& recording)
{
    const std::uint8_t* pBytes = recording._pBytes.get();
    std::size_t iDone = 0;
    for (const auto& [iAt, pObject] : recording._aVolatile)
    {
        // Equal offsets occur when an object stands at the start or two stand side by side; there
        // are no bytes between them to send.
        if (iAt > iDone)
            Emit(pBytes + iDone, iAt - iDone);
        iDone = iAt;
        WriteVolatile(*pObject);
    }
    if (recording._iSize > iDone)
        Emit(pBytes + iDone, recording._iSize - iDone);
}

CString CPersistentWriter::FixedPointText(CFixedPoint fValue)
{
    // Integer arithmetic: a float keeps only 24 bits, which loses thousandths from 8192 up.
    const std::int64_t iRaw = fValue.GetRaw();
    // The sign is split off because integer division drops it for small amounts: raw -500 has the
    // whole part 0 and must still give "-0.500000". The padding in "%03lld" turns raw 5 into
    // "0.005000" and not "0.5000".
    const std::int64_t iMagnitude = iRaw < 0 ? -iRaw : iRaw;
    char aBuffer[32];
    const int iLength = std::snprintf(aBuffer, sizeof(aBuffer), "%s%lld.%03lld000", iRaw < 0 ? "-" : "",
                                      static_cast<long long>(iMagnitude / 1000), static_cast<long long>(iMagnitude % 1000));
    return CString(aBuffer, static_cast<std::size_t>(iLength));
}

// The binary statements below go out in one piece where every code they hold is a plain one:
// the bytes the token-by-token path gives (key, "=", the value's code and payload), without
// a call and a buffer check per token.

void CPersistentWriter::EmitStatement(std::uint32_t iKey, std::uint16_t iCode, std::uint32_t iBits)
{
    // The key is narrowed to 16 bits, so callers check IsPlainCode first. Ten bytes: key, "=" and
    // value code at two each, then four of payload.
    std::uint8_t aBytes[10];
    EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
    EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
    EncodeU16(aBytes + 4, iCode);
    EncodeU32(aBytes + 6, iBits);
    Emit(aBytes, sizeof(aBytes));
}

void CPersistentWriter::WriteKeyOther(std::uint32_t iKey)
{
    Indent();
    WriteTokenKind(iKey);
    WriteTokenKind(_TOKEN_EQUALS_);
}

// Reached for text, and for a binary key that is not a plain code. The value still has its usual
// binary payload; just the key takes the slower way through WriteKey.
void CPersistentWriter::WriteIntOther(std::uint32_t iKey, std::int32_t iValue)
{
    WriteKey(iKey);
    if (_bBinary)
        WriteInt32Payload(_CODE_INT_, static_cast<std::uint32_t>(iValue));
    else
        WriteToken(CToken(iValue));
    WriteNewLine();
}

void CPersistentWriter::WriteUnsigned(std::uint32_t iKey, std::uint32_t iValue)
{
    // In the binary form a key that fails this test would be cut to 16 bits by EmitStatement and
    // name another keyword.
    if (_bBinary && IsPlainCode(iKey))
    {
        EmitStatement(iKey, _CODE_UNSIGNED_, iValue);
        return;
    }
    WriteKey(iKey);
    if (_bBinary)
        WriteInt32Payload(_CODE_UNSIGNED_, iValue);
    else
        WriteToken(CToken(iValue));
    WriteNewLine();
}

void CPersistentWriter::WriteFloat(std::uint32_t iKey, float fValue)
{
    WriteKey(iKey);
    // Through the token's text in both forms: the binary float is the one that "%f" gives
    // back, so 0.0000001 travels as 0.
    WriteFloatValue(fValue);
    WriteNewLine();
}

void CPersistentWriter::WriteFloatValue(float fValue)
{
    float fBack = 0.0f;
    // fBack is sent in place of fValue, so that a reader of the binary form gets the number that a
    // reader of the text would. If the conversion answers false, the value goes through a token
    // instead.
    if (_bBinary && CToken::FloatThroughFixedText(fValue, fBack))
        WriteInt32Payload(_CODE_FLOAT_, std::bit_cast<std::uint32_t>(fBack));
    else
        WriteToken(CToken(fValue));
}

void CPersistentWriter::WriteIntValue(std::int32_t iValue)
{
    if (_bBinary)
    {
        WriteInt32Payload(_CODE_INT_, static_cast<std::uint32_t>(iValue));
        return;
    }
    char aBuffer[16];
    // One byte is held back for the blank that follows. The longest value, -2147483648, has 11
    // characters, so the conversion fits; to_chars adds no terminator, and the length comes from
    // the pointer it returns.
    const std::to_chars_result result = std::to_chars(aBuffer, aBuffer + sizeof(aBuffer) - 1, iValue);
    *result.ptr = ' ';
    WriteText(aBuffer, static_cast<std::size_t>(result.ptr + 1 - aBuffer));
}

void CPersistentWriter::WriteIntValues(const std::int32_t* piValues, std::size_t iCount)
{
    if (!_bBinary)
    {
        for (std::size_t i = 0; i < iCount; ++i)
            WriteIntValue(piValues[i]);
        return;
    }
    // The payload function gets the index over the whole list, not within a piece.
    WriteIntCodes(iCount, [piValues](std::size_t i) { return static_cast<std::uint32_t>(piValues[i]); });
}

void CPersistentWriter::WriteFixedPointValues(const CFixedPoint* pfValues, std::size_t iCount)
{
    if (!_bBinary)
    {
        for (std::size_t i = 0; i < iCount; ++i)
            WriteFixedPointValue(pfValues[i]);
        return;
    }
    // Each raw amount as an integer.
    WriteIntCodes(iCount, [pfValues](std::size_t i) { return static_cast<std::uint32_t>(pfValues[i].GetRaw()); });
}

// Writes straight into the gathering buffer when there is one, else through a local array. Seventy
// values go out as pieces of 32, 32 and 6.
template <typename TPayload>
void CPersistentWriter::WriteIntCodes(std::size_t iCount, TPayload payload)
{
    // Each value's code and payload, gathered in pieces.
    constexpr std::size_t VALUES_PER_PIECE = 32;
    // A full piece is 192 bytes, below _DIRECT_BYTES_, so Reserve answers null here just when the
    // writer is unbuffered. Raising the piece to 43 values (258 bytes) would lose the direct path
    // for full pieces.
    std::uint8_t aBytes[VALUES_PER_PIECE * 6];
    for (std::size_t iDone = 0; iDone < iCount;)
    {
        const std::size_t iPiece = std::min(VALUES_PER_PIECE, iCount - iDone);
        std::uint8_t* pOut = Reserve(6 * iPiece);
        if (pOut == nullptr)
            pOut = aBytes;
        for (std::size_t i = 0; i < iPiece; ++i)
        {
            EncodeU16(pOut + 6 * i, _CODE_INT_);
            EncodeU32(pOut + 6 * i + 2, payload(iDone + i));
        }
        // Bytes already in the buffer need Commit, which records and counts them; Emit would copy
        // them once more. Nothing else may be written between Reserve and Commit, because it would
        // land on the same place.
        if (pOut == aBytes)
            Emit(aBytes, 6 * iPiece);
        else
            Commit(6 * iPiece);
        iDone += iPiece;
    }
}

void CPersistentWriter::EncodeIntValues(const std::int32_t* piValues, std::size_t iCount, std::vector<std::uint8_t>& aBytes)
{
    // New bytes go after those already there. A position is kept and not a pointer, since resize
    // may move the array.
    std::size_t iAt = aBytes.size();
    aBytes.resize(iAt + 6 * iCount);
    for (std::size_t i = 0; i < iCount; ++i, iAt += 6)
    {
        EncodeU16(aBytes.data() + iAt, _CODE_INT_);
        EncodeU32(aBytes.data() + iAt + 2, static_cast<std::uint32_t>(piValues[i]));
    }
}

void CPersistentWriter::EncodeWordValue(const char* pText, std::size_t iLength, std::vector<std::uint8_t>& aBytes)
{
    const std::size_t iAt = aBytes.size();
    aBytes.resize(iAt + 4 + iLength);
    EncodeU16(aBytes.data() + iAt, _CODE_STRING_);
    // The length field has two bytes and nothing is cut here: a word of 65536 characters would
    // announce length 0, and a reader would take its characters for tokens.
    EncodeU16(aBytes.data() + iAt + 2, static_cast<std::uint16_t>(iLength));
    if (iLength > 0)
        std::memcpy(aBytes.data() + iAt + 4, pText, iLength);
}

// The form is not checked, so the caller must know that the writer is binary. Going through Emit
// puts the bytes into a running recording as well.
void CPersistentWriter::WriteEncodedValues(const std::vector<std::uint8_t>& aBytes)
{
    if (!aBytes.empty())
        Emit(aBytes.data(), aBytes.size());
}

// The two forms carry different numbers for one amount: raw 1500 is the integer 1500 in binary and
// "1.500000" in text.
void CPersistentWriter::WriteFixedPoint(std::uint32_t iKey, CFixedPoint fValue)
{
    if (_bBinary && IsPlainCode(iKey))
    {
        // The raw thousandths as an integer statement.
        WriteInt(iKey, fValue.GetRaw());
        return;
    }
    WriteKey(iKey);
    if (_bBinary)
        WriteInt32Payload(_CODE_INT_, static_cast<std::uint32_t>(fValue.GetRaw()));
    else
        WriteToken(CToken(_TOKEN_FLOAT_, FixedPointText(fValue)));
    WriteNewLine();
}

// The blank is part of the token's text, as it is what separates this amount from the next in a
// list.
void CPersistentWriter::WriteFixedPointValue(CFixedPoint fValue)
{
    if (!_bBinary)
        WriteToken(CToken(_TOKEN_FLOAT_, FixedPointText(fValue) + " "));
    else
        WriteInt32Payload(_CODE_INT_, static_cast<std::uint32_t>(fValue.GetRaw()));
}

void CPersistentWriter::WriteBool(std::uint32_t iKey, bool bValue)
{
    if (_bBinary && IsPlainCode(iKey))
    {
        // Seven bytes, not the ten of EmitStatement: a bool's payload is a single byte.
        std::uint8_t aBytes[7];
        EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
        EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        EncodeU16(aBytes + 4, _CODE_BOOL_);
        aBytes[6] = bValue ? _BOOL_YES_ : _BOOL_NO_;
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    WriteKey(iKey);
    WriteToken(CToken(bValue));
    WriteNewLine();
}

void CPersistentWriter::WriteString(std::uint32_t iKey, const CString& sValue)
{
    if (_bBinary)
    {
        EmitStringStatement(iKey, sValue.CStr(), sValue.Length());
        return;
    }
    WriteKey(iKey);
    // The text form has no escape: a quote inside would end the string early and the
    // rest of the line would be read as statements.
    CString sQuoted = CString("\"") + sValue + "\"";
    // Runs over the inside and leaves the outer quotes alone. For an empty value the length is 2
    // and the loop does not start. The value a"b is written as "a'b".
    for (std::size_t i = 1; i + 1 < sQuoted.Length(); ++i)
    {
        if (sQuoted.GetAt(i) == '"')
            sQuoted.At(i) = '\'';
    }
    WriteToken(CToken(_TOKEN_STRING_, sQuoted));
    WriteNewLine();
}

void CPersistentWriter::WriteString(std::uint32_t iKey, const char* pText, std::size_t iLength)
{
    if (_bBinary)
        EmitStringStatement(iKey, pText, iLength);
    else
        WriteString(iKey, CString(pText, iLength));
}

// The text form puts the characters out unchecked and unquoted, so the caller must pass something
// that reads back as one token; WriteString is the one that replaces quotes.
void CPersistentWriter::WriteWordStatement(std::uint32_t iKey, const char* pText, std::size_t iLength)
{
    if (_bBinary)
    {
        EmitStringStatement(iKey, pText, iLength);
        return;
    }
    WriteKey(iKey);
    WriteText(pText, iLength);
    WriteNewLine();
}

void CPersistentWriter::WriteWordText(const char* pText, std::size_t iLength)
{
    // Ungathered, the word and its blank are joined to make one stream call; gathered, two copies
    // into memory are cheaper than building a string.
    if (!_bGatherText)
    {
        _pStream->WriteString(CString(pText, iLength) + " ");
        return;
    }
    WriteText(pText, iLength);
    WriteText(" ", 1);
}

// For the binary form. A string of up to 16 bytes is built in the buffer, a longer one or an
// unbuffered writer sends an 8-byte head and then the characters. An unusual key or an overlong
// string falls through to the token path, which logs and cuts.
void CPersistentWriter::EmitStringStatement(std::uint32_t iKey, const char* pText, std::size_t iLength)
{
    if (IsPlainCode(iKey) && iLength <= _MAX_STRING_LENGTH_)
    {
        // Most are a tag or a date: straight into what is gathered.
        std::uint8_t* pOut = iLength <= _SHORT_BYTES_ ? Reserve(8 + iLength) : nullptr;
        if (pOut != nullptr)
        {
            EncodeU16(pOut, static_cast<std::uint16_t>(iKey));
            EncodeU16(pOut + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
            EncodeU16(pOut + 4, _CODE_STRING_);
            EncodeU16(pOut + 6, static_cast<std::uint16_t>(iLength));
            CopyShort(pOut + 8, pText, iLength);
            Commit(8 + iLength);
            return;
        }
        std::uint8_t aBytes[8];
        EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
        EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        EncodeU16(aBytes + 4, _CODE_STRING_);
        EncodeU16(aBytes + 6, static_cast<std::uint16_t>(iLength));
        Emit(aBytes, sizeof(aBytes));
        // An empty string ends with its head, whose length field is 0, and pText is not touched.
        if (iLength > 0)
            Emit(pText, iLength);
        return;
    }
    WriteKey(iKey);
    WriteStringPayload(pText, iLength);
}

void CPersistentWriter::WriteKeyword(std::uint32_t iKey, std::uint32_t iValue)
{
    // Both codes are narrowed to 16 bits below, so both must be plain. Otherwise WriteKey and
    // WriteTokenKind decide for each code by itself.
    if (_bBinary && IsPlainCode(iKey) && IsPlainCode(iValue))
    {
        std::uint8_t aBytes[6];
        EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
        EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        EncodeU16(aBytes + 4, static_cast<std::uint16_t>(iValue));
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    WriteKey(iKey);
    WriteTokenKind(iValue);
    WriteNewLine();
}

namespace
{
    // The id's block in the binary form, its braces included: the bytes BeginBlock, the id and
    // type statements and EndBlock give, ID_BLOCK_BYTES of them.
    constexpr std::size_t ID_BLOCK_BYTES = 24;
    // The offsets add up as 2 for the brace, 10 for the id statement, 10 for the type statement
    // and 2 for the closing brace. A change to either statement must change ID_BLOCK_BYTES and the
    // offsets after it.
    void EncodeIdBlock(std::uint8_t* pBytes, const CId& id)
    {
        EncodeU16(pBytes, static_cast<std::uint16_t>(_TOKEN_OPEN_BRACE_));
        EncodeU16(pBytes + 2, static_cast<std::uint16_t>(_KEYWORD_ID_));
        EncodeU16(pBytes + 4, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        EncodeU16(pBytes + 6, _CODE_UNSIGNED_);
        EncodeU32(pBytes + 8, id.GetNumber());
        EncodeU16(pBytes + 12, static_cast<std::uint16_t>(_KEYWORD_IDTYPE_));
        EncodeU16(pBytes + 14, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        EncodeU16(pBytes + 16, _CODE_INT_);
        EncodeU32(pBytes + 18, static_cast<std::uint32_t>(static_cast<std::int32_t>(id.GetType())));
        EncodeU16(pBytes + 22, static_cast<std::uint16_t>(_TOKEN_CLOSE_BRACE_));
    }
}

void CPersistentWriter::WriteId(const CId& id)
{
    // At the top level of a file the block has no opening brace.
    if (_bBinary && _iDepth != -1 && IsPlainCode(_KEYWORD_ID_) && IsPlainCode(_KEYWORD_IDTYPE_))
    {
        // _iDepth is left alone: BeginBlock and EndBlock would raise and lower it by one, which
        // comes to the same.
        std::uint8_t aBytes[ID_BLOCK_BYTES];
        EncodeIdBlock(aBytes, id);
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    BeginBlock();
    WriteUnsigned(_KEYWORD_ID_, id.GetNumber());
    WriteInt(_KEYWORD_IDTYPE_, id.GetType());
    EndBlock();
}

void CPersistentWriter::WriteId(std::uint32_t iKey, const CId& id)
{
    // At depth -1 the inner WriteId has to run, since its BeginBlock leaves out the brace and
    // moves the depth on.
    if (_bBinary && _iDepth != -1 && IsPlainCode(iKey) && IsPlainCode(_KEYWORD_ID_) && IsPlainCode(_KEYWORD_IDTYPE_))
    {
        // The key's bytes and the block's as the two writes below give them, in one piece.
        std::uint8_t aBytes[4 + ID_BLOCK_BYTES];
        EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
        EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        EncodeIdBlock(aBytes + 4, id);
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    WriteKey(iKey);
    WriteId(id);
}

void CPersistentWriter::WriteObject(const CPersistent& object)
{
    object.Write(*this);
}

// Just the key and "=" come from here. The object's Write must supply exactly one value, usually a
// block, or the statement does not read back.
void CPersistentWriter::WriteObject(std::uint32_t iKey, const CPersistent& object)
{
    WriteKey(iKey);
    object.Write(*this);
}

// The name is written without a keyword lookup. No line end follows here: for a block it comes
// from EndBlock.
void CPersistentWriter::WriteNamedObject(const CString& sName, const CPersistent& object)
{
    Indent();
    if (_bBinary)
        WriteStringPayload(sName);
    else
        WriteToken(CToken(sName));
    WriteTokenKind(_TOKEN_EQUALS_);
    object.Write(*this);
}

void CPersistentWriter::WriteNamedObject(const char* pName, std::size_t iLength, const CPersistent& object)
{
    Indent();
    if (_bBinary)
        WriteStringPayload(pName, iLength);
    else
        WriteToken(CToken(CString(pName, iLength)));
    WriteTokenKind(_TOKEN_EQUALS_);
    object.Write(*this);
}

void CPersistentWriter::WriteTextKeyword(const CString& sName, std::uint32_t iKind)
{
    Indent();
    if (_bBinary)
        WriteStringPayload(sName.CStr(), sName.Length());
    else
        WriteToken(CToken(sName));
    WriteTokenKind(_TOKEN_EQUALS_);
    WriteTokenKind(iKind);
    WriteNewLine();
}

void CPersistentWriter::WriteTopLevel(const CPersistent& object)
{
    // The object's first BeginBlock sees -1, writes no brace and sets the depth to 1; its matching
    // EndBlock brings it to 0 and writes the last brace.
    _iDepth = -1;
    // Gathered here only, so that a stream that cannot write throws to the caller of this
    // write, as the statement that failed would; what an exception leaves is not written.
    _bGatherText = !_bBinary && _pStream->GetMode() == CFile::_MODE_TEXT_;
    if (_bGatherText && _pText == nullptr)
        _pText = std::make_unique<char[]>(_TEXT_BYTES_);
    try
    {
        object.Write(*this);
        // Inside the try, so that a failure of this last write is handled like one in the object's
        // Write. It must come before gathering is switched off, or later text would overtake what
        // is still held.
        FlushText();
    }
    catch (...)
    {
        _bGatherText = false;
        // Drops what is held, so that a later WriteTopLevel does not begin with the remains of
        // this one. The array itself is kept for reuse.
        _iTextFill = 0;
        throw;
    }
    _bGatherText = false;
}

void CPersistentWriter::WriteData(std::uint32_t iKey, const CByteBuffer& buffer)
{
    WriteKey(iKey);
    const CString sText = buffer.ToText();
    BeginBlock();
    // A text of 600 characters becomes pieces of 254, 254 and 92; an empty one leaves an empty
    // block.
    for (std::size_t i = 0; i < sText.Length(); i += _DATA_PIECE_LENGTH_)
    {
        const CString sPiece = sText.SubString(i, i + _DATA_PIECE_LENGTH_);
        if (_bBinary)
            WriteToken(CToken(sPiece));
        else
        {
            // Quoted, one piece a line: base64 holds '=' and may begin with a digit, so
            // bare pieces would not read back.
            Indent();
            WriteToken(CToken(_TOKEN_STRING_, CString("\"") + sPiece + "\""));
            WriteNewLine();
        }
    }
    EndBlock();
}

void CPersistentWriter::WriteTokenKindText(std::uint32_t iKind)
{
    if (!_bGatherText)
    {
        _pStream->WriteString(KeywordToText(iKind));
        return;
    }
    // The gathered path takes a view of the characters and so makes no string for each keyword.
    const std::string_view text = KeywordToChars(iKind);
    WriteText(text.data(), text.size());
}

void CPersistentWriter::WriteText(const char* pText, std::size_t iLength)
{
    if (!_bGatherText)
    {
        _pStream->WriteString(CString(pText, iLength));
        return;
    }
    // The fill never exceeds _TEXT_BYTES_, so the subtraction cannot wrap. With 32760 held, a text
    // of 20 does not fit in the last 8: the array is flushed and the text starts at its beginning.
    if (iLength > _TEXT_BYTES_ - _iTextFill)
    {
        FlushText();
        // Larger than the whole array, so it goes out directly, in order because the array was
        // just emptied.
        if (iLength > _TEXT_BYTES_)
        {
            _pStream->WriteData(pText, static_cast<std::uint32_t>(iLength));
            return;
        }
    }
    // Most gathered texts are a keyword, a number or a blank of a few bytes: copied without
    // the library's call and its choice of method.
    if (iLength <= _SHORT_BYTES_)
        CopyShort(reinterpret_cast<std::uint8_t*>(_pText.get() + _iTextFill), pText, iLength);
    else
        std::memcpy(_pText.get() + _iTextFill, pText, iLength);
    _iTextFill += iLength;
}

void CPersistentWriter::WriteText(const CString& sText)
{
    if (!_bGatherText)
    {
        // The string is passed on as it is; the overload above would build a second one from its
        // characters.
        _pStream->WriteString(sText);
        return;
    }
    WriteText(sText.CStr(), sText.Length());
}

void CPersistentWriter::FlushText()
{
    if (_iTextFill == 0)
        return;
    const std::size_t iFill = _iTextFill;
    // Reset ahead of the write, as in Flush: after a throw the same text is not sent twice.
    _iTextFill = 0;
    _pStream->WriteData(_pText.get(), static_cast<std::uint32_t>(iFill));
}

// In text the token's own characters go out unchanged. In binary the kind picks the code, and the
// payload is worked out from the token, so a kind with a payload needs its own case here.
void CPersistentWriter::WriteToken(const CToken& token)
{
    if (!_bBinary)
    {
        WriteText(token.GetText());
        return;
    }
    switch (token.GetKind())
    {
    case _TOKEN_NEWLINE_:
    case _TOKEN_INDENT_:
    case _TOKEN_SPACE_:
        return;
    case _TOKEN_NUMBER_:
    {
        // Starts at 0 so that a defined value is written even if GetInt sets none; its answer is
        // not looked at.
        std::int32_t iValue = 0;
        token.GetInt(iValue);
        WriteInt32Payload(_CODE_INT_, static_cast<std::uint32_t>(iValue));
        return;
    }
    case _TOKEN_UNSIGNED_:
    {
        std::uint32_t iValue = 0;
        token.GetUnsigned(iValue);
        WriteInt32Payload(_CODE_UNSIGNED_, iValue);
        return;
    }
    case _TOKEN_FLOAT_:
        WriteInt32Payload(_CODE_FLOAT_, std::bit_cast<std::uint32_t>(static_cast<float>(token.ToDouble())));
        return;
    case _TOKEN_BOOL_:
    {
        // A code without its payload byte would shift every later token; a text that is
        // neither yes nor no is written as no.
        bool bValue = false;
        token.GetBool(bValue);
        // The code is spelled out as its low byte and a zero high byte, which holds while
        // _CODE_BOOL_ fits in one byte; a larger constant would not compile in these braces.
        const std::uint8_t aBytes[3] = {_CODE_BOOL_, 0, bValue ? _BOOL_YES_ : _BOOL_NO_};
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    case _TOKEN_STRING_:
        WriteStringPayload(token.GetText());
        return;
    default:
        WriteCode(token.GetKind());
        return;
    }
}

void CPersistentWriter::Indent()
{
    if (_bBinary)
        return;
    // Starts at 1 because a file's top-level members stand at depth 1 without indentation. Depths
    // -1, 0 and 1 give none, depth 3 gives two.
    for (std::int32_t i = 1; i < _iDepth; ++i)
        WriteTokenKind(_TOKEN_INDENT_);
}

void CPersistentWriter::BeginBlockOther()
{
    if (_iDepth == -1)
    {
        // Goes to 1 and not 0, so that the matching EndBlock ends at 0, where the closing brace is
        // still written.
        _iDepth = 1;
        return;
    }
    WriteTokenKind(_TOKEN_OPEN_BRACE_);
    WriteNewLine();
    ++_iDepth;
}

void CPersistentWriter::EndBlockOther()
{
    // Lowered before Indent to align the brace with its key: a key at depth 2 has one indent, its
    // members stand at 3, and the brace is indented for 2 again.
    --_iDepth;
    Indent();
    // Closing at depth 0, with no block open, ends at -1 and writes no brace; the next BeginBlock
    // then acts as at a file's top level.
    if (_iDepth != -1)
    {
        WriteTokenKind(_TOKEN_CLOSE_BRACE_);
        WriteNewLine();
    }
}

void CPersistentWriter::WriteNewLine()
{
    if (!_bBinary)
        WriteTokenKind(_TOKEN_NEWLINE_);
}

// Writing the low 16 bits instead would turn 65537 into code 1, another token altogether.
void CPersistentWriter::WriteCodeAsText(std::uint32_t iCode)
{
    // No 16-bit code can carry it; the text at least keeps the stream in step.
    CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
        << "Error: keyword id " << iCode << " does not fit the binary token stream; written as its text." << std::endl;
    NoteFault();
    WriteStringPayload(KeywordToText(iCode));
}

void CPersistentWriter::WriteInt32Payload(std::uint16_t iCode, std::uint32_t iBits)
{
    std::uint8_t aBytes[6];
    EncodeU16(aBytes, iCode);
    EncodeU32(aBytes + 2, iBits);
    Emit(aBytes, sizeof(aBytes));
}

void CPersistentWriter::WriteStringPayload(const CString& sText)
{
    WriteStringPayload(sText.CStr(), sText.Length());
}

// Also takes short strings when the writer is unbuffered, as Reserve gives them no room. The head
// holds the length after any cut, so it agrees with the bytes that follow.
void CPersistentWriter::WriteLongStringPayload(const char* pText, std::size_t iLength)
{
    if (iLength > _MAX_STRING_LENGTH_)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Error: a string of " << iLength << " bytes is cut to " << _MAX_STRING_LENGTH_
            << " in the binary token stream." << std::endl;
        // The cut is logged now but would not be on a replay, so the recording is marked unusable.
        NoteFault();
        iLength = _MAX_STRING_LENGTH_;
    }
    std::uint8_t aBytes[4];
    EncodeU16(aBytes, _CODE_STRING_);
    EncodeU16(aBytes + 2, static_cast<std::uint16_t>(iLength));
    Emit(aBytes, sizeof(aBytes));
    if (iLength > 0)
        Emit(pText, iLength);
}
