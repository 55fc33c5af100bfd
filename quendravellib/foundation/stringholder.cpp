#include "foundation/stringholder.h"

#include "foundation/file.h"
#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"

#include <cctype>

namespace
{
    // A name against a file search pattern: '*' any run, '?' any one character, letters
    // without regard to case, as the search the data folders were made for.
    bool Matches(const char* pPattern, const char* pName)
    {
        if (*pPattern == 0)
            return *pName == 0;
        if (*pPattern == '*')
        {
            for (const char* p = pName;; ++p)
            {
                if (Matches(pPattern + 1, p))
                    return true;
                if (*p == 0)
                    return false;
            }
        }
        if (*pName == 0)
            return false;
        if (*pPattern != '?'
            && std::tolower(static_cast<unsigned char>(*pPattern)) != std::tolower(static_cast<unsigned char>(*pName)))
            return false;
        return Matches(pPattern + 1, pName + 1);
    }

    std::int32_t AddWrapping(std::int32_t iValue, std::uint32_t iAdd)
    {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(iValue) + iAdd);
    }
}

CStringHolder::CStringHolder(const CString& sName)
    : _iExecutable(0), _iData(0), _sName(sName)
{
}

void CStringHolder::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_EXECUTABLE_, _iExecutable);
    writer.WriteInt(_KEYWORD_DATA_, _iData);
    writer.WriteString(_KEYWORD_NAME_, _sName);
}

void CStringHolder::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_EXECUTABLE_:
        reader.ReadInt(_iExecutable);
        break;
    case _KEYWORD_DATA_:
        reader.ReadInt(_iData);
        break;
    case _KEYWORD_NAME_:
        reader.ReadString(_sName);
        break;
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

std::uint32_t CStringHolder::AddFileChecksum(const CString& sPath)
{
    const std::uint32_t iSum = FileByteSum(sPath);
    _iData = AddWrapping(_iData, iSum);
    return iSum;
}

void CStringHolder::AddFolderChecksum(const CString& sPattern)
{
    // Without a '\' the whole pattern would be the folder part, and no path built from
    // it opens.
    const std::size_t iSlash = sPattern.ReverseFind('\\');
    if (iSlash == CString::npos)
        return;
    const CString sFolder = sPattern.SubString(0, iSlash + 1);
    const CString sNamePattern = sPattern.SubString(iSlash + 1, sPattern.Length());
    std::uint32_t iTotal = 0;
    for (const CString& sName : CHostPath::ListForReading(sFolder, false))
    {
        if (Matches(sNamePattern.CStr(), sName.CStr()))
            iTotal += FileByteSum(sFolder + sName);
    }
    _iData = AddWrapping(_iData, iTotal);
}

CString CStringHolder::BuildLetterCode() const
{
    const std::int32_t iSum = AddWrapping(_iExecutable, static_cast<std::uint32_t>(_iData));
    CString sCode = _sName + " (";
    for (int iShift = 0; iShift <= 12; iShift += 4)
    {
        const std::int32_t iRemainder = (iSum >> iShift) % 26;
        sCode += CString(static_cast<char>('A' + (iRemainder < 0 ? -iRemainder : iRemainder)));
    }
    sCode += ")";
    return sCode;
}

bool CStringHolder::operator==(const CStringHolder& other) const
{
    return _iExecutable == other._iExecutable && _iData == other._iData && _sName == other._sName;
}
