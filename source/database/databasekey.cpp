#include "database/databasekey.h"

#include "database/databasekeywords.h"
#include "foundation/hostpath.h"
#include "foundation/lexer.h"
#include "foundation/persistentreader.h"
#include "shell/directorysettings.h"

#include <cctype>

bool IsDatabaseKey(const CPersistentReader& reader, const char* pKey)
{
    const CString& sText = reader.GetKey().GetText();
    std::size_t i = 0;
    for (; pKey[i] != '\0'; ++i)
    {
        if (i >= sText.Length())
            return false;
        if (std::tolower(static_cast<unsigned char>(sText.GetAt(i))) != std::tolower(static_cast<unsigned char>(pKey[i])))
            return false;
    }
    return i == sText.Length();
}

bool IsYesValue(const CPersistentReader& reader)
{
    return reader.GetValue().Is(_KEYWORD_YES_);
}

bool IsNameInsideFolder(const CString& sName)
{
    if (sName.IsEmpty() || CHostPath::IsAbsolute(sName))
        return false;
    const char cFirst = sName.GetAt(0);
    if (cFirst == '/' || cFirst == '\\' || sName.Find(':') != CString::npos)
        return false;
    CString sCopy = sName;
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
        if (!reader.NextToken())
            break;
        asNames.push_back(reader.GetLexer().GetToken().GetText());
    }
    reader.NextToken();
}
