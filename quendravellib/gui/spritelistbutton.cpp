/*
 * Builds a set of extra sprites from a property list and keeps them in step with the button they
 * sit on. ApplyProperties creates and places them under the display object; from then on Show,
 * Hide and the four state methods run the base version first and repeat the change on the kept
 * sprites. Without a graphics object or display object the list stays empty, so those loops do
 * nothing.
 */
#include "gui/spritelistbutton.h"

#include <algorithm>

#include "gui/widgetdisplay.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/propertylist.h"

CSpriteListButton::CSpriteListButton(CGuiType* pType, CGraphics* pGraphics, CGuiManager* pManager,
                                     const SButtonValues& values, CGraphicsObject* pParent, std::int32_t iAreaWidth,
                                     std::int32_t iAreaHeight, bool bFlag)
    : CMultiSpriteButton(pType, pGraphics, pManager, values, pParent, iAreaWidth, iAreaHeight), _bFlag(bFlag)
{
}

CSpriteListButton::~CSpriteListButton()
{
    for (CGraphicsObject* pSprite : _apSprites)
        WidgetDisplay::Release(GetGraphics(), pSprite, this);
}

void CSpriteListButton::ApplyProperties(CPropertyList& properties)
{
    const CString sKey("sprites");
    const CString* pValue = properties.Find(sKey);
    // Tested before the graphics objects, so the entry is added even for a button that cannot show
    // sprites.
    if (pValue == nullptr)
    {
        properties.Add(sKey, CString());
        return;
    }
    CGraphics* pGraphics = GetGraphics();
    CGraphicsObject* pDisplay = GetDisplayObject();
    if (pGraphics == nullptr || pDisplay == nullptr)
        return;
    std::vector<CString> asNames;
    // Empty names go before counting, so "a;;b;" gives n = 2 and no gap. A name that fails later
    // still uses up its i, and its place stays empty.
    for (const CString& sName : pValue->Split(';'))
        if (!sName.IsEmpty())
            asNames.push_back(sName);
    // Sprites know their size once they hold their texture: the display object is shown
    // while the list is laid out.
    const bool bDisplayHidden = !pDisplay->IsVisible();
    if (bDisplayHidden)
        pDisplay->Show();
    const CPoint16Value outer = pDisplay->GetSize();
    const std::int32_t W = outer.x;
    const std::int32_t H = outer.y;
    const std::int32_t n = static_cast<std::int32_t>(asNames.size());
    for (std::int32_t i = 0; i < n; ++i)
    {
        const CString& sName = asNames[static_cast<std::size_t>(i)];
        CGraphicsObject* pSprite = pGraphics->CreateGuiObject(sName, pDisplay, false, CString());
        if (pSprite == nullptr)
            continue;
        pSprite->Show();
        const CPoint16Value inner = pSprite->GetSize();
        const std::int32_t w = inner.x;
        const std::int32_t h = inner.y;
        // Also keeps H / h below from dividing by zero.
        if (w <= 0 || h <= 0)
        {
            pGraphics->ReleaseObject(pSprite, false);
            continue;
        }
        // With W = 100, H = 40 and five sprites of 20 by 20: k = 2 and s = 80 / 2 = 40. Sprite 0
        // stands at (0, 20), sprite 1 at (0, 0), sprite 4 at (80, 20). When n is below k, n / k is
        // 0 and the test on it avoids a division by zero.
        const std::int32_t k = std::max(1, H / h);
        const std::int32_t c = i / k;
        const std::int32_t r = k - i % k;
        const std::int32_t s = n / k >= 1 ? (W - w) / (n / k) : 0;
        WidgetDisplay::PlaceInside(*pGraphics, pSprite, pDisplay, CIntPair(s * c, h * (r - 1)));
        pSprite->SetFrame(1);
        // Undoes the Show() needed for measuring when the button itself is hidden.
        if (!IsShown())
            pSprite->Hide();
        _apSprites.push_back(pSprite);
    }
    if (bDisplayHidden)
        pDisplay->Hide();
}

void CSpriteListButton::Show()
{
    CMultiSpriteButton::Show();
    for (CGraphicsObject* pSprite : _apSprites)
        pSprite->Show();
}

void CSpriteListButton::Hide()
{
    CMultiSpriteButton::Hide();
    // The screen pass draws the children of a hidden object.
    for (CGraphicsObject* pSprite : _apSprites)
        pSprite->Hide();
}

void CSpriteListButton::ShowExtraFrame(std::uint16_t iFrame)
{
    for (CGraphicsObject* pSprite : _apSprites)
        pSprite->SetFrame(iFrame);
}

void CSpriteListButton::ShowNormal()
{
    CMultiSpriteButton::ShowNormal();
    ShowExtraFrame(1);
}

void CSpriteListButton::ShowPressed()
{
    CMultiSpriteButton::ShowPressed();
    ShowExtraFrame(2);
}

void CSpriteListButton::ShowHover()
{
    CMultiSpriteButton::ShowHover();
    ShowExtraFrame(3);
}

void CSpriteListButton::ShowDisabled()
{
    CMultiSpriteButton::ShowDisabled();
    ShowExtraFrame(4);
}
