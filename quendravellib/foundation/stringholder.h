// CStringHolder: the version record of the program and its data: an executable number, a
// data checksum (byte sums of the data files) and a name. Machines compare their records
// before they play together: records are equal only when all three fields are. Shown to
// players as the name and a four-letter code, "Main (AAAA)".
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>

class CStringHolder : public CPersistent
{
public:
    // Both numbers 0.
    explicit CStringHolder(const CString& sName = CString());

    // executable and data as integers, then name as a string.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    void SetExecutable(std::int32_t iExecutable) { _iExecutable = iExecutable; }
    void SetData(std::int32_t iData) { _iData = iData; }
    std::int32_t GetExecutable() const { return _iExecutable; }
    std::int32_t GetData() const { return _iData; }
    const CString& GetName() const { return _sName; }

    // Adds the byte sum of a file to the data checksum (wrapping) and returns that sum.
    std::uint32_t AddFileChecksum(const CString& sPath);
    // Adds the byte sums of every file a folder pattern ("common\*.txt") matches, in
    // listing order. The folder part ends at the pattern's last '\'; a pattern without one
    // adds nothing.
    void AddFolderChecksum(const CString& sPattern);
    // The name, " (", four capital letters from the sum of both numbers, ")".
    CString BuildLetterCode() const;

    bool operator==(const CStringHolder& other) const;
    bool operator!=(const CStringHolder& other) const { return !(*this == other); }

private:
    std::int32_t _iExecutable;  // the program's version number
    std::int32_t _iData;        // the data checksum
    CString _sName;             // shown before the letter code
};
