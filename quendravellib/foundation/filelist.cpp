/*
 * Collects file names and one folder from the reader's tokens and steps through them with a
 * wrapping cursor. GetPath joins the two only when asked, so the folder token may follow the file
 * tokens. A copy takes the names but starts at the first.
 */
#include "foundation/filelist.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CFileList::CFileList()
    : _iCursor(0)
{
}

CFileList::CFileList(const CFileList& other)
    : CPersistent(other), _aNames(other._aNames), _sFolder(other._sFolder), _iCursor(0)
{
}

CFileList& CFileList::operator=(const CFileList& other)
{
    if (this != &other)
    {
        _aNames = other._aNames;
        _sFolder = other._sFolder;
        _iCursor = 0;
    }
    return *this;
}

void CFileList::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_DIR_:
        reader.ReadString(_sFolder);
        break;
    case _KEYWORD_FILE_:
    {
        CString sName;
        if (reader.ReadString(sName))
            _aNames.push_back(sName);
        break;
    }
    default:
        CPersistent::HandleToken(reader, iKey);
        break;
    }
}

CString CFileList::GetPath(std::int32_t iIndex) const
{
    if (iIndex < 0 || iIndex >= GetCount())
        return CString();
    return _sFolder + _aNames[iIndex];
}

std::int32_t CFileList::Next()
{
    // Moves before it returns: with three names, calls after Reset give 1, 2, 0. An empty list
    // stays at 0.
    ++_iCursor;
    if (_iCursor >= GetCount())
        _iCursor = 0;
    return _iCursor;
}

void CFileList::Reset()
{
    _iCursor = 0;
}

std::int32_t CFileList::Last()
{
    // Gives -1 for an empty list, which GetPath answers with an empty string.
    _iCursor = GetCount() - 1;
    return _iCursor;
}

bool CFileList::IsEmpty() const
{
    return _aNames.empty();
}
