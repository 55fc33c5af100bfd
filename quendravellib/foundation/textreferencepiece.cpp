/*
 * Resolves a reference at the moment its text is formatted. Format finds the key's entry, asks the
 * named argument for its form, and lets the entry format itself in that form with the same
 * arguments. That entry may hold references too, so Format can re-enter itself; a depth counter
 * shared by all reference pieces bounds this.
 */
#include "foundation/textreferencepiece.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/text.h"
#include "foundation/textargument.h"
#include "foundation/textargumentpiece.h"
#include "foundation/textdatabase.h"
#include "foundation/textentry.h"

#include <ostream>

namespace
{
    // Main thread only, like all formatting.
    int s_iDepth = 0;

    struct SDepthGuard
    {
        SDepthGuard() { ++s_iDepth; }
        ~SDepthGuard() { --s_iDepth; }
    };
}

CTextReferencePiece::CTextReferencePiece(CTextDatabase* pDatabase, const CString& sKey, const CString& sName)
    : _pDatabase(pDatabase), _sKey(sKey), _sName(sName)
{
}

CTextPiece* CTextReferencePiece::Clone() const
{
    return new CTextReferencePiece(_pDatabase, _sKey, _sName);
}

CString CTextReferencePiece::Format(const CText& arguments, const CTextForm& form) const
{
    if (!_pDatabase)
        return CString();
    // Looked up before the argument, so a missing key is added even when the placeholder is
    // returned.
    const CTextEntry* pEntry = _pDatabase->GetOrAdd(_sKey);
    const CTextArgument* pArgument = arguments.FindArgument(_sName);
    if (!pArgument)
        return CTextArgumentPiece::MissingArgument(_sName);
    // Depths 0 to 15 pass: sixteen references nest, and a seventeenth logs its source and shows
    // nothing.
    if (s_iDepth >= MAX_DEPTH)
    {
        CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_)
            << "TEXT ERROR: references nested too deep at " << ToSource() << std::endl;
        return CString();
    }
    CTextForm argumentForm = pArgument->GetForm(form);
    argumentForm.SetLanguage(form.GetLanguage());
    // Created only after the depth check; its destructor lowers the count again on return or
    // exception.
    const SDepthGuard guard;
    return pEntry->Format(arguments, argumentForm);
}

CString CTextReferencePiece::ToSource() const
{
    return "$" + _sKey + "#" + _sName + "$";
}

std::vector<CString> CTextReferencePiece::GetArgumentNames() const
{
    return std::vector<CString>{ _sName };
}
