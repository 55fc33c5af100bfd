// The screens' tooltip box: one text shown beside the pointer, or the box hidden.
#pragma once

#include "foundation/string.h"

class CTextBox;

// Shows the text in the box, on top of the screen, or hides the box for an empty text; rShown
// is the text the box shows, so an unchanged text costs nothing.
void ShowTooltipText(CTextBox& box, CString& rShown, const CString& sText);
