// The papacy's window: the country that controls the curia, and one entry per cardinal with
// the flag of the country that holds him, his name and seat, and the player's chance and
// price to bribe him. A bribe button posts `bribe_cardinal`; a click on any flag selects that
// country's capital and centres the map on it.
//
// Promises:
// - it writes no game state; the bribe is judged again where the command executes;
// - the i-th flag and bribe button belong to the i-th cardinal of the curia at the time of
//   use: when cardinals have gone since the window was built, buttons past the end keep
//   their last state and their clicks post nothing;
// - the entries are rebuilt at every opening (and when an executed bribe asks for it), not
//   when cardinals die or are seated.
// The entries are the GUI manager's. Main thread only.
#pragma once

#include <vector>

#include "database/countrytag.h"
#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"
#include "panels/panellookup.h"

class CCardinal;
class CDomesticHost;
class CEngineButton;
class CGuiElement;

class CPapacyView : public CPapacyWindow
{
public:
    using CPapacyViewDelegate = CGuiOwnerDelegate<CPapacyView>;

    // From "papacy_window" under the host's scene, hidden.
    explicit CPapacyView(CDomesticHost* pHost);
    ~CPapacyView() override;
    CPapacyView(const CPapacyView&) = delete;
    CPapacyView& operator=(const CPapacyView&) = delete;

    bool IsShown() const override { return _bShown; }
    // Rebuilt from the curia and shown.
    void Open() override { Show(); }
    void Close() override { Hide(); }
    // The bribe buttons enabled by whether the player may bribe their cardinals.
    void Update() override;
    // Shown again with the new state.
    void Refresh() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;

    void Show();
    void Hide();
    void OnClose() { Hide(); }
    void OnShieldClicked(CGuiElement* pElement);
    void OnBribeClicked(CGuiElement* pElement);

    CWindow* GetWindow() const { return _pWindow; }
    // What was missing from the interface.
    const CPanelLookup& GetLookup() const { return _Lookup; }
    const std::vector<CEngineButton*>& GetVoteShields() const { return _apShields; }
    const std::vector<CEngineButton*>& GetBribeButtons() const { return _apBribes; }
    // Where the first of the cardinals' entries stands: centred on the position's x.
    static std::int32_t FirstEntryX(std::int32_t iX, int iCount, std::int32_t iStep);

private:
    // The cardinal at the position of the curia's list, or null.
    CCardinal* CardinalAt(std::size_t iIndex) const;
    // The position of the element in the list, or npos.
    static std::size_t IndexOf(const std::vector<CEngineButton*>& apList, const CGuiElement* pElement);

    CDomesticHost* _pHost;                  // not owned
    CWindow* _pWindow = nullptr;            // the GUI manager's; null without the window type
    bool _bShown = false;
    CPapacyViewDelegate _CloseDelegate;
    CPapacyViewDelegate _ShieldDelegate;
    CPapacyViewDelegate _BribeDelegate;
    CEngineButton* _pCloseButton = nullptr;
    CEngineButton* _pController = nullptr;
    std::vector<CEngineButton*> _apShields; // the entries', in cardinal order
    std::vector<CEngineButton*> _apBribes;
    mutable CPanelLookup _Lookup;
};
