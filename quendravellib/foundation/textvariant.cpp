/*
 * Turns markup into a list of pieces and plays that list back. Parse reads the markup once,
 * character by character, and hands each finished part to AddPiece. Format and ToSource then only
 * walk the list in order and join what the pieces return.
 */
#include "foundation/textvariant.h"

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/textargumentpiece.h"
#include "foundation/textdatabase.h"
#include "foundation/textformatpiece.h"
#include "foundation/textformpiece.h"
#include "foundation/textliteralpiece.h"
#include "foundation/textpiece.h"
#include "foundation/textreferencepiece.h"

#include <ostream>

CTextVariant::CTextVariant(const CTextForm& form)
    : _Form(form)
{
}

// AddPiece hands over ownership, so the pieces die here. Copying is deleted in the header, since
// two owners would delete the same pieces twice.
CTextVariant::~CTextVariant()
{
    for (CTextPiece* pPiece : _aPieces)
        delete pPiece;
}

void CTextVariant::AddPiece(CTextPiece* pPiece)
{
    _aPieces.push_back(pPiece);
}

// Appends without clearing: a second call adds its pieces after those of the first.
void CTextVariant::Parse(const CString& sMarkup, CTextDatabase* pDatabase)
{
    // States: 0 plain text, 1 after '@', 2 form words of a marker, 3 after '$',
    // 4 after '$', a name and ':'. s is the start of what is not yet consumed.
    int iState = 0;
    std::size_t s = 0;
    CString sName;
    CString sMarker;
    CTextForm form;
    bool bHash = false;
    const std::size_t iLength = sMarkup.Length();

    auto part = [&](std::size_t i) { return sMarkup.SubString(s, i); };
    // Ends "$UNIT#N$": sName already holds the key "UNIT", and the part since '#' is the argument
    // name "N". An empty name adds no piece.
    auto closeReference = [&](std::size_t i) {
        if (i > s)
            AddPiece(new CTextReferencePiece(pDatabase, sName, part(i)));
        bHash = false;
        iState = 0;
    };

    for (std::size_t i = 0; i < iLength; ++i)
    {
        const char c = sMarkup.GetAt(i);
        // True for a delimiter, which moves s past it; any other character leaves s alone, so the
        // current part keeps growing.
        bool bConsumed = true;
        switch (iState)
        {
        case 0:
            if (c == '\\')
            {
                // In "\$5" the '$' is skipped and never opens an argument. s stays put, so the
                // backslash remains in the literal too. If the backslash is the last character, i
                // passes the end and the loop stops.
                ++i;    // the escaped character stays part of the plain text
                bConsumed = false;
            }
            else if (c == '@' || c == '$')
            {
                // No empty literal is added before a marker at the start or between adjacent ones.
                // CTextTextArgument relies on this: a lone form marker must count as exactly one
                // piece.
                if (i > s)
                    AddPiece(new CTextLiteralPiece(part(i)));
                iState = c == '@' ? 1 : 3;
            }
            else
                bConsumed = false;
            break;
        case 1:
            if (c == '@')
            {
                if (i > s)
                {
                    sMarker = part(i);
                    AddPiece(new CTextFormPiece(sMarker, form));
                }
                form = CTextForm();
                iState = 0;
            }
            else if (c == '|')
            {
                if (i > s)
                    sMarker = part(i);
                // In "@Country|FEMININE@" the marker text "Country" is now kept, and each
                // following part up to '|' or '@' is a form word.
                iState = 2;
            }
            else
                bConsumed = false;
            break;
        case 2:
            if (c == '|')
            {
                if (i > s)
                    form.ApplyWord(part(i));
            }
            else if (c == '@')
            {
                if (i > s)
                {
                    form.ApplyWord(part(i));
                    AddPiece(new CTextFormPiece(sMarker, form));
                }
                // Cleared so that the words of this marker do not carry over into the next one.
                form = CTextForm();
                iState = 0;
            }
            else
                bConsumed = false;
            break;
        case 3:
            // Once '#' has been seen, a ':' is an ordinary character of the argument name.
            if (c == ':' && !bHash)
            {
                sName = part(i);
                // For "$N:%d$" sName is now "N" and the format "%d" runs from here to the closing
                // '$'.
                iState = 4;
            }
            else if (c == '#')
            {
                sName = part(i);
                bHash = true;
            }
            else if (c == '$' && !bHash)
            {
                if (i > s)
                {
                    sName = part(i);
                    AddPiece(new CTextArgumentPiece(sName));
                }
                iState = 0;
            }
            else if (c == '$')
                closeReference(i);
            else
                bConsumed = false;
            break;
        default:    // 4
            if (c == '#')
                bHash = true;
            else if (c == '$' && !bHash)
            {
                if (i > s)
                {
                    const CString sFormat = part(i);
                    // GetAt(0) needs the non-empty part checked above. A format without a leading
                    // '%' shows as a visible text in place of the argument.
                    if (sFormat.GetAt(0) == '%')
                        AddPiece(new CTextFormatPiece(sName, sFormat));
                    else
                        AddPiece(new CTextLiteralPiece("UNKNOWN TEXT FORMAT"));
                }
                iState = 0;
            }
            else if (c == '$')
                closeReference(i);
            else
                bConsumed = false;
            break;
        }
        if (bConsumed)
            s = i + 1;
    }

    // What follows the last delimiter. In state 0 this is the normal tail of the text; in other
    // states a marker was left open: "Cost $N" yields the literals "Cost " and "N", without the
    // '$', and logs "N".
    if (s < iLength)
    {
        const CString sRest = sMarkup.SubString(s, iLength);
        AddPiece(new CTextLiteralPiece(sRest));
        if (iState != 0)
            CLogStream(__FILE__, __LINE__, _LOG_TEXT_WARNINGS_) << "TEXT ERROR: " << sRest << std::endl;
    }
}

CString CTextVariant::Format(const CText& arguments, const CTextForm& form) const
{
    CString sResult;
    for (const CTextPiece* pPiece : _aPieces)
        sResult += pPiece->Format(arguments, form);
    return sResult;
}

CString CTextVariant::ToSource() const
{
    CString sSource;
    for (const CTextPiece* pPiece : _aPieces)
        sSource += pPiece->ToSource();
    return sSource;
}
