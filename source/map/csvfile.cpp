/*
 * Pulls semicolon-separated fields out of a byte stream and writes such fields back to it. Reading
 * goes through NextChar, which alone decides where the file ends; the number readers convert what
 * ReadField returns, and the skips count terminators without storing text. The calls share the
 * position of one stream, so a read goes on where the last one stopped.
 */
#include "map/csvfile.h"

#include "foundation/file.h"

CCsvFile::CCsvFile(CFile* pStream) : _bOwned(pStream != nullptr), _pStream(pStream) {}

CCsvFile::~CCsvFile()
{
    if (_bOwned)
        delete _pStream;
}

bool CCsvFile::NextChar(char& cOut)
{
    // Without a stream a read behaves as at the end of the file.
    if (_pStream == nullptr)
        return false;
    cOut = _pStream->ReadChar();
    // 0xFF is also what the stream answers at its end; only the stream's state tells.
    return cOut != static_cast<char>(0xFF) || _pStream->IsGood();
}

bool CCsvFile::ReadField(CString& sOut)
{
    std::string sField;
    char c = 0;
    while (NextChar(c))
    {
        if (c == ';' || c == '\n')
        {
            sOut = CString(sField);
            return true;
        }
        sField.push_back(c);
    }
    // Text after the last terminator is handed over with false: a file holding 12;7 gives 12 with
    // true, then 7 with false, and ReadInt drops that 7.
    sOut = CString(sField);
    return false;
}

bool CCsvFile::ReadInt(std::int32_t& iOut)
{
    CString sField;
    if (!ReadField(sField))
        return false;
    iOut = sField.ToInt();
    return true;
}

bool CCsvFile::ReadShort(std::uint16_t& iOut)
{
    std::int32_t iValue = 0;
    if (!ReadInt(iValue))
        return false;
    // The low 16 bits are kept: 65537 becomes 1 and -1 becomes 65535.
    iOut = static_cast<std::uint16_t>(iValue);
    return true;
}

bool CCsvFile::ReadFloat(float& fOut)
{
    CString sField;
    if (!ReadField(sField))
        return false;
    fOut = sField.ToFloat();
    return true;
}

bool CCsvFile::ReadDouble(double& fOut)
{
    CString sField;
    if (!ReadField(sField))
        return false;
    fOut = sField.ToDouble();
    return true;
}

bool CCsvFile::ReadChar(char& cOut)
{
    return NextChar(cOut);
}

bool CCsvFile::SkipFields(std::int32_t iCount)
{
    std::int32_t iFound = 0;
    char c = 0;
    while (iFound < iCount)
    {
        if (!NextChar(c))
            return false;
        if (c == ';' || c == '\n')
            ++iFound;
    }
    return true;
}

bool CCsvFile::SkipLines(std::int32_t iCount)
{
    char c = 0;
    for (std::int32_t i = 0; i < iCount; ++i)
    {
        do
        {
            if (!NextChar(c))
                return false;
        } while (c != '\n');
    }
    return true;
}

std::int32_t CCsvFile::CountLines()
{
    // Counting starts at the beginning whatever was read before; a last line without a line feed
    // is not counted.
    Rewind();
    std::int32_t iCount = 0;
    while (SkipLines(1))
        ++iCount;
    Rewind();
    return iCount;
}

bool CCsvFile::Rewind()
{
    return _pStream != nullptr && _pStream->Rewind();
}

void CCsvFile::Write(const CString& sText)
{
    if (_pStream != nullptr)
        _pStream->WriteString(sText);
}

void CCsvFile::WriteInt(std::int32_t iValue)
{
    Write(CString(static_cast<int>(iValue)));
}

void CCsvFile::WriteSeparator()
{
    Write(";");
}

void CCsvFile::WriteNewLine()
{
    Write("\n");
}

bool CCsvFile::Flush()
{
    return _pStream != nullptr && _pStream->Flush();
}
