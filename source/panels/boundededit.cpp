/*
 * Cuts an edit box's raw text back to a byte limit, keeping the first bytes.
 */
#include "panels/boundededit.h"

#include "foundation/string.h"
#include "gui/editbox.h"

bool CutToLength(CEditBox& box, std::size_t iMaxLength)
{
    const CString& sText = box.GetRawText();
    if (sText.Length() <= iMaxLength)
        return false;
    box.SetText(CString(sText.CStr(), iMaxLength));
    return true;
}
