// CTooltipHost: what the in-game tooltip builders need of the screen that shows the tooltips
// (the in-game controller). The window sections hand an element to a window that explains its
// own contents and take that window's whole record; each answers the default record here, and
// the screen overrides it once its window exists. The builders only read: nothing here changes
// game state or posts a command. Main thread only.
#pragma once

#include <cstdint>

#include "foundation/point16.h"
#include "gamestate/tooltips.h"

class CCombat;
class CGuiElement;
class CProvince;
class CSession;
class CUnit;

class CTooltipHost
{
public:
    virtual ~CTooltipHost();

    // The window sections, in the order the dispatch tries them.
    // The message settings list: every row whose icon the element is answers, the last one wins.
    virtual CTooltip GetMessageSettingsTooltip(CGuiElement& element);
    // The row of diplomatic message icons.
    virtual CTooltip GetDiploMessageTooltip(CGuiElement& element);
    // The outliner asks the row that owns the element.
    virtual CTooltip GetOutlinerTooltip(CGuiElement& element);
    // The open combat view; the default record while none is open.
    virtual CTooltip GetCombatViewTooltip(CGuiElement& element);
    // The siege the open siege window shows; null while none is open or it shows none.
    virtual const CCombat* GetSiegeWindowSubject();
    // The chat player's shield: a record placed by the chat list itself.
    virtual CTooltip GetChatPlayerTooltip(CGuiElement& element);
    virtual CTooltip GetHreViewTooltip(CGuiElement& element);
    virtual CTooltip GetPapacyViewTooltip(CGuiElement& element);
    // The peace window, while it is shown.
    virtual bool IsPeaceViewShown();
    virtual CTooltip GetPeaceViewTooltip(CGuiElement& element);
    // The visible domestic tab.
    virtual CTooltip GetDomesticTabTooltip(CGuiElement* pElement) = 0;
    virtual CTooltip GetAlertTooltip(CGuiElement& element);
    // The province panel: its side windows, else its current page.
    virtual CTooltip GetProvincePanelTooltip(CGuiElement& element);
    // The unit of the first open unit panel that holds this very element; null for none.
    virtual CUnit* FindUnitOfElement(const CGuiElement& element);

    // What the common tooltips read.
    virtual bool IsMultiplayer() const = 0;
    // May be null.
    virtual CSession* GetSession() = 0;
    // The level the in-game settings menu shows (0 very easy .. 4 very hard); -1 while the
    // screen has no such menu.
    virtual std::int32_t GetSettingsMenuDifficulty() const;

    // The bottom of the screen's full-screen view, in pixels.
    virtual std::int32_t GetScreenHeight() const = 0;
    // Where the element stands on the screen; its own position by default.
    virtual CPoint16 GetElementPosition(const CGuiElement& element) const;

    // What the value tooltips read of the screen.
    // The economy tab's slider of the budget row (rows in the order of the country's budget
    // entries), in money a month; 0 without such a row.
    virtual float GetBudgetSliderValue(int iRow) const;
    // The number of objects selected on the map.
    virtual int GetSelectionCount() const;
    // The province the province panel shows; null before any.
    virtual const CProvince* GetPanelProvince() const;
};
