// CColonyView: the province panel's colonisation window, for a province no country owns and
// for a colony of the player: the province's name and base tax, what a colonist would take
// (days, chance, cost), the natives (number, hostility, ferocity, kind), the colony's size,
// whether the province lies on a sea, and a button that sends a colonist.
//
// Promises:
// - it never writes game state: the button posts one `send_colonist`, which every machine
//   tests again and executes, and waits disabled until the next frame sets it anew;
// - it writes its texts only when it opens and when the owner or one of five numbers
//   (days, city size, whole percent of the chance, natives, cost) changes; the button's
//   state is set every frame;
// - a province that has become a city of the player or of another country is handed back to
//   the panel once; a city without an owner stays here (the panel keeps such a province in
//   colonisation), so the hand-back never comes back to this window;
// - its window and every child carry the tooltip word "colony_view".
// The window is the GUI manager's; the view owns nothing. Main thread only.
#pragma once

#include <cstdint>

#include "database/countrytag.h"
#include "gui/guidelegate.h"
#include "panels/panellookup.h"
#include "gamestate/tooltips.h"

class CGuiElement;
class CProvince;
class CProvincePanel;
class CWindow;

class CColonyView : public CGuiDelegate
{
public:
    // The window is "colonize", which the panel made and registered as its "ColonyWindow".
    CColonyView(CProvincePanel* pPanel, CWindow* pWindow);
    ~CColonyView() override;
    CColonyView(const CColonyView&) = delete;
    CColonyView& operator=(const CColonyView&) = delete;

    // Captures the numbers and writes the window.
    void Show();
    void Hide();
    bool IsShown() const { return _bShown; }
    // The frame's step while shown.
    void Update();
    // Every control from the province's state; shows the window.
    void Refresh();
    void OnColonizeClicked();
    CTooltip GetTooltip(CGuiElement* pElement);

    CWindow* GetWindow() const { return _pWindow; }
    int GetRefreshCount() const { return _iRefreshes; }
    const CPanelLookup& GetLookup() const { return _Lookup; }

    // The delegate's events: only the click does something.
    void OnClick() override { OnColonizeClicked(); }
    void OnRadioClick() override {}
    void OnPress() override {}
    void OnRelease() override {}
    void OnFrameChange() override {}

private:
    struct SNumbers
    {
        std::int32_t _iTravelDays = 0;
        std::int32_t _iCitySize = 0;
        std::int32_t _iChance = 0;
        std::int32_t _iNativeSize = 0;
        std::int32_t _iCost = 0;
        bool operator==(const SNumbers&) const = default;
    };

    CProvince* Province() const;
    SNumbers Capture(const CProvince& province) const;
    void SetText(const char* pName, const CString& sText);
    bool CanSend(const CProvince& province) const;

    CProvincePanel* _pPanel;     // not owned
    CWindow* _pWindow;           // the manager's
    bool _bShown;
    CCountryTag _owner;          // the owner when the numbers were captured
    SNumbers _Numbers;
    int _iRefreshes;             // how often the texts were written
    CPanelLookup _Lookup;
};
