/*
 * Turns the record a screen builds for the pointer into what its text box shows. Update settles in
 * turn whether the pointer has rested, which text that calls for and where the box goes. Show runs
 * only when the text differs from _sShown, so the box is not laid out anew each frame.
 */
#include "outliner/tooltipdisplay.h"

#include <cmath>

#include "gui/textbox.h"

CString CTooltipDisplay::ComposeText(const CTooltip& tooltip, bool bRested)
{
    if (!bRested || tooltip._sDelayedText.IsEmpty())
        return tooltip._sText;
    return tooltip._sText + _SEPARATOR_ + tooltip._sDelayedText;
}

void CTooltipDisplay::Update(CTextBox* pBox, const CTooltip& tooltip, const CIntPair& pointer, double fNow,
                             const CIntPair& screen)
{
    if (pBox == nullptr)
        return;
    if (!_LastPointer || _LastPointer->x != pointer.x || _LastPointer->y != pointer.y)
    {
        // The fraction is dropped: a move at 10.7 is kept as 10, so the delayed text is due once
        // the clock passes 11.0.
        _iLastMoveSecond = static_cast<std::int64_t>(std::floor(fNow));
        _LastPointer = pointer;
    }
    const bool bRested = fNow - static_cast<double>(_iLastMoveSecond) > 1.0;
    const CString sText = ComposeText(tooltip, bRested);
    if (sText != _sShown)
        Show(*pBox, sText);
    if (_sShown.IsEmpty())
        return;

    // Read after Show, so that the size belongs to the text now in the box.
    const CPoint16 size = pBox->GetTextSize();
    std::int32_t iX = tooltip._nX;
    std::int32_t iY = tooltip._nY;
    if (!tooltip._bBelow)
        iY -= size.y;
    if (iX + size.x > screen.x)
        iX = screen.x - size.x;
    if (iY + size.y > screen.y)
        iY = screen.y - size.y;
    // x fills the low half and y the high half. The 16-bit casts keep a negative x, such as -100
    // for a 900-wide box on an 800-wide screen, from spilling into y.
    pBox->SetPosition(static_cast<std::uint32_t>(static_cast<std::uint16_t>(iX))
                      | (static_cast<std::uint32_t>(static_cast<std::uint16_t>(iY)) << 16));
}

void CTooltipDisplay::Reset()
{
    _sShown = CString();
    _LastPointer.reset();
    _iLastMoveSecond = 0;
}

void CTooltipDisplay::Show(CTextBox& box, const CString& sText)
{
    _sShown = sText;
    const std::int32_t iWidth = static_cast<std::int32_t>(box.GetMaxWidth()) - 3 * box.GetBorderSize().x;
    // A width of zero or less becomes 0, since the unsigned cast would turn it into a huge one.
    box.SetTextWrapped(sText, static_cast<std::uint16_t>(iWidth > 0 ? iWidth : 0));
    if (sText.IsEmpty())
    {
        box.HideText();
        box.Hide();
        return;
    }
    box.Show();
    box.ShowText();
    box.BringToFront();
}
