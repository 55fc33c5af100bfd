/*
 * Gathers the text of the localisation files in one buffer and builds the text database from it in
 * a single call, measuring time and memory around the run. The directory settings give the two
 * folders and the mode, the mode picks the file lists, and the lists fix the order in which text
 * enters the buffer.
 */
#include "qevlocalisation.h"

#include <cstdint>
#include <ostream>
#include <vector>

#include "database/gamelogchannel.h"
#include "foundation/bytebuffer.h"
#include "foundation/discfile.h"
#include "foundation/hostpath.h"
#include "foundation/logstream.h"
#include "foundation/textdatabase.h"
#include "shell/directorysettings.h"
#include "shell/memoryusage.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

void LoadQevLocalisation()
{
    CMemoryUsage memory;
    memory.Begin();
    CSystemFactory* pFactory = GetSystemFactory();
    const double fStart = pFactory->GetTime();
    CDirectorySettings* pDirectories = GetDirectorySettings();
    const int iFolder = CDirectorySettings::_FOLDER_LOCALISATION_;
    const CString sModPath = pDirectories->GetModPath(iFolder);
    const CString sBasePath = pDirectories->GetBasePath(iFolder);
    const int iMode = pDirectories->GetFolderMode(iFolder);
    std::vector<CString> asModFiles;
    std::vector<CString> asBaseFiles;
    if (iMode != CDirectorySettings::_MODE_BASE_)
        asModFiles = pFactory->GetFiles(sModPath, ".csv");
    // In base mode asModFiles is still empty here, so no base file is held back. When a mod
    // extends the folder with a.csv and the base has a.csv and b.csv, just b.csv is listed.
    if (iMode != CDirectorySettings::_MODE_REPLACE_)
        asBaseFiles = pFactory->GetFilesNotIn(sBasePath, asModFiles, ".csv");
    CByteBuffer buffer;
    // file and content are destroyed after each call; buffer is captured by reference and keeps
    // the text.
    const auto readFile = [&buffer](const CString& sPath)
    {
        CDiscFile file(sPath, CFile::_MODE_TEXT_, false, "");
        CByteBuffer content;
        file.ReadBuffer(content);
        buffer.Append(content);
    };
    // The order matters because the first occurrence of a key wins: a key in a base file beats the
    // same key in a mod file of another name.
    for (const CString& sName : asBaseFiles)
        readFile(CHostPath::Join(sBasePath, sName));
    for (const CString& sName : asModFiles)
        readFile(CHostPath::Join(sModPath, sName));
    LoadTextDatabase(buffer, GetQevSettings().GetLanguage().GetLanguage());
    memory.End();
    CLogStream(__FILE__, __LINE__, _LOG_TIMING_)
        << "Loading text.csv took " << static_cast<float>(pFactory->GetTime() - fStart) << " seconds..." << std::endl;
    CLogStream(__FILE__, __LINE__, _LOG_MEMORY_)
        << "text.csv takes " << static_cast<std::int64_t>(memory.GetUsedKilobytes()) << "KB memory." << std::endl;
}
