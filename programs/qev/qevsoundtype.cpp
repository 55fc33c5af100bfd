/*
 * Reads sound definitions and turns the file name in each into a path in the mod's or the base
 * game's sound folder. ReadDefinitions reads each statement into a fresh CQevSoundType, whose
 * HandleToken catches the file key and passes its value through ResolveSoundFile.
 */
#include "qevsoundtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "shell/directorysettings.h"
#include "shell/systemfactory.h"

CQevSoundType::CQevSoundType(const CString& sName) : CSoundType(sName) {}

CQevSoundType::~CQevSoundType() = default;

void CQevSoundType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_FILE_)
    {
        CSoundType::HandleToken(reader, iKey);
        return;
    }
    CString sValue;
    reader.ReadString(sValue);
    _sFile = ResolveSoundFile(sValue);
}

CString CQevSoundType::ResolveSoundFile(const CString& sFile)
{
    const CDirectorySettings* pDirectories = GetDirectorySettings();
    const int iFolder = CDirectorySettings::_FOLDER_SOUND_;
    if (pDirectories == nullptr)
        return CDirectorySettings::GetFolderName(iFolder) + "/" + sFile;
    const int iMode = pDirectories->GetFolderMode(iFolder);
    const CString sModPath = pDirectories->GetModPath(iFolder);
    // In replace mode this holds the mod's path, so the last return serves both folders, and a
    // file missing from the mod is not looked for in the base game.
    const CString sBasePath = iMode == CDirectorySettings::_MODE_REPLACE_ ? sModPath : pDirectories->GetBasePath(iFolder);
    if (iMode == CDirectorySettings::_MODE_EXTEND_ && GetSystemFactory()->FileExists(sModPath + "//" + sFile))
        return sModPath + "/" + sFile;
    return sBasePath + "/" + sFile;
}

void CQevSoundType::ReadDefinitions(CPersistentReader& reader)
{
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        // The definition's name is the key of its statement, so ReadStatement has to run first.
        CQevSoundType type(reader.GetKey().GetText());
        reader.ReadObject(type);
    }
}
