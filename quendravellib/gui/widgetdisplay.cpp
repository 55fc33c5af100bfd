#include "gui/widgetdisplay.h"

#include <algorithm>

#include "gui/guielement.h"
#include "gui/guimanager.h"
#include "gui/textbox.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "shell/soundsystem.h"

namespace WidgetDisplay
{
CGraphicsObject* NodeOf(CGraphics& graphics, CGraphicsObject* pParent)
{
    return pParent != nullptr ? pParent : &graphics.GetScreenRoot();
}

void Reattach(CGraphics& graphics, CGraphicsObject* pObject, CGraphicsObject* pParent)
{
    if (pObject == nullptr)
        return;
    pObject->Detach();
    pObject->AttachTo(NodeOf(graphics, pParent));
}

CPoint16 SizeOf(CGraphicsObject* pObject)
{
    if (pObject == nullptr)
        return CPoint16(0, 0);
    const CPoint16Value size = pObject->GetSize();
    return CPoint16(size.x, size.y);
}

CPoint16 ScreenPositionOf(CGraphicsObject* pObject)
{
    if (pObject == nullptr)
        return CPoint16(0, 0);
    const CVector2 position = pObject->GetPosition();
    return Point(static_cast<std::int32_t>(position.x), static_cast<std::int32_t>(position.y));
}

void Release(CGraphics* pGraphics, CGraphicsObject* pObject, CPickListener* pOwner)
{
    if (pGraphics == nullptr || pObject == nullptr)
        return;
    pGraphics->RemoveScreenPickable(pObject, pOwner);
    pObject->Detach();
    pGraphics->ReleaseObject(pObject, false);
}

void Withdraw(CGraphicsObject* pObject)
{
    if (pObject == nullptr)
        return;
    pObject->DetachFromParent();
    pObject->Hide();
}

void SetDrawnSize(CGraphicsObject* pObject, std::uint16_t iWidth, std::uint16_t iHeight)
{
    // Resizeable objects take their size as a variant: width low, height high.
    if (pObject != nullptr)
        pObject->SetVariant(static_cast<std::int32_t>(iWidth | (static_cast<std::uint32_t>(iHeight) << 16)));
}

void BringToFront(CGuiElement& widget, CGraphics* pGraphics, CGraphicsObject* pObject, CGraphicsObject* pParent)
{
    if (pGraphics != nullptr && pObject != nullptr)
        pGraphics->AttachToScreen(pObject, pParent);
    widget.GetManager()->BringToFront(&widget);
}

void SendToBack(CGuiElement& widget, CGraphics* pGraphics, CGraphicsObject* pObject, CGraphicsObject* pParent)
{
    if (pGraphics != nullptr && pObject != nullptr)
        pGraphics->SendToBack(pObject, pParent);
    widget.GetManager()->SendToBack(&widget);
}

void PlaceInside(CGraphics& graphics, CGraphicsObject* pChild, CGraphicsObject* pParent, const CIntPair& inside)
{
    // A child's translation adds to its parent's: it takes the part beyond the parent's.
    const CIntPair screen = graphics.GetScreenSize();
    const std::int32_t iParentHeight = pParent != nullptr ? pParent->GetSize().y : 0;
    pChild->SetPosition(CIntPair(inside.x + screen.x / 2, inside.y + screen.y / 2 - iParentHeight));
}

void ShowTooltip(CTextBox* pBox, bool bShow)
{
    if (pBox == nullptr)
        return;
    if (bShow)
    {
        // Over every window, also one brought up after the box was made (a panel opened since).
        if (!pBox->IsShown())
            pBox->BringToFront();
        pBox->Show();
        pBox->ShowText();
        return;
    }
    pBox->HideText();
    pBox->Hide();
}

void CloseTooltip(CTextBox*& pBox)
{
    if (pBox == nullptr)
        return;
    ShowTooltip(pBox, false);
    pBox->Close();
    pBox = nullptr;
}

CTextBox* MakeTooltip(CGuiManager* pManager, const CString& sType)
{
    if (pManager == nullptr || sType.IsEmpty() || sType == _NO_TOOLTIP_)
        return nullptr;
    return pManager->CreateTextBox(sType);
}

void PlaceTooltip(CTextBox* pBox, const CString& sText, const CPoint16& position)
{
    if (pBox == nullptr)
        return;
    // Wrapped to the box's width as the screens' own tooltips are, as many lines as it takes.
    const std::int32_t iWrap = static_cast<std::int32_t>(pBox->GetMaxWidth()) - 3 * pBox->GetBorderSize().x;
    pBox->SetTextWrapped(sText, static_cast<std::uint16_t>(std::max(0, iWrap)));
    std::int32_t iLeft = Signed(position.x) + 30;
    // A box that would run off the screen's right edge ends where the widget begins, so
    // that it is read whole and never covers the widget under the pointer.
    const std::int32_t iWidth = Signed(pBox->GetSize().x);
    const std::int32_t iScreenWidth = pBox->GetManager() != nullptr ? pBox->GetManager()->GetScreenSize().x : 0;
    if (iScreenWidth > 0 && iLeft + iWidth > iScreenWidth)
        iLeft = std::max(0, Signed(position.x) - iWidth);
    const std::uint32_t iX = static_cast<std::uint16_t>(iLeft);
    const std::uint32_t iY = static_cast<std::uint16_t>(Signed(position.y) + 10);
    pBox->SetPosition(iX | (iY << 16));
}

std::int32_t FindSound(const CString& sName)
{
    return sName.IsEmpty() ? -1 : GetSoundSystem()->GetSoundId(sName, true);
}

void PlaySound(std::int32_t iId)
{
    if (iId >= 0)
        GetSoundSystem()->Play(iId);
}
}
