// Helpers of the token, lexer, reader and writer tests: lexers and readers over bytes held
// in memory, and writers that write into memory.
#pragma once

#include "foundation/binarylexer.h"
#include "foundation/bytebuffer.h"
#include "foundation/memoryfile.h"
#include "foundation/persistent.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/textlexer.h"

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ScriptTest
{
    // The buffer lives on the heap so that its address stays the same when ownership moves; memory
    // files keep working on that address. Empty input gives an empty buffer.
    inline std::unique_ptr<CByteBuffer> MakeBuffer(const std::string& sBytes)
    {
        auto pBuffer = std::make_unique<CByteBuffer>();
        if (!sBytes.empty())
            pBuffer->Append(reinterpret_cast<const unsigned char*>(sBytes.data()), static_cast<std::uint32_t>(sBytes.size()));
        return pBuffer;
    }

    inline std::string ToBytes(const CByteBuffer& buffer)
    {
        // The length is passed along, so zero bytes inside the data do not cut the string short.
        return buffer.GetSize() == 0 ? std::string()
                                     : std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // A lexer over bytes in memory; the bytes live as long as the source.
    class CMemorySource
    {
    public:
        CMemorySource(const std::string& sBytes, bool bBinary)
            : _pBuffer(MakeBuffer(sBytes))
        {
            CFile* pFile = new CMemoryFile(_pBuffer.get(), false, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_);
            if (bBinary)
                _pLexer = new CBinaryLexer(pFile);
            else
                _pLexer = new CTextLexer(pFile);
        }
        // The body runs before the members are destroyed, so the lexer goes while the bytes it
        // reads from still exist. Copying is ruled out below because two copies would delete the
        // same lexer.
        ~CMemorySource() { delete _pLexer; }
        CMemorySource(const CMemorySource&) = delete;
        CMemorySource& operator=(const CMemorySource&) = delete;

        CLexer& GetLexer() { return *_pLexer; }

    private:
        std::unique_ptr<CByteBuffer> _pBuffer;
        CLexer* _pLexer;
    };

    // A reader (owning its lexer) over bytes in memory.
    class CMemoryReader
    {
    public:
        CMemoryReader(const std::string& sBytes, bool bBinary, const char* pName = "test.txt")
            : _pBuffer(MakeBuffer(sBytes))
        {
            CFile* pFile = new CMemoryFile(_pBuffer.get(), false, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_);
            // The cast gives both branches the common type CLexer*; two different derived pointers
            // would not compile in one conditional expression.
            CLexer* pLexer = bBinary ? static_cast<CLexer*>(new CBinaryLexer(pFile)) : new CTextLexer(pFile);
            _pReader = std::make_unique<CPersistentReader>(pLexer, CString(pName));
        }

        CPersistentReader& Get() { return *_pReader; }
        CPersistentReader* operator->() { return _pReader.get(); }

    private:
        std::unique_ptr<CByteBuffer> _pBuffer;          // outlives the reader's file
        // Members are destroyed in reverse order, so this one has to stay declared after the
        // buffer.
        std::unique_ptr<CPersistentReader> _pReader;
    };

    struct STokenSeen
    {
        std::uint32_t _iKind;
        std::string _sText;
        bool operator==(const STokenSeen& other) const { return _iKind == other._iKind && _sText == other._sText; }
    };

    inline std::vector<STokenSeen> Lex(const std::string& sBytes, bool bBinary)
    {
        CMemorySource source(sBytes, bBinary);
        std::vector<STokenSeen> aTokens;
        // NextToken returns 0 at the end of the input, which is not added to the list. Kind and
        // text are copied because the lexer's current token changes with the next call.
        while (source.GetLexer().NextToken() != 0)
        {
            const CToken& token = source.GetLexer().GetToken();
            aTokens.push_back({token.GetKind(), token.GetText().ToStdString()});
        }
        return aTokens;
    }

    // What a writer over a memory file produces; pWrite does the writing.
    template <typename TWrite>
    std::string Write(bool bBinary, TWrite write)
    {
        // The buffer is declared outside the inner scope: the writer and its file are finished
        // before the bytes are taken, so output made on closing is included.
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, bBinary ? CFile::_MODE_BINARY_ : CFile::_MODE_TEXT_));
            write(writer);
        }
        return ToBytes(buffer);
    }

    // Little-endian bytes for building binary streams by hand.
    inline std::string U16(std::uint16_t i)
    {
        // Example: 0x1234 gives the bytes 0x34, 0x12. The brace form keeps zero bytes as
        // characters.
        return std::string{static_cast<char>(i & 0xFF), static_cast<char>(i >> 8)};
    }

    inline std::string U32(std::uint32_t i)
    {
        return std::string{static_cast<char>(i & 0xFF), static_cast<char>((i >> 8) & 0xFF),
                           static_cast<char>((i >> 16) & 0xFF), static_cast<char>(i >> 24)};
    }

    // Lets a failed comparison print the token readably; it must stay in the namespace of
    // STokenSeen for the test library to find it.
    inline std::ostream& operator<<(std::ostream& stream, const STokenSeen& token)
    {
        return stream << "{" << token._iKind << ", \"" << token._sText << "\"}";
    }
}
