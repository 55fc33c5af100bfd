// CLeaderView: the domestic panel's page of the player's military leaders (its name is
// "LEADER"): every leader with its type, name, command and four skills, the army and navy
// tradition, and the buttons that recruit a general, an admiral, an explorer or a
// davadirezoze, or make the ruler a general. Each button asks the player's country to post
// its order (`create_leader`, `convert_king`); nothing is confirmed first.
//
// Promises:
// - it writes no game state;
// - Update keeps the five buttons' states current every frame and rebuilds the list only when
//   the number of leaders changed (a leader that joined shows from the frame after its order
//   ran).
// The window is the GUI manager's, the rows the list's. Main thread only.
#pragma once

#include "domestic/domesticview.h"
#include "gui/guiownerdelegate.h"

class CLeaderView : public CDomesticView
{
public:
    using CLeaderViewDelegate = CGuiOwnerDelegate<CLeaderView>;

    // The controller passes "domesticpanel_leaders".
    CLeaderView(const CString& sWindowType, CDomesticHost* pHost);

    void Show() override;
    void Update() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;
    CString GetName() const override { return CString("LEADER"); }

    void RebuildLeaderList();
    void OnRecruitGeneral();
    void OnRecruitAdmiral();
    void OnRecruitExplorer();
    void OnRecruitDavadirezoze();
    void OnRulerToGeneral();

    // A tradition of 0..1 as the page writes it: "52%" for 0.523.
    static CString TraditionText(CFixedPoint fTradition);

private:
    void Recruit(int iType) const;

    CLeaderViewDelegate _GeneralDelegate;
    CLeaderViewDelegate _AdmiralDelegate;
    CLeaderViewDelegate _ExplorerDelegate;
    CLeaderViewDelegate _DavadirezozeDelegate;
    CLeaderViewDelegate _RulerDelegate;
};
