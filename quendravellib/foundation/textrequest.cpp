/*
 * Turns a key into a CText bound to its database entry. A present key returns at once; a missing
 * one is reported if the last opened file qualifies, then gets an entry whose single variant is
 * the key itself. The caller's file and line serve only the report.
 */
#include "foundation/textrequest.h"

#include "foundation/file.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/textdatabase.h"
#include "foundation/textentry.h"
#include "foundation/textliteralpiece.h"
#include "foundation/textvariant.h"

#include <ostream>

CTextRequest::CTextRequest(const CString& sSourceFile, std::int32_t iLine)
    : _sSourceFile(sSourceFile), _iLine(iLine)
{
}

CText CTextRequest::GetText(const CString& sKey) const
{
    CTextDatabase* pDatabase = GetTextDatabase();
    if (const CTextEntry* pFound = pDatabase->FindEntry(sKey))
        return CText(pFound);

    const CString sLastFile = LastOpenedFile();
    // The length test keeps the unsigned subtraction from wrapping. "main.gui" has 8 characters,
    // so SubString(4, 8) gives ".gui"; a shorter name gives an empty extension and no report.
    const CString sExtension = sLastFile.Length() >= 4
        ? sLastFile.SubString(sLastFile.Length() - 4, sLastFile.Length()) : CString();
    if (sExtension == ".gui" || sExtension == ".cpp" || sExtension == ".txt")
    {
        CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_)
            << "Missing text-key \"" << sKey << "\" added to database [last file: " << sLastFile
            << ", sourcefile: " << _sSourceFile << "(" << _iLine << ")]." << std::endl;
    }

    CTextEntry* pEntry = pDatabase->GetOrAdd(sKey);
    // The empty key's entry is shared; it is given its text only once.
    if (pEntry->GetVariantCount() == 0 && !sKey.IsEmpty())
    {
        // The key is shown as it is, never read as markup.
        CTextVariant* pVariant = new CTextVariant(CTextForm());
        // Literal pieces take text with its escapes still in, as CTextVariant::Parse passes it.
        pVariant->AddPiece(new CTextLiteralPiece(CTextLiteralPiece::AddEscapes(sKey)));
        pEntry->AddVariant(pVariant);
    }
    return CText(pEntry);
}
