// CFileList: a list of file names under one folder, as a data file names them with the keys
// dir (the folder) and file (one name, in file order); the music playlist is one. A cursor
// walks the list round and round. It reads itself and writes nothing.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <vector>

class CFileList : public CPersistent
{
public:
    CFileList();
    // Names and folder are copied; the copy's cursor starts at 0.
    CFileList(const CFileList& other);
    CFileList& operator=(const CFileList& other);

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The folder followed by the name of entry i; empty for an index outside the list.
    CString GetPath(std::int32_t iIndex) const;
    // Advances the cursor and returns it; from the last entry (or on an empty list) it
    // returns to 0.
    std::int32_t Next();
    void Reset();
    // Puts the cursor on the last entry and returns it; -1 for an empty list.
    std::int32_t Last();
    bool IsEmpty() const;

    std::int32_t GetCount() const { return static_cast<std::int32_t>(_aNames.size()); }
    std::int32_t GetCursor() const { return _iCursor; }
    const CString& GetFolder() const { return _sFolder; }

private:
    std::vector<CString> _aNames;   // in file order
    CString _sFolder;               // put in front of every name; empty at first
    std::int32_t _iCursor;          // 0 at first
};
