// CMemoryLogTarget: keeps every message it receives, in order, for tests that check what
// was logged. Safe to write from several threads.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

#include "foundation/logtarget.h"

class CMemoryLogTarget : public CLogTarget
{
public:
    struct SEntry
    {
        std::uint32_t _iChannel;
        CString _sSourceFile;
        int _iLine;
        CString _sText;
    };

    void Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText) override;

    std::vector<SEntry> GetEntries() const;
    // The entries as the file targets would write them, one string each.
    std::vector<CString> GetLines() const;
    // True when some message's text holds the given text.
    bool Contains(const CString& sText) const;
    std::size_t GetCount() const;
    void Clear();

private:
    mutable std::mutex _Lock;       // writers may be on any thread
    std::vector<SEntry> _aEntries;  // in arrival order
};
