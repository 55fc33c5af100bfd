// The windows the in-game controller opens, closes and drives but whose contents are other
// screens' work: the battle and siege windows, the selected units' panels, the single unit
// panel and the reorganisation window, the empire, papacy and peace windows, the go-to box,
// the outliner and the statistics ledger. Each is an interface here. The controller makes
// every one through one virtual maker of its own (CQevIdler::Make..., qevidlerwindows.cpp),
// which a test may override to put a recording window in its place.
//
// What every window promises the controller:
// - it never writes game state: orders go out as commands through the controller's session;
// - it holds the battle, siege or unit it shows by a weak reference or by id, never as a
//   pointer it trusts: the controller drops a window in the frame its subject goes, and a
//   unit is deselected (its panel dropped) before the unit is deleted;
// - it may clear the controller's map selection from inside its own Update (a close button
//   does); the controller then drops the window only after that Update has returned;
// - its destructor closes its GUI window (the GUI manager deletes it at its next update).
// Main thread only.
#pragma once

#include <cstdint>

#include "gamestate/tooltips.h"

class CCombat;
class CCountryTag;
class CGuiElement;
class CUnit;
class CWindow;

// A battle that selected units of the player fight in.
class CBattleWindow
{
public:
    virtual ~CBattleWindow() = default;
    // The battle shown; null once nobody holds it any more.
    virtual const CCombat* GetSubject() const = 0;
    // Brought to the front when opened; its width places the diplomatic icons. May be null.
    virtual CWindow* GetWindow() const = 0;
    // Once a frame after the selection has been brought in line.
    virtual void Update() = 0;
};

// A siege: the player's own besieged province, or one that selected units besiege.
class CSiegeWindow
{
public:
    virtual ~CSiegeWindow() = default;
    virtual const CCombat* GetSubject() const = 0;
    virtual CWindow* GetWindow() const = 0;
    // Once a frame; false when the siege is over or the window was closed: the controller
    // then drops it.
    virtual bool Update() = 0;
};

// One selected unit's entry in the list of selected units.
class CUnitEntryWindow
{
public:
    virtual ~CUnitEntryWindow() = default;
    virtual CUnit* GetUnit() const = 0;
    // Placed by the controller (the list's start and offset positions). May be null.
    virtual CWindow* GetWindow() const = 0;
    // Fills the entry from its unit.
    virtual void Refresh() = 0;
};

// The details of the one selected unit.
class CUnitDetailWindow
{
public:
    virtual ~CUnitDetailWindow() = default;
    virtual void SetUnit(CUnit* pUnit) = 0;
    // Shows the unit set last.
    virtual void Refresh() = 0;
    virtual void Hide() = 0;
    // Once a frame while exactly one unit is selected.
    virtual void Update() = 0;
};

// The reorganisation of two units standing together.
class CUnitReorgWindow
{
public:
    virtual ~CUnitReorgWindow() = default;
    virtual bool IsShown() const = 0;
    virtual void SetUnits(CUnit* pFirst, CUnit* pSecond) = 0;
    virtual void Show() = 0;
    // Hides it; a unit left without regiments or ships is disbanded by command.
    virtual void Close() = 0;
    // Once a frame while shown: the lists follow the units' regiments or ships. False once
    // either unit is gone or they stand apart: the controller then closes it.
    virtual bool Update() = 0;
};

// The empire's window.
class CEmpireWindow
{
public:
    virtual ~CEmpireWindow() = default;
    virtual bool IsShown() const = 0;
    // Rebuilds and shows it.
    virtual void Refresh() = 0;
    virtual void Close() = 0;
    // The tooltip of one of its elements; the empty record by default.
    virtual CTooltip GetTooltip(const CGuiElement*) const { return CTooltip(); }
};

// The papacy's window.
class CPapacyWindow
{
public:
    virtual ~CPapacyWindow() = default;
    virtual bool IsShown() const = 0;
    virtual void Open() = 0;
    virtual void Close() = 0;
    // Once a frame while shown.
    virtual void Update() = 0;
    // The curia changed: an open window shows it again.
    virtual void Refresh() = 0;
    virtual CTooltip GetTooltip(const CGuiElement*) const { return CTooltip(); }
};

// The peace negotiation with one other country.
class CPeaceWindow
{
public:
    virtual ~CPeaceWindow() = default;
    virtual bool IsShown() const = 0;
    virtual void Open(const CCountryTag& other) = 0;
    virtual void Close() = 0;
    // Once a frame while shown.
    virtual void Update() = 0;
    // After Open: the first stage shown (the estimate of how the other side will take terms).
    virtual void ShowPrePeace() = 0;
    virtual CTooltip GetTooltip(const CGuiElement*) const { return CTooltip(); }
};

// The go-to box.
class CGotoWindow
{
public:
    virtual ~CGotoWindow() = default;
    virtual bool IsShown() const = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
};

// The outliner beside the map.
class COutlinerWindow
{
public:
    virtual ~COutlinerWindow() = default;
    virtual bool IsShown() const = 0;
    // Also stores its settings.
    virtual void Close() = 0;
    // Rebuilds and shows it.
    virtual void Rebuild() = 0;
    virtual void ShowConfiguration() = 0;
    // Once a frame.
    virtual void Update() = 0;
    // The tooltip of the row that owns the element (every element of a row is named "outliner").
    virtual CTooltip GetTooltip(CGuiElement& element) = 0;
};

// The statistics ledger: made when it opens, deleted when it closes.
class CLedgerWindow
{
public:
    virtual ~CLedgerWindow() = default;
    virtual void Show() = 0;
    // Rebuilds the shown page keeping its scroll position.
    virtual void RefreshPage() = 0;
    virtual std::int32_t GetPage() const = 0;
};
