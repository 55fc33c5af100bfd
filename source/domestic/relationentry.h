// CRelationEntry: one row of the overview's relation list: the other country's tag code and
// name, and the player's relation value with it, coloured from red (-200) through (0.5, 0.5,
// 0) at 0 to green (+200). Its tooltip tells the relation's yearly drift. It reads the game
// state when made and when asked; it writes nothing. Main thread only.
#pragma once

#include "database/countrytag.h"
#include "gui/listentry.h"
#include "gamestate/tooltips.h"
#include "render/color.h"

class CDomesticHost;
class CGuiElement;
class CInstantTextBox;
struct CRelationListItem;

class CRelationEntry : public CListEntry
{
public:
    // From the template "domesticpanel_relation_entry"; only the item's tag is used.
    CRelationEntry(CDomesticHost* pHost, const CRelationListItem& item);

    // The element is the row's "name" or "value".
    bool HoldsElement(const CGuiElement* pElement) const;
    CTooltip GetTooltip() const;

    // The value shown for a relation (truncated toward zero) and its colour.
    static int ShownValue(float fValue);
    static CColor ColourOf(int iValue);
    // The tooltip's text for a monthly change: a year's worth, red when it falls.
    static CString DriftText(float fMonthly);

    const CCountryTag& GetCountry() const { return _tag; }

private:
    CDomesticHost* _pHost;          // not owned
    CCountryTag _tag;
    CInstantTextBox* _pName;        // the row window's; may be null
    CInstantTextBox* _pValue;
};
