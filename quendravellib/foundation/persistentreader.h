// CPersistentReader: reads what CPersistentWriter writes, and every hand-written data file,
// one statement (key, "=", value) at a time from a text or binary lexer. Objects read
// themselves: CPersistent::Read hands each key to HandleToken, which calls the typed reads
// below for the value.
//
// Nothing here throws but file errors. An unknown key is recorded as "Unexpected" and its
// value skipped; a value that does not convert is recorded as "Malformed" and the target
// keeps its value (a 16-bit target becomes 0); reading goes on. A block given to a key that
// wants a single value is "Malformed" for the key and skipped whole. An error keeps only the
// object it occurred in from its PostRead; the error list is never cleared and is logged
// once, with the file name, when the reader is done (unless it is quiet).
//
// The input may come from the network or a save game, so the reader keeps its place on any
// token sequence: a statement without "=" consumes only its key, a skipped value is skipped
// by brace depth (also a list of bare values), and a created object for an unknown key has
// its value skipped. Numbers are read with the C library's conversions in the C locale
// (a leading 0 makes an integer octal).
//
// With strict numbers (a save game's reader), a word without "=" where a statement belongs is
// "Unexpected", and a text number that its target cannot hold is
// "Out of range" and leaves the target as it was: an integer beyond 32 bits, a negative
// unsigned, a number that is no integer where one is read, an infinite or not-a-number value,
// a float beyond the float's range, a fixed-point number beyond its thousandths. Such a
// record names the line like any other but keeps the object's PostRead, since the rest of
// the object read as written.
#pragma once

#include "foundation/readerror.h"
#include "foundation/token.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class CByteBuffer;
class CDate;
class CFixedPoint;
class CId;
class CLexer;
class CPersistent;
class CTokenHandler;

class CPersistentReader
{
public:
    using CPairs = std::vector<std::pair<CString, std::uint32_t>>;

    // Takes ownership of the lexer.
    CPersistentReader(CLexer* pLexer, const CString& sFileName);
    // The same, keeping the pairs (which no reading consults).
    CPersistentReader(CLexer* pLexer, const CPairs& aPairs, const CString& sFileName);
    virtual ~CPersistentReader();
    CPersistentReader(const CPersistentReader&) = delete;
    CPersistentReader& operator=(const CPersistentReader&) = delete;

    // Key, "=" and value; false when no statement could be read (the end of the input, or a
    // key without "=": then only the key is consumed and the value is empty).
    bool ReadStatement();
    // The next token is "}" or the end of the input; nothing is consumed.
    bool AtBlockEnd();
    bool AtEnd();
    // Consumes one token (the closing brace); non-zero when there was one.
    std::int32_t NextToken();
    // Skips the current value: nothing for a single token, the whole block by brace depth
    // for "{". A value is skipped once: a second call does nothing.
    void SkipValue();
    // The object's Read, for a block value or a file's top level; any other value is
    // "Malformed" and the object is not read.
    void ReadObject(CPersistent& object);
    // The value, a block of bare values (a list of numbers): each token of the block's own
    // level goes to the function, nested blocks are stepped over whole, and the closing brace
    // is consumed. A value that is not a block is "Malformed"; false then.
    bool ReadBareTokens(const std::function<void(const CToken&)>& onToken);
    // Reads a statement and asks the handler for the object of its key; reads that object
    // when there is one (and its value is a block). For a key the handler makes nothing of,
    // the value is skipped and "Unexpected" recorded (unless the handler recorded it).
    // True when an object was made; pOut is that object (owned by the caller) or null.
    bool ReadCreatedObject(CPersistent*& pOut, CTokenHandler& handler);

    // The typed reads of the current value; false, with "Malformed" recorded, when the value
    // does not convert or the statement had none.
    bool ReadBool(bool& bOut);
    bool ReadInt(std::int32_t& iOut);
    bool ReadUnsigned(std::uint32_t& iOut);
    bool ReadUnsignedShort(std::uint16_t& iOut);
    bool ReadFloat(float& fOut);
    // Text: the decimal value to the nearest thousandth, exact for every value the writer
    // writes; binary: the raw thousandths.
    bool ReadFixedPoint(CFixedPoint& fOut);
    // A bare value of a list of amounts in the binary form (WriteFixedPointValue): its raw
    // thousandths; 0 for a token that is no integer.
    static CFixedPoint BinaryFixedPointValue(const CToken& token);
    // The value's text (a quoted string without its quotes). When line breaks are not
    // allowed, a text holding a line feed is "Malformed" and becomes "Unreadable String".
    bool ReadString(CString& sOut, bool bAllowLineBreaks = true);
    // The id block of the current value: id (the number), idtype (the type) and machineid
    // (read and dropped), in any order; what was not read is 0. Reads to the block's end
    // whatever it holds.
    bool ReadId(CId& idOut);
    // A block of 3 or 4 bare numbers.
    bool ReadFloat3(float* pOut);
    bool ReadFloat4(float* pOut);
    // A block of base64 string pieces, joined and decoded; appended to the buffer. A block
    // that would decode to more than iMaxBytes is "Malformed", skipped to its end and adds
    // nothing (the pieces are not kept beyond the limit).
    bool ReadData(CByteBuffer& buffer, std::uint32_t iMaxBytes = 0xFFFFFFFFu);

    // Around one object's statements: BeginObject answers what EndObject takes back, and
    // EndObject is true when no error was recorded for the object's own statements (those of
    // objects read inside it count for them).
    std::size_t BeginObject();
    bool EndObject(std::size_t iOuterErrors);
    // After a key's handler: a block value it left unread is "Malformed" for the key and is
    // skipped, so its statements are not taken for the enclosing block's.
    void EndStatement();

    // A date statement's value: a block (ReadObject) or the dotted text (CDate::SetFromText).
    // With strict numbers a text that is no date (not three numbers, a month outside 1..12,
    // a day outside 1..31, a year outside -1..9999) is "Out of range" and the date keeps its
    // value; false then.
    bool ReadDate(CDate& date);
    // Records "Out of range" with the value's text, without keeping the object from its
    // PostRead: for a reader of its own that finds a number outside what its field allows.
    void ReportOutOfRange();

    // Records "Unexpected" with the key's text, then skips the value.
    void ReportUnexpected();
    // Records "Malformed" with the text of the lexer's current token.
    void ReportMalformed();
    bool HasNoErrors() const;
    // Every record as "<message> token: <text>, near line: <line>" and a line feed.
    CString GetErrors() const;
    const std::vector<CReadError>& GetErrorList() const;

    // A quiet reader keeps its error list but does not log it when it is done: for a caller
    // that bounds what a peer's bytes make it log (GetErrors then tells what was wrong).
    void SetQuiet(bool bQuiet) { _bQuiet = bQuiet; }
    // Off by default: the data files' numbers convert as the C library converts them.
    void SetStrictNumbers(bool bStrict) { _bStrictNumbers = bStrict; }
    bool HasStrictNumbers() const { return _bStrictNumbers; }

    const CString& GetFileName() const;
    std::int32_t GetLineNumber() const;
    const CToken& GetKey() const;
    const CToken& GetEquals() const;
    const CToken& GetValue() const;
    CLexer& GetLexer();
    const CPairs& GetPairs() const;

    enum class ENumberKind
    {
        _INT_,
        _UNSIGNED_,
        _UNSIGNED_SHORT_,
        _FLOAT_,
        _FIXED_POINT_
    };
    // With strict numbers, whether the text value does not fit the kind of number: then it is
    // recorded "Out of range" (without keeping the object from its PostRead). For readers that
    // convert the text themselves; the typed reads above ask it first.
    bool IsOutOfRange(ENumberKind eKind);

private:
    void Record(const char* pMessage, const CString& sToken);
    // The statement read last has a value (it had "=" and a token after it).
    bool HasValue() const;
    bool ReadFloats(float* pOut, int iCount);
    // The value is a block where a single value was asked for: recorded and skipped.
    bool RefuseBlockValue();
    // From inside iDepth open blocks whose "{" are consumed: to and including the "}" that
    // closes the outermost of them, or the end of the input.
    void SkipRestOfBlock(int iDepth);

    std::vector<CReadError> _aErrors;   // in the order recorded; never cleared
    std::size_t _iObjectErrors;         // recorded for the object being read
    bool _bOwnsLexer;                   // always true
    CLexer* _pLexer;                    // the token source, owned
    CToken _key;                        // the parts of the statement read last
    CToken _equals;
    CToken _value;
    CString _sFileName;                 // the name used in messages
    CPairs _aPairs;                     // given to the second constructor
    bool _bStatementRead;               // a key has been read: no longer at the top level
    bool _bStrictNumbers = false;       // SetStrictNumbers
    bool _bQuiet = false;               // SetQuiet
};

inline bool CPersistentReader::HasNoErrors() const { return _aErrors.empty(); }
inline const std::vector<CReadError>& CPersistentReader::GetErrorList() const { return _aErrors; }
inline const CString& CPersistentReader::GetFileName() const { return _sFileName; }
inline const CToken& CPersistentReader::GetKey() const { return _key; }
inline const CToken& CPersistentReader::GetEquals() const { return _equals; }
inline const CToken& CPersistentReader::GetValue() const { return _value; }
inline CLexer& CPersistentReader::GetLexer() { return *_pLexer; }
inline const CPersistentReader::CPairs& CPersistentReader::GetPairs() const { return _aPairs; }
