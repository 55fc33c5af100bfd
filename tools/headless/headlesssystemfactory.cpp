/*
 * Finds, lists and removes files by handing each game path to CHostPath or to a listing helper, so
 * no method here opens or deletes a path as given.
 */
#include "headlesssystemfactory.h"

#include "foundation/hostpath.h"

#include <cstdio>

void CHeadlessSystemFactory::RemoveFile(const CString& sPath) { std::remove(CHostPath::ForWriting(sPath).CStr()); }

bool CHeadlessSystemFactory::FileExists(const CString& sPath)
{
    // Existence means that it opens for reading: a file that is there but cannot be opened counts
    // as missing.
    std::FILE* pFile = std::fopen(CHostPath::ForReading(sPath).CStr(), "rb");
    if (pFile == nullptr)
        return false;
    std::fclose(pFile);
    return true;
}

std::vector<CString> CHeadlessSystemFactory::GetDirectories(const CString& sFolder)
{
    return CHostPath::ListForReading(sFolder, true);
}

std::vector<CString> CHeadlessSystemFactory::GetFiles(const CString& sFolder, CString sSuffix)
{
    return ListFiles(sFolder, sSuffix);
}

std::vector<CString> CHeadlessSystemFactory::GetFilesNotIn(const CString& sFolder, const std::vector<CString>& asNames,
                                                           CString sSuffix)
{
    return ListFilesNotIn(sFolder, asNames, sSuffix);
}
