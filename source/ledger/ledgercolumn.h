// CLedgerColumn: one column of a ledger table: the header text (already localised), or the
// icon type its header shows instead. Its key, by which pages and the table widget sort, is
// the header text, or the icon type when the header text is empty.
// CLedgerColumnSpec: a column as a page gives it: a text, and whether that text names an
// icon type.
#pragma once

#include "foundation/string.h"

struct CLedgerColumnSpec
{
    CString sText;
    bool bIsIcon = false;
};

class CLedgerColumn
{
public:
    CLedgerColumn(const CString& sHeaderText, const CString& sIconType, bool bHasIcon)
        : _sHeaderText(sHeaderText), _sIconType(sIconType), _bHasIcon(bHasIcon)
    {
    }

    const CString& GetHeaderText() const { return _sHeaderText; }
    const CString& GetIconType() const { return _sIconType; }
    bool HasIcon() const { return _bHasIcon; }
    // The header text, or the icon type for an empty header text.
    CString GetKey() const { return _sHeaderText.IsEmpty() ? _sIconType : _sHeaderText; }

private:
    CString _sHeaderText;   // empty for an icon column
    CString _sIconType;     // empty for a text column
    bool _bHasIcon;
};
