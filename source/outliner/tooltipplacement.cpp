#include "outliner/tooltipplacement.h"

#include "gui/fixedwindow.h"
#include "gui/guimanager.h"
#include "gui/listbox.h"
#include "gui/listentry.h"

namespace
{
    // Hangs below the anchor, or stands on it in the lowest fifth of the screen.
    CTooltip Hang(CTooltip tooltip, std::int32_t iScreenHeight)
    {
        if (0.8f * static_cast<float>(iScreenHeight) < static_cast<float>(tooltip._nY))
            tooltip._bBelow = false;
        else
            tooltip._nY = static_cast<std::int16_t>(tooltip._nY + 64);
        return tooltip;
    }

    // Windows nest only a few deep; the bound keeps a broken tree from looping.
    constexpr int _MAX_NESTING_ = 16;

    // The element is one of the window's: made from its type, or added to it at run time (an
    // event window's option buttons); both stand in the window's space.
    bool IsChildOf(const CWindow& window, const CGuiElement& element)
    {
        if (window.MadeChild(&element))
            return true;
        for (const CGuiElement* pAdded : window.GetAddedElements())
            if (pAdded == &element)
                return true;
        return false;
    }

    // The list box whose row the window is; null for none.
    const CListBox* ListOfRow(const CGuiManager& manager, const CGuiElement& window)
    {
        for (CGuiElement* pObject : manager.GetObjects())
            if (const CListBox* pList = dynamic_cast<const CListBox*>(pObject))
                for (const CListEntry* pRow : pList->GetRows())
                    if (pRow->GetWindow() == &window)
                        return pList;
        return nullptr;
    }

    CPoint16 Add(const CPoint16& first, const CPoint16& second)
    {
        return CPoint16(static_cast<std::uint16_t>(first.x + second.x), static_cast<std::uint16_t>(first.y + second.y));
    }

    // The element's place in what holds it, plus where that stands: a window's child stands
    // in its window, a list row's window in its list box, which stands in its own window. A
    // scrolling window places its parts on the screen itself (its scroll offsets in).
    CPoint16 ScreenPosition(const CGuiManager& manager, const CGuiElement& element, int iDepth)
    {
        const CPoint16 position = element.GetPosition();
        if (iDepth >= _MAX_NESTING_)
            return position;
        for (CGuiElement* pObject : manager.GetObjects())
        {
            const CWindow* pWindow = dynamic_cast<const CWindow*>(pObject);
            if (pWindow == nullptr || pWindow == &element || !IsChildOf(*pWindow, element))
                continue;
            return Add(ScreenPosition(manager, *pWindow, iDepth + 1), position);
        }
        if (dynamic_cast<const CWindow*>(&element) != nullptr)
            if (const CListBox* pList = ListOfRow(manager, element))
                return Add(ScreenPosition(manager, *pList, iDepth + 1), position);
        return position;
    }
}

CPoint16 GetElementScreenPosition(const CGuiManager* pManager, const CGuiElement& element)
{
    return pManager != nullptr ? ScreenPosition(*pManager, element, 0) : element.GetPosition();
}

CTooltip PlaceTooltip(const CTooltip& tooltip, const CPoint16& elementPosition, std::int32_t iScreenHeight)
{
    CTooltip placed = tooltip;
    placed._nX = static_cast<std::int16_t>(placed._nX + static_cast<std::int16_t>(elementPosition.x));
    placed._nY = static_cast<std::int16_t>(placed._nY + static_cast<std::int16_t>(elementPosition.y));
    return Hang(placed, iScreenHeight);
}

CTooltip PlaceTooltipAt(const CTooltip& tooltip, const CPoint16& elementPosition, std::int32_t iScreenHeight)
{
    CTooltip placed = tooltip;
    placed._nX = static_cast<std::int16_t>(elementPosition.x);
    placed._nY = static_cast<std::int16_t>(elementPosition.y);
    return Hang(placed, iScreenHeight);
}
