// CCsvFile: a table of semicolon-separated fields, one record per line, read field by field
// from a file stream (the map's definitions and adjacencies files) and written the same way.
//
// A field ends at the first ';' or line feed; the terminator is consumed and is not part of
// the field. A carriage return is an ordinary character. No quoting, no escapes, no header:
// the caller decides what each field means and when to skip to the next line. Because a line
// feed also ends a field, a record whose last wanted field is the last of its line has
// already consumed the line end; the map's files therefore carry one more field per row.
//
// The end of the file is the stream's end, never a byte: a byte 0xFF inside the file is a
// character of its field (the files come from mods, and a stray byte must not cut a table).
#pragma once

#include <cstdint>

#include "foundation/string.h"

class CFile;

class CCsvFile
{
public:
    // Takes ownership of the stream when one is given.
    explicit CCsvFile(CFile* pStream);
    virtual ~CCsvFile();

    CCsvFile(const CCsvFile&) = delete;
    CCsvFile& operator=(const CCsvFile&) = delete;

    // The characters up to the next terminator; false at the end of the file (what was read
    // stays in the string).
    bool ReadField(CString& sOut);
    // A field as a decimal number (0 when it holds none); false at the end of the file, and
    // the output is left as it was.
    bool ReadInt(std::int32_t& iOut);
    bool ReadShort(std::uint16_t& iOut);
    bool ReadFloat(float& fOut);
    bool ReadDouble(double& fOut);
    // One character; false at the end of the file.
    bool ReadChar(char& cOut);
    // True once n terminators (';' or line feed) were passed, at once when n < 1.
    bool SkipFields(std::int32_t iCount);
    // True once n line feeds were passed, at once when n < 1.
    bool SkipLines(std::int32_t iCount);
    // The number of line feeds in the file; leaves the stream at its start.
    std::int32_t CountLines();
    bool Rewind();

    void Write(const CString& sText);
    void WriteInt(std::int32_t iValue);
    void WriteSeparator();
    void WriteNewLine();
    bool Flush();

private:
    // The next byte; false at the end of the stream.
    bool NextChar(char& cOut);

    bool _bOwned;           // the stream is deleted with the file
    CFile* _pStream;        // the byte source and sink
};
