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
    std::size_t GetSize() const { return _aBytes.size(); }

private:
    friend class CPersistentWriter;

    std::vector<std::uint8_t> _aBytes;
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
    // One bare value of a list of integers: in text "%d" and a blank, in binary the integer.
    void WriteIntValue(std::int32_t iValue);
    // The integers one after the other as WriteIntValue writes each.
    void WriteIntValues(const std::int32_t* piValues, std::size_t iCount);
    // yes or no, without quotes.
    void WriteBool(std::uint32_t iKey, bool bValue);
    // The text in double quotes.
    void WriteString(std::uint32_t iKey, const CString& sValue);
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

    // The longest piece of a data block.
    static constexpr std::size_t _DATA_PIECE_LENGTH_ = 254;
    // A fixed-point value's text: the exact decimal value with six decimals.
    static CString FixedPointText(CFixedPoint fValue);

private:
    void WriteNewLine();
    // A float as WriteFloat writes it, without the key.
    void WriteFloatValue(float fValue);
    void WriteCode(std::uint32_t iCode);
    // A code that goes out as it is: no layout kind, no keyword id above the codes.
    static bool IsPlainCode(std::uint32_t iKind);
    // Key, "=", and a value of a code with a 32-bit payload, in one piece.
    void EmitStatement(std::uint32_t iKey, std::uint16_t iCode, std::uint32_t iBits);
    void WriteInt32Payload(std::uint16_t iCode, std::uint32_t iBits);
    void WriteStringPayload(const CString& sText);
    // Every binary byte goes out here; most writes are a few bytes of a size known where
    // they are made, which the inline copy turns into a move.
    void Emit(const void* pBytes, std::size_t iSize);
    void EmitOutsideBuffer(const void* pBytes, std::size_t iSize);
    void Record(const void* pBytes, std::size_t iSize);
    // A write logged an error: the recording is not to be replayed.
    void NoteFault();

    static constexpr std::size_t _BUFFER_BYTES_ = 4096;

    std::int32_t _iDepth;   // block depth; -1 marks the top level of a file
    CFile* _pStream;        // the output, owned
    bool _bBinary;          // the binary token stream instead of text
    bool _bExact;           // list amounts as raw thousandths in the binary form
    std::unique_ptr<std::uint8_t[]> _pBuffer;   // bytes not yet handed over; null unbuffered
    std::size_t _iPending = 0;
    CPersistentRecording* _pRecording = nullptr;    // not owned; null when not recording
};

inline void CPersistentWriter::Emit(const void* pBytes, std::size_t iSize)
{
    if (_pRecording != nullptr)
        Record(pBytes, iSize);
    if (_pBuffer != nullptr && iSize <= _BUFFER_BYTES_ - _iPending)
    {
        std::memcpy(_pBuffer.get() + _iPending, pBytes, iSize);
        _iPending += iSize;
        return;
    }
    EmitOutsideBuffer(pBytes, iSize);
}
inline bool CPersistentWriter::IsBinary() const { return _bBinary; }
inline std::int32_t CPersistentWriter::GetDepth() const { return _iDepth; }
inline void CPersistentWriter::SetExact(bool bExact) { _bExact = bExact; }
