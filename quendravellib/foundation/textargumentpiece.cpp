/*
 * Keeps only an argument's name and looks the value up in the text passed to each Format call, so
 * the piece itself holds no state between calls.
 */
#include "foundation/textargumentpiece.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/text.h"
#include "foundation/textargument.h"

#include <ostream>

CTextArgumentPiece::CTextArgumentPiece(const CString& sName)
    : _sName(sName)
{
}

CTextPiece* CTextArgumentPiece::Clone() const
{
    return new CTextArgumentPiece(_sName);
}

CString CTextArgumentPiece::Format(const CText& arguments, const CTextForm& form) const
{
    const CTextArgument* pArgument = arguments.FindArgument(_sName);
    if (!pArgument)
        return MissingArgument(_sName);
    return pArgument->GetString(form);
}

CString CTextArgumentPiece::ToSource() const
{
    // The inverse of reading the place: the name N gives "$N$".
    return "$" + _sName + "$";
}

std::vector<CString> CTextArgumentPiece::GetArgumentNames() const
{
    return std::vector<CString>{ _sName };
}

// Returns ordinary text instead of throwing, so an unset argument does not stop the formatting.
CString CTextArgumentPiece::MissingArgument(const CString& sName)
{
    CLogStream(__FILE__, __LINE__, _LOG_KERNEL_DEBUG_) << "Failed to find text key " << sName << std::endl;
    return "NO_TEXT_FOR_KEY " + sName;
}
