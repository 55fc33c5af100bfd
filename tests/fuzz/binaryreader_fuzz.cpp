// Fuzz target of the binary lexer and the persistent reader over the binary token stream
// (commands and lobby messages from peers). Checks, besides the sanitizers: whatever was read
// writes a stream that reads back to the same stream. Inputs that begin with a record's byte
// read a battle result or a country ledger instead.
#include "fuzzobject.h"
#include "fuzzrecords.h"

#include "foundation/binarylexer.h"
#include "foundation/logtarget.h"
#include "foundation/memoryfile.h"
#include "foundation/nulllogtarget.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace
{
    std::string WriteBinary(const CPersistent& object)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
            writer.WriteTopLevel(object);
        }
        return buffer.GetSize() ? std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize()) : std::string();
    }

    bool ReadBinary(CByteBuffer& buffer, CPersistent& object, bool& bStreamError)
    {
        CBinaryLexer* pLexer = new CBinaryLexer(new CMemoryFile(&buffer, false, CFile::_MODE_BINARY_));
        CPersistentReader reader(pLexer, CString("fuzz.bin"));
        object.Read(reader);
        bStreamError = pLexer->HasStreamError();
        return reader.HasNoErrors();
    }

    // A written record reads back whole: no error and no stream error.
    bool ReadRecord(CByteBuffer& buffer, CPersistent& object)
    {
        bool bStreamError = false;
        return ReadBinary(buffer, object, bStreamError) && !bStreamError;
    }
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    static const bool s_bQuiet = [] {
        SetLogTarget(new CNullLogTarget());
        return true;
    }();
    (void)s_bQuiet;

    if (Fuzz::CheckRecord(pData, iSize, ReadRecord, WriteBinary))
        return 0;

    CByteBuffer input;
    if (iSize > 0)
        input.Append(pData, static_cast<std::uint32_t>(iSize));

    {
        // Every token of the stream, as the lexer alone sees it.
        CBinaryLexer lexer(new CMemoryFile(&input, false, CFile::_MODE_BINARY_));
        while (lexer.NextToken() != 0)
        {
            if (lexer.GetToken().Is(_TOKEN_UNSIGNED_))
                Fuzz::Fail();   // code 20 arrives as kind 12
        }
    }

    if (iSize > 0 && pData[0] == 0x01)
    {
        CBinaryLexer* pLexer = new CBinaryLexer(new CMemoryFile(&input, false, CFile::_MODE_BINARY_));
        CPersistentReader reader(pLexer, CString("fuzz.bin"));
        Fuzz::CFuzzHandler handler;
        while (!reader.AtEnd())
        {
            CPersistent* pObject = nullptr;
            reader.ReadCreatedObject(pObject, handler);
            delete pObject;
        }
        return 0;
    }

    bool bStreamError = false;
    Fuzz::CFuzzObject first(0);
    ReadBinary(input, first, bStreamError);
    const std::string sFirst = WriteBinary(first);

    CByteBuffer written;
    written.Append(sFirst.data(), static_cast<std::uint32_t>(sFirst.size()));
    Fuzz::CFuzzObject second(0);
    if (!ReadBinary(written, second, bStreamError) || bStreamError)
        Fuzz::Fail();
    if (WriteBinary(second) != sFirst)
        Fuzz::Fail();
    return 0;
}
