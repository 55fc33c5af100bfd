// CProvinceSubView: one of the province panel's switchable pages (information, centre of
// trade, buildings, regiments, ships). It fills a child window of the panel's window, keeps
// the province it shows, and is driven by the panel: Update (province) rebuilds it, Show and
// Hide show or hide it (in either order with Update), Refresh runs once a frame while it is
// shown, GetTooltip answers for its elements by their type names.
//
// The base's Update, Refresh and GetTooltip do nothing (an empty tooltip): a page whose
// contents come later stands in with them. Neither the window nor the panel is owned.
// Main thread only.
#pragma once

#include "gamestate/tooltips.h"

class CGuiElement;
class CProvince;
class CProvincePanel;
class CWindow;

class CProvinceSubView
{
public:
    CProvinceSubView(CProvincePanel* pPanel, CWindow* pWindow);
    virtual ~CProvinceSubView();
    CProvinceSubView(const CProvinceSubView&) = delete;
    CProvinceSubView& operator=(const CProvinceSubView&) = delete;

    // The window and every element in it.
    virtual void Show();
    virtual void Hide();
    virtual void Update(CProvince* pProvince);
    virtual void Refresh();
    virtual CTooltip GetTooltip(CGuiElement* pElement);

    // The window's shown flag; false without a window.
    bool IsShown() const;
    CWindow* GetWindow() const { return _pWindow; }
    CProvincePanel* GetPanel() const { return _pPanel; }
    CProvince* GetProvince() const { return _pProvince; }

protected:
    CWindow* _pWindow;           // the panel window's child; may be null
    CProvincePanel* _pPanel;     // not owned
    CProvince* _pProvince;       // not owned; null until the first Update
};
