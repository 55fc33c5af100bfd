/*
 * Checks and builds save names and moves saves between memory and disc. A typed name goes through
 * FromTyped, and PathOf turns an accepted one into the path that Write, Read and WriteBytes take;
 * those three do not check the name again.
 */
#include "ingame/savegamefile.h"

#include <string>

#include "foundation/bytebuffer.h"
#include "foundation/date.h"
#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"

namespace savegamefile
{
namespace
{
    bool IsTrimmed(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

    // A write whose last bytes did not reach the file throws while the file is open, so the
    // file drops its temporary copy and the old file stays.
    void CheckWritten(CDiscFile& file, const CString& sPath)
    {
        if (!file.Flush() || !file.IsGood())
            throw CFileException(__LINE__, __FILE__, "Could not write file: " + sPath);
    }
}

SResult FromTyped(const CString& sTyped)
{
    const std::string& sText = sTyped.ToStdString();
    std::size_t iFirst = 0;
    std::size_t iEnd = sText.size();
    while (iFirst < iEnd && IsTrimmed(sText[iFirst]))
        ++iFirst;
    while (iEnd > iFirst && IsTrimmed(sText[iEnd - 1]))
        --iEnd;
    if (iFirst == iEnd)
        return {EVerdict::_EMPTY_, CString()};
    std::string sName = sText.substr(iFirst, iEnd - iFirst);
    const std::size_t iDot = sName.rfind('.');
    // Only the last dot counts and case matters: "game" and "game.v2" get the extension,
    // "game.qev" stays as it is. A dot in first place does not start an extension, so ".qev"
    // becomes ".qev.qev".
    if (iDot == std::string::npos || iDot == 0 || sName.compare(iDot, std::string::npos, EXTENSION) != 0)
        sName += EXTENSION;
    const CString sFileName(sName);
    // Checked after the extension is added, so the length bound covers the full file name.
    return {IsAllowed(sFileName) ? EVerdict::_ACCEPTED_ : EVerdict::_REFUSED_, sFileName};
}

bool IsAllowed(const CString& sFileName) { return CGameState::IsValidSaveFileName(sFileName); }

CString PathOf(const CString& sFileName) { return CString(FOLDER) + "\\" + sFileName; }

CString Propose(const CString& sCountryName, const CDate& date, bool bMultiplayer)
{
    std::string sName = bMultiplayer ? "mp_" : "";
    for (char c : sCountryName.ToStdString())
        sName += c == ' ' ? '_' : c;
    int iYear = 0;
    int iMonth = 0;
    int iDay = 0;
    date.GetYearMonthDay(iYear, iMonth, iDay);
    // The month and day come back counted from 0: 1444, 10, 10 gives "1444_11_11". Single digits
    // are not padded.
    sName += std::to_string(iYear) + "_" + std::to_string(iMonth + 1) + "_" + std::to_string(iDay + 1);
    return CString(sName);
}

void Write(const CString& sPath)
{
    auto* pFile = new CDiscFile(sPath, CFile::_MODE_TEXT_, true, CString());
    CPersistentWriter writer(pFile);
    writer.WriteTopLevel(GetGameState());
    // The writer's own buffer has to reach the file before CheckWritten flushes and tests the
    // file, or a late failure would go unseen.
    writer.Flush();
    CheckWritten(*pFile, sPath);
}

void Read(const CString& sPath, CByteBuffer& bytes)
{
    CDiscFile source(sPath, CFile::_MODE_BINARY_, false, CString());
    source.ReadBuffer(bytes);
}

void WriteBytes(const CString& sPath, const CByteBuffer& bytes)
{
    // Binary as in Read, so a save copied through the two keeps its bytes.
    CDiscFile target(sPath, CFile::_MODE_BINARY_, true, CString());
    target.WriteData(bytes.GetData(), bytes.GetSize());
    CheckWritten(target, sPath);
}
}
