/*
 * Tests and reads the value of a reader's current statement, and checks and resolves file names
 * that come from data. Checking a name and resolving it are separate steps: ResolveCommonFile does
 * not run the check itself.
 */
#include "database/databasekey.h"

#include "foundation/hostpath.h"
#include "foundation/keywords.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"
#include "shell/directorysettings.h"

bool IsYesValue(const CPersistentReader& reader)
{
    return reader.GetValue().Is(_KEYWORD_YES_);
}

bool IsNameInsideFolder(const CString& sName)
{
    if (sName.IsEmpty() || CHostPath::IsAbsolute(sName))
        return false;
    const char cFirst = sName.GetAt(0);
    // Refuses "\a.txt" and "c:a.txt" too, whether or not the host's own rule calls them absolute.
    if (cFirst == '/' || cFirst == '\\' || sName.Find(':') != CString::npos)
        return false;
    CString sCopy = sName;
    // With one kind of separator, "a\..\b" splits into "a", ".." and "b" and is refused, while
    // "a..b" is a single part and passes.
    sCopy.ReplaceChar('\\', '/');
    for (const CString& sPart : sCopy.Split('/'))
    {
        if (sPart == "..")
            return false;
    }
    return true;
}

CString ResolveCommonFile(const CString& sName)
{
    const CDirectorySettings* pSettings = GetDirectorySettings();
    if (!pSettings)
        return CString("common\\") + sName;
    return pSettings->ResolveFile(CDirectorySettings::_FOLDER_COMMON_, sName);
}

void ReadNameBlock(CPersistentReader& reader, std::vector<CString>& asNames)
{
    if (!reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
    {
        reader.ReportMalformed();
        return;
    }
    while (!reader.AtBlockEnd())
    {
        // Ends the loop when the input runs out before a closing brace.
        if (!reader.NextToken())
            break;
        asNames.push_back(reader.GetLexer().GetToken().GetText());
    }
    reader.NextToken();
}
