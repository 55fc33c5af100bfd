// CPersistentWriter: writes statements (key, "=", value; a value is one token or a block in
// braces) in the script text form of settings, data files and save games, or in the binary
// token stream of the network and the lobby (byte rules: binarytokenformat.h). Exactly what
// CTextLexer and CBinaryLexer read back.
//
// Text layout: one statement per line, no blank around "=", four blanks of indentation per
// block level below the top, the closing brace alone on its line aligned with its key. A file
// written with WriteTopLevel has no opening brace and ends with a line holding only "}".
//
// Promises beyond the plain layout, because the output is read back as outside input:
// - a fixed-point value is written exactly in both forms: in text as its decimal value with
//   six decimals ("1234.567000", the shape of "%f"), in binary as its raw thousandths;
// - WriteString never puts a bare '"' inside the quotes of the text form (each becomes '\'');
// - a data block's pieces are quoted strings in the text form, so the text form reads back;
// - a binary string payload longer than 65535 bytes is cut there, and a keyword id above
//   65535 travels as a string token of its text; both are logged.
// A stream that cannot write throws CFileException from the file class; the writer does
// not catch it. The writer owns its stream and deletes it when it is destroyed.
#pragma once

#include "foundation/binarytokenformat.h"
#include "foundation/token.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

class CByteBuffer;
class CFile;
class CFixedPoint;
class CId;
class CPersistent;

// The binary bytes that one write of an object gave, to be given again (Replay) without the
// object's walk while nothing they come from has changed; whoever keeps a recording answers
// for knowing that. The objects written with WriteVolatile during the recording are not in the
// bytes: their places are noted, and a replay writes them afresh.
class CPersistentRecording
{
public:
    void Clear();
    std::size_t GetSize() const { return _iSize; }
    const std::uint8_t* GetBytes() const { return _pBytes.get(); }

private:
    friend class CPersistentWriter;

    // Room for iMore bytes after the ones held, the ones held kept.
    void Grow(std::size_t iMore);

    // The bytes: a plain array, so that a writer appends a few of them without a call.
    std::unique_ptr<std::uint8_t[]> _pBytes;
    std::size_t _iSize = 0;
    std::size_t _iCapacity = 0;
    std::vector<std::pair<std::size_t, const CPersistent*>> _aVolatile;  // at which byte, what
    bool _bFaulted = false;     // a write logged an error, which a replay would not log again
};

class CPersistentWriter
{
public:
    // Creates the file: binary, else text (line feeds stored as CR LF), or the 16-bit text
    // mode when bWide is set. The settings file is written at depth 0.
    CPersistentWriter(const CString& sPath, bool bWide, bool bBinary, std::int32_t iDepth);
    // Over an open stream, at depth 0, binary when the stream is binary; takes ownership.
    explicit CPersistentWriter(CFile* pStream);
    virtual ~CPersistentWriter();
    CPersistentWriter(const CPersistentWriter&) = delete;
    CPersistentWriter& operator=(const CPersistentWriter&) = delete;

    // Indentation, the key's keyword text, "=".
    void WriteKey(std::uint32_t iKey);
    void WriteInt(std::uint32_t iKey, std::int32_t iValue);
    void WriteUnsigned(std::uint32_t iKey, std::uint32_t iValue);
    // "%f": six decimals.
    void WriteFloat(std::uint32_t iKey, float fValue);
    void WriteFixedPoint(std::uint32_t iKey, CFixedPoint fValue);
    // One bare value of a list of amounts: in text its exact decimal (FixedPointText) and a
    // blank, in binary its raw thousandths, as WriteFixedPoint writes them: a machine that
    // reads the binary form holds every amount as the writer held it.
    void WriteFixedPointValue(CFixedPoint fValue);
    // The amounts one after the other as WriteFixedPointValue writes each.
    void WriteFixedPointValues(const CFixedPoint* pfValues, std::size_t iCount);
    // One bare value of a list of integers: in text "%d" and a blank, in binary the integer.
    void WriteIntValue(std::int32_t iValue);
    // The integers one after the other as WriteIntValue writes each.
    void WriteIntValues(const std::int32_t* piValues, std::size_t iCount);
    // One bare float value as WriteFloat writes it (a token's "%f" text in both forms).
    void WriteFloatValue(float fValue);
    // The bytes WriteIntValues gives in the binary form for the integers, added to aBytes:
    // for a list that only grows, whose bytes may be kept and given out with
    // WriteEncodedValues.
    static void EncodeIntValues(const std::int32_t* piValues, std::size_t iCount, std::vector<std::uint8_t>& aBytes);
    // The same for one word as WriteWordValue writes it (at most 65535 characters).
    static void EncodeWordValue(const char* pText, std::size_t iLength, std::vector<std::uint8_t>& aBytes);
    // Bytes of the Encode functions, in the binary form only.
    void WriteEncodedValues(const std::vector<std::uint8_t>& aBytes);
    // yes or no, without quotes.
    void WriteBool(std::uint32_t iKey, bool bValue);
    // The text in double quotes.
    void WriteString(std::uint32_t iKey, const CString& sValue);
    // The same for iLength characters, without making a string of them.
    void WriteString(std::uint32_t iKey, const char* pText, std::size_t iLength);
    // The key and the characters as one bare token, without quotes in the text form (a
    // string token in the binary form), as WriteToken writes a string token.
    void WriteWordStatement(std::uint32_t iKey, const char* pText, std::size_t iLength);
    // One bare word of a braced list: in text the characters and a blank, in binary a
    // string token.
    void WriteWordValue(const char* pText, std::size_t iLength);
    // The value keyword's text without quotes; its code in the binary form.
    void WriteKeyword(std::uint32_t iKey, std::uint32_t iValue);
    // A block of the statements id (the number, "%u") and idtype (the type, "%d").
    void WriteId(const CId& id);
    void WriteId(std::uint32_t iKey, const CId& id);
    // The object's Write.
    void WriteObject(const CPersistent& object);
    void WriteObject(std::uint32_t iKey, const CPersistent& object);
    // A name that is not a keyword as the key (a kind-15 token in the binary form).
    void WriteNamedObject(const CString& sName, const CPersistent& object);
    // The same for iLength characters of a name, without making a string of them.
    void WriteNamedObject(const char* pName, std::size_t iLength, const CPersistent& object);
    void WriteTextKeyword(const CString& sName, std::uint32_t iKind);
    // The object as a file's top level: its members without braces, then a last "}" line.
    void WriteTopLevel(const CPersistent& object);
    // The bytes as base64 in a block of string pieces of 254 characters.
    void WriteData(std::uint32_t iKey, const CByteBuffer& buffer);
    // The text of a kind or keyword; its code in the binary form (where the layout kinds
    // 16 to 18 add nothing).
    void WriteTokenKind(std::uint32_t iKind);
    void WriteToken(const CToken& token);
    void Indent();
    void BeginBlock();
    void EndBlock();

    // Records every binary byte from here on besides writing it (a text writer records
    // nothing), after what the recording holds when bContinue is set; recordings do not nest.
    // EndRecording answers false when the recording must not be replayed: a write in it
    // logged an error.
    void BeginRecording(CPersistentRecording& recording, bool bContinue);
    bool EndRecording();
    bool IsRecording() const { return _pRecording != nullptr; }
    // The object's Write, outside any recording: for an object whose written form may change
    // without its recorder knowing.
    void WriteVolatile(const CPersistent& object);
    // The recorded bytes again, the volatile objects written afresh where they stood: the
    // same bytes as the recorded write while what it wrote is unchanged.
    void Replay(const CPersistentRecording& recording);

    bool IsBinary() const;
    std::int32_t GetDepth() const;
    // A binary writer whose stream is hashed, not read: floats stay the ones their "%f" text
    // reads back as, so a state and the same state loaded from its save hash alike. No
    // reader takes it.
    void SetExact(bool bExact);
    // Binary bytes gathered and handed to the stream in chunks, for a stream that is only
    // hashed, where each small write costs a call: the stream holds every byte only after
    // Flush (or the writer's end).
    void SetBuffered(bool bBuffered);
    void Flush();
    // Nothing kept is given again: every object is written by its own walk, the reference
    // that kept bytes are compared with.
    void SetAfresh(bool bAfresh) { _bAfresh = bAfresh; }
    bool IsAfresh() const { return _bAfresh; }

    // The longest piece of a data block.
    static constexpr std::size_t _DATA_PIECE_LENGTH_ = 254;
    // A fixed-point value's text: the exact decimal value with six decimals.
    static CString FixedPointText(CFixedPoint fValue);

private:
    void WriteNewLine();
    void WriteTokenKindText(std::uint32_t iKind);
    // Every character of the text form goes out here: gathered while WriteTopLevel writes to
    // a stream of the 8-bit text mode, where a piece of many statements is the same bytes
    // as the statements one by one; else to the stream at once.
    void WriteText(const char* pText, std::size_t iLength);
    void WriteText(const CString& sText);
    // What is gathered to the stream; a stream that cannot write throws from here.
    void FlushText();
    void WriteCode(std::uint32_t iCode);
    // A keyword id above the codes, as its text.
    void WriteCodeAsText(std::uint32_t iCode);
    // A code that goes out as it is: no layout kind, no keyword id above the codes.
    static bool IsPlainCode(std::uint32_t iKind);
    // The forms the binary statements of plain codes do not take, apart so that those stay
    // short: text, a code written as its text, the file's top level.
    void WriteKeyOther(std::uint32_t iKey);
    void WriteIntOther(std::uint32_t iKey, std::int32_t iValue);
    void BeginBlockOther();
    void EndBlockOther();
    // Key, "=", and a value of a code with a 32-bit payload, in one piece.
    void EmitStatement(std::uint32_t iKey, std::uint16_t iCode, std::uint32_t iBits);
    void WriteInt32Payload(std::uint16_t iCode, std::uint32_t iBits);
    void WriteStringPayload(const CString& sText);
    // A short one (a tag, a date) goes straight into what is gathered.
    void WriteStringPayload(const char* pText, std::size_t iLength);
    void WriteLongStringPayload(const char* pText, std::size_t iLength);
    void WriteWordText(const char* pText, std::size_t iLength);
    // At most _SHORT_BYTES_ bytes, with loads and stores of whole words that stay inside both.
    static void CopyShort(std::uint8_t* pOut, const char* pText, std::size_t iLength);
    // Key, "=", and a string token, in one piece where the key is a plain code.
    void EmitStringStatement(std::uint32_t iKey, const char* pText, std::size_t iLength);
    // Every binary byte goes out here; most writes are a few bytes of a size known where
    // they are made, which the inline copy turns into a move. A long piece (a replay) goes
    // to the stream as it is, after what is gathered: copying it first would cost more than
    // the call it saves.
    void Emit(const void* pBytes, std::size_t iSize);
    // iCount integer statements in the binary form, the payload of the i-th from payload(i).
    template <typename TPayload>
    void WriteIntCodes(std::size_t iCount, TPayload payload);
    void EmitOutsideBuffer(const void* pBytes, std::size_t iSize);
    // Room for iSize bytes at the end of what is gathered, to be filled and then given out
    // with Commit; null when the writer gathers nothing or the piece is a long one.
    std::uint8_t* Reserve(std::size_t iSize);
    void Commit(std::size_t iSize);
    // Inline with the copy of a size known where it is made; the rare growth a call.
    void Record(const void* pBytes, std::size_t iSize);
    // A write logged an error: the recording is not to be replayed.
    void NoteFault();

    static constexpr std::size_t _BUFFER_BYTES_ = 4096;
    static constexpr std::size_t _TEXT_BYTES_ = 32768;     // text handed over in pieces of this
    static constexpr std::size_t _DIRECT_BYTES_ = 256;     // a piece this long is not gathered
    static constexpr std::size_t _SHORT_BYTES_ = 16;        // a string copied without a call

    std::int32_t _iDepth;   // block depth; -1 marks the top level of a file
    CFile* _pStream;        // the output, owned
    bool _bBinary;          // the binary token stream instead of text
    bool _bExact;           // list amounts as raw thousandths in the binary form
    bool _bAfresh = false;  // kept bytes are not replayed
    std::unique_ptr<std::uint8_t[]> _pBuffer;   // bytes not yet handed over; null unbuffered
    std::size_t _iPending = 0;
    bool _bGatherText = false;  // text goes to _pText first
    std::unique_ptr<char[]> _pText;     // text not yet handed over, _TEXT_BYTES_ long
    std::size_t _iTextFill = 0;
    CPersistentRecording* _pRecording = nullptr;    // not owned; null when not recording
};

inline void CPersistentWriter::Record(const void* pBytes, std::size_t iSize)
{
    CPersistentRecording& recording = *_pRecording;
    // At least one byte free, so that the array is never null where it is copied to.
    if (recording._iCapacity - recording._iSize <= iSize)
        recording.Grow(iSize);
    std::memcpy(recording._pBytes.get() + recording._iSize, pBytes, iSize);
    recording._iSize += iSize;
}
inline bool CPersistentWriter::IsPlainCode(std::uint32_t iKind)
{
    return iKind <= BinaryTokenFormat::_MAX_CODE_ && iKind != _TOKEN_NEWLINE_ && iKind != _TOKEN_INDENT_ && iKind != _TOKEN_SPACE_;
}
inline void CPersistentWriter::Emit(const void* pBytes, std::size_t iSize)
{
    if (_pRecording != nullptr)
        Record(pBytes, iSize);
    if (_pBuffer != nullptr && iSize < _DIRECT_BYTES_ && iSize <= _BUFFER_BYTES_ - _iPending)
    {
        std::memcpy(_pBuffer.get() + _iPending, pBytes, iSize);
        _iPending += iSize;
        return;
    }
    EmitOutsideBuffer(pBytes, iSize);
}
inline std::uint8_t* CPersistentWriter::Reserve(std::size_t iSize)
{
    if (_pBuffer == nullptr || iSize >= _DIRECT_BYTES_)
        return nullptr;
    if (iSize > _BUFFER_BYTES_ - _iPending)
        Flush();
    return _pBuffer.get() + _iPending;
}
inline void CPersistentWriter::Commit(std::size_t iSize)
{
    if (_pRecording != nullptr)
        Record(_pBuffer.get() + _iPending, iSize);
    _iPending += iSize;
}
inline void CPersistentWriter::WriteCode(std::uint32_t iCode)
{
    if (iCode > BinaryTokenFormat::_MAX_CODE_)
    {
        WriteCodeAsText(iCode);
        return;
    }
    std::uint8_t aBytes[2];
    BinaryTokenFormat::EncodeU16(aBytes, static_cast<std::uint16_t>(iCode));
    Emit(aBytes, sizeof(aBytes));
}
inline void CPersistentWriter::CopyShort(std::uint8_t* pOut, const char* pText, std::size_t iLength)
{
    if (iLength >= 8)
    {
        std::uint64_t iFirst = 0, iLast = 0;
        std::memcpy(&iFirst, pText, 8);
        std::memcpy(&iLast, pText + iLength - 8, 8);
        std::memcpy(pOut, &iFirst, 8);
        std::memcpy(pOut + iLength - 8, &iLast, 8);
    }
    else if (iLength >= 4)
    {
        std::uint32_t iFirst = 0, iLast = 0;
        std::memcpy(&iFirst, pText, 4);
        std::memcpy(&iLast, pText + iLength - 4, 4);
        std::memcpy(pOut, &iFirst, 4);
        std::memcpy(pOut + iLength - 4, &iLast, 4);
    }
    else
    {
        for (std::size_t i = 0; i < iLength; ++i)
            pOut[i] = static_cast<std::uint8_t>(pText[i]);
    }
}
inline void CPersistentWriter::WriteStringPayload(const char* pText, std::size_t iLength)
{
    if (iLength <= _SHORT_BYTES_)
    {
        if (std::uint8_t* pOut = Reserve(4 + iLength))
        {
            BinaryTokenFormat::EncodeU16(pOut, BinaryTokenFormat::_CODE_STRING_);
            BinaryTokenFormat::EncodeU16(pOut + 2, static_cast<std::uint16_t>(iLength));
            CopyShort(pOut + 4, pText, iLength);
            Commit(4 + iLength);
            return;
        }
    }
    WriteLongStringPayload(pText, iLength);
}
inline void CPersistentWriter::WriteWordValue(const char* pText, std::size_t iLength)
{
    if (_bBinary)
        WriteStringPayload(pText, iLength);
    else
        WriteWordText(pText, iLength);
}
inline void CPersistentWriter::WriteTokenKind(std::uint32_t iKind)
{
    if (!_bBinary)
        WriteTokenKindText(iKind);
    // Layout has no place in the stream: a code 16 would reach the reader as a token.
    else if (iKind != _TOKEN_NEWLINE_ && iKind != _TOKEN_INDENT_ && iKind != _TOKEN_SPACE_)
        WriteCode(iKind);
}
inline void CPersistentWriter::WriteKey(std::uint32_t iKey)
{
    if (_bBinary && IsPlainCode(iKey))
    {
        std::uint8_t aBytes[4];
        BinaryTokenFormat::EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
        BinaryTokenFormat::EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    WriteKeyOther(iKey);
}
inline void CPersistentWriter::WriteInt(std::uint32_t iKey, std::int32_t iValue)
{
    if (_bBinary && IsPlainCode(iKey))
    {
        std::uint8_t aBytes[10];
        BinaryTokenFormat::EncodeU16(aBytes, static_cast<std::uint16_t>(iKey));
        BinaryTokenFormat::EncodeU16(aBytes + 2, static_cast<std::uint16_t>(_TOKEN_EQUALS_));
        BinaryTokenFormat::EncodeU16(aBytes + 4, BinaryTokenFormat::_CODE_INT_);
        BinaryTokenFormat::EncodeU32(aBytes + 6, static_cast<std::uint32_t>(iValue));
        Emit(aBytes, sizeof(aBytes));
        return;
    }
    WriteIntOther(iKey, iValue);
}
inline void CPersistentWriter::BeginBlock()
{
    if (_bBinary && _iDepth != -1)
    {
        // The brace alone: the binary form has no layout.
        WriteCode(_TOKEN_OPEN_BRACE_);
        ++_iDepth;
        return;
    }
    BeginBlockOther();
}
inline void CPersistentWriter::EndBlock()
{
    if (_bBinary && _iDepth != 0)
    {
        --_iDepth;
        WriteCode(_TOKEN_CLOSE_BRACE_);
        return;
    }
    EndBlockOther();
}
inline bool CPersistentWriter::IsBinary() const { return _bBinary; }
inline std::int32_t CPersistentWriter::GetDepth() const { return _iDepth; }
inline void CPersistentWriter::SetExact(bool bExact) { _bExact = bExact; }
