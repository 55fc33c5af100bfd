// A history root written as the state checksum writes it, kept bytes and all, inside another
// object's recording, and afresh; all must give the same bytes.
#pragma once

#include "foundation/bytebuffer.h"
#include "foundation/keywords.h"
#include "foundation/memoryfile.h"
#include "foundation/persistent.h"
#include "foundation/persistentwriter.h"

#include <string>
#include <utility>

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

    // Every root written afresh, inside an outer recording.
    inline std::string WriteFresh(const CPersistent& root)
    {
        CByteBuffer buffer;
        {
            CPersistentWriter writer(new CMemoryFile(&buffer, true, CFile::_MODE_BINARY_));
            writer.SetAfresh(true);
            CPersistentRecording outer;
            writer.BeginRecording(outer, false);
            writer.WriteObject(_KEYWORD_HISTORY_, root);
            writer.EndRecording();
        }
        return Bytes(buffer);
    }

    // Written inside an outer recording (as a war records its history), which takes the
    // root's kept bytes where they serve: the bytes written, then those of the outer
    // recording replayed by another writer.
    inline std::pair<std::string, std::string> WriteInRecording(const CPersistent& root)
    {
        CPersistentRecording outer;
        CByteBuffer written;
        {
            CPersistentWriter writer(new CMemoryFile(&written, true, CFile::_MODE_BINARY_));
            writer.SetBuffered(true);
            writer.BeginRecording(outer, false);
            writer.WriteObject(_KEYWORD_HISTORY_, root);
            writer.EndRecording();
        }
        CByteBuffer replayed;
        {
            CPersistentWriter writer(new CMemoryFile(&replayed, true, CFile::_MODE_BINARY_));
            writer.Replay(outer);
        }
        return {Bytes(written), Bytes(replayed)};
    }
}
