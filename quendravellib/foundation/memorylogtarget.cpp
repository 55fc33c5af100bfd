/*
 * Appends each message to one vector and answers queries by scanning or copying it, with one mutex
 * held throughout each call.
 */
#include "foundation/memorylogtarget.h"

void CMemoryLogTarget::Write(std::uint32_t iChannel, const CString& sSourceFile, int iLine, const CString& sText)
{
    std::lock_guard<std::mutex> guard(_Lock);
    _aEntries.push_back(SEntry{ iChannel, sSourceFile, iLine, sText });
}

std::vector<CMemoryLogTarget::SEntry> CMemoryLogTarget::GetEntries() const
{
    std::lock_guard<std::mutex> guard(_Lock);
    // The returned copy is complete before the guard unlocks, so a later Write or Clear cannot
    // alter it.
    return _aEntries;
}

std::vector<CString> CMemoryLogTarget::GetLines() const
{
    // The mutex is not recursive: calling GetEntries or GetCount from here would lock it twice.
    std::lock_guard<std::mutex> guard(_Lock);
    std::vector<CString> aLines;
    aLines.reserve(_aEntries.size());
    for (const SEntry& entry : _aEntries)
    {
        CString sLine;
        FormatLine(entry._iChannel, entry._sSourceFile, entry._iLine, entry._sText, sLine);
        aLines.push_back(sLine);
    }
    return aLines;
}

bool CMemoryLogTarget::Contains(const CString& sText) const
{
    std::lock_guard<std::mutex> guard(_Lock);
    for (const SEntry& entry : _aEntries)
    {
        // Only the message text is searched; a source file name does not match.
        if (entry._sText.Find(sText) != CString::npos)
            return true;
    }
    return false;
}

std::size_t CMemoryLogTarget::GetCount() const
{
    std::lock_guard<std::mutex> guard(_Lock);
    return _aEntries.size();
}

void CMemoryLogTarget::Clear()
{
    std::lock_guard<std::mutex> guard(_Lock);
    _aEntries.clear();
}
