/*
 * Updates the tooltip box only when its text changes, keeping the caller's rShown in step with the
 * box.
 */
#include "gui/tooltipbox.h"

#include "gui/textbox.h"

void ShowTooltipText(CTextBox& box, CString& rShown, const CString& sText)
{
    if (sText == rShown)
        return;
    rShown = sText;
    box.SetText(sText);
    if (sText.IsEmpty())
    {
        box.HideText();
        box.Hide();
    }
    else
    {
        box.Show();
        box.ShowText();
        box.BringToFront();
    }
}
