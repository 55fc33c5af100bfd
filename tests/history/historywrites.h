// A history root written as the state checksum writes it, kept bytes and all, and as a
// recording writer writes it, afresh; the two must give the same bytes.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistent.h"
#include "foundation/persistentwriter.h"

#include <string>

namespace historywrites
{
    inline std::string Bytes(const CByteBuffer& buffer)
    {
        return std::string(reinterpret_cast<const char*>(buffer.GetData()), buffer.GetSize());
    }

    // Binary and buffered, so that kept bytes are given again; exact as the checksum when asked.
    inline std::string WriteKept(const CPersistent& root, bool bExact)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
            writer.SetExact(bExact);
            writer.SetBuffered(true);
            writer.WriteObject(_KEYWORD_HISTORY_, root);
        }
        return Bytes(buffer);
    }

    // Inside an outer recording every root is written afresh.
    inline std::string WriteFresh(const CPersistent& root)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
            CPersistentRecording outer;
            writer.BeginRecording(outer, false);
            writer.WriteObject(_KEYWORD_HISTORY_, root);
            writer.EndRecording();
        }
        return Bytes(buffer);
    }
}
