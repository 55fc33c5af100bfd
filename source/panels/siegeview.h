// The siege window ("siege"): CSiegeView shows one running siege (both sides' flags, the
// walls, the garrison, both sides' morale, the besiegers' troops and attrition, the assault
// and breach marks, the day's status) and lets the player who leads the besieging side order
// an assault.
//
// Promises:
// - it writes no game state: the assault button posts one `assault` command for the first
//   besieging unit through the screen's session, and the siege assaults once every machine
//   has executed it;
// - every Update first checks that the besieged province still holds this siege; a siege
//   that ended or was replaced is never read again, and the window reports itself done;
// - the close button only marks the window; its next Update clears the map selection and
//   reports itself done;
// - a child missing from the window type is logged once and the step that needed it skipped.
// Main thread only.
#pragma once

#include <memory>

#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"
#include "panels/panellookup.h"

class CCombat;
class CProvince;
class CProvincePanelHost;
class CSiegeCombat;

class CSiegeView : public CSiegeWindow
{
public:
    CSiegeView(CProvincePanelHost& host, const std::shared_ptr<CCombat>& pSiege);
    ~CSiegeView() override;
    CSiegeView(const CSiegeView&) = delete;
    CSiegeView& operator=(const CSiegeView&) = delete;

    const CCombat* GetSubject() const override;
    CWindow* GetWindow() const override { return _pWindow; }
    // False once the province holds another siege or none, the besiegers have no country,
    // or after the close button (which clears the selection first).
    bool Update() override;
    void OnAssault();
    void OnClose() { _bClosed = true; }

    // The scale of both morale bars: the best land morale of the province's controller and
    // of the besieging countries, or the besiegers' average when that is higher.
    float GetMaxMorale(const CSiegeCombat& siege) const;
    const CPanelLookup& GetLookup() const { return _Lookup; }

private:
    // The siege while its province still holds it; null otherwise.
    std::shared_ptr<CSiegeCombat> CurrentSiege() const;
    void Refresh(const CSiegeCombat& siege);

    CProvincePanelHost& _Host;
    CWindow* _pWindow = nullptr;            // the GUI manager's; closed by the destructor
    std::weak_ptr<CCombat> _pSiege;
    CProvince* _pProvince = nullptr;        // the besieged province, for the whole game
    bool _bClosed = false;
    CGuiOwnerDelegate<CSiegeView> _AssaultDelegate;
    CGuiOwnerDelegate<CSiegeView> _CloseDelegate;
    CPanelLookup _Lookup;
};
