#include "session/commandreader.h"

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/memoryfile.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "session/command.h"
#include "session/commandregistry.h"

#include <memory>
#include <ostream>
#include <string>

namespace
{
    // One keyed block and nothing else: a key, "=", "{", tokens whose braces balance, and the
    // "}" that closes the block as the last byte. The reader takes a stream that ends early
    // (between tokens, or inside a token's code) as the end of the block, so a cut packet
    // would otherwise run with the prototype's values in place of the fields it lost.
    bool HoldsOneWholeCommand(CByteBuffer& bytes, bool bQuiet)
    {
        CMemoryFile* pFile = new CMemoryFile(&bytes, false, CFile::_MODE_BINARY_);
        CBinaryLexer lexer(pFile);
        lexer.SetQuiet(bQuiet);
        const std::uint32_t aOpening[] = {_TOKEN_EQUALS_, _TOKEN_OPEN_BRACE_};
        if (lexer.NextToken() == 0)
            return false;
        for (std::uint32_t iKind : aOpening)
        {
            if (lexer.NextToken() == 0 || !lexer.GetToken().Is(iKind))
                return false;
        }
        int iDepth = 1;
        while (iDepth > 0 && lexer.NextToken() != 0)
        {
            if (lexer.GetToken().Is(_TOKEN_OPEN_BRACE_))
                ++iDepth;
            else if (lexer.GetToken().Is(_TOKEN_CLOSE_BRACE_))
                --iDepth;
        }
        return iDepth == 0 && !lexer.HasStreamError() && pFile->GetPosition() == bytes.GetSize();
    }
}

CCommandReader::~CCommandReader() = default;

CPersistent* CCommandReader::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CCommand* pPrototype = CCommandRegistry::GetRegistry().Find(iKey);
    if (pPrototype == nullptr)
        return nullptr;
    return pPrototype->Clone(reader.GetFileName());
}

CCommandReader& CCommandReader::GetShared()
{
    static CCommandReader s_Reader;
    return s_Reader;
}

void WriteCommandPacket(const CCommand& command, CByteBuffer& buffer)
{
    // The writer completes the output when it is destroyed.
    CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
    writer.WriteObject(command.GetType(), command);
}

namespace
{
    CCommand* Dropped(CString* pWhy, const std::string& sWhy)
    {
        if (pWhy != nullptr)
            *pWhy = CString(sWhy);
        else
            CLogStream(__FILE__, __LINE__, _LOG_MESSAGING_DEBUG_) << sWhy << std::endl;
        return nullptr;
    }
}

CCommand* ReadCommandPacket(const std::uint8_t* pData, std::uint32_t iSize, const CString& sSessionName, CString* pWhy)
{
    CByteBuffer buffer;
    if (iSize > 0)
        buffer.Append(pData, iSize);
    return ReadCommandPacket(buffer, sSessionName, pWhy);
}

CCommand* ReadCommandPacket(const CByteBuffer& buffer, const CString& sSessionName, CString* pWhy)
{
    // The memory file only reads; it does not change the buffer.
    CByteBuffer* pBytes = const_cast<CByteBuffer*>(&buffer);
    // A caller that takes the reason also bounds how often it is told: nothing below logs then.
    const bool bQuiet = pWhy != nullptr;
    if (!HoldsOneWholeCommand(*pBytes, bQuiet))
        return Dropped(pWhy, "Malformed command of " + std::to_string(buffer.GetSize()) + " bytes dropped");
    CBinaryLexer* pLexer = new CBinaryLexer(new CMemoryFile(pBytes, false, CFile::_MODE_BINARY_));
    pLexer->SetQuiet(bQuiet);
    CPersistentReader reader(pLexer, sSessionName);
    reader.SetQuiet(bQuiet);
    CPersistent* pObject = nullptr;
    reader.ReadCreatedObject(pObject, CCommandReader::GetShared());
    if (pObject == nullptr)
        return Dropped(pWhy, "Unknown command " + std::to_string(reader.GetKey().GetKind()) + " dropped");
    // Only commands come from the command reader.
    std::unique_ptr<CCommand> pCommand(static_cast<CCommand*>(pObject));
    if (!reader.HasNoErrors() || pLexer->HasStreamError())
        return Dropped(pWhy, "Malformed command " + std::to_string(pCommand->GetType()) + " dropped");
    return pCommand.release();
}
