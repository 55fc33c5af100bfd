// The empire's window: the emperor's flag, one flag per member state (a country that exists
// and whose capital lies in the empire) in rows of 15, and one entry per elector with the flag
// of the candidate it would vote for today and the player's relation with it. A click on a
// member's or elector's flag selects that country's capital and centres the map on it; a
// click on a candidate's flag opens the candidate's capital.
//
// Promises:
// - it writes no game state, and asks only what stores nothing: an elector's candidate comes
//   from the country's query (CCountry::FindImperialVote), and the states-in-empire text
//   from a scaled copy of the empire's modifier, so opening and hovering the window change
//   no save;
// - everything is laid out at the refresh and does not follow the game while it stays open;
//   an elector that no longer exists is logged once a refresh and leaves no gap; the numbers
//   in the added names count from 0 at every refresh.
// The flags and texts are the GUI manager's; each holder closes its widgets when it goes (at
// the next refresh, or with the window). Main thread only.
#pragma once

#include <memory>
#include <vector>

#include "database/countrytag.h"
#include "foundation/intpair.h"
#include "gui/guiownerdelegate.h"
#include "ingame/ingamewindows.h"
#include "panels/panellookup.h"

class CDomesticHost;
class CEngineButton;
class CGuiElement;
class CInstantTextBox;
class CPositionType;

// One member's flag.
class CHreCountryShield
{
public:
    using CHreCountryShieldDelegate = CGuiOwnerDelegate<CHreCountryShield>;

    // The widget shows the country's flag; it is closed with the holder.
    CHreCountryShield(CDomesticHost* pHost, CEngineButton* pWidget, const CCountryTag& country);
    virtual ~CHreCountryShield();
    CHreCountryShield(const CHreCountryShield&) = delete;
    CHreCountryShield& operator=(const CHreCountryShield&) = delete;

    virtual void Show();
    virtual void Hide();
    bool CountryExists() const;
    bool IsInEmpire() const;
    CEngineButton* GetWidget() const { return _pWidget; }
    const CCountryTag& GetTag() const { return _Country; }

    // The country's capital selected (unless it is already) and the map centred on it.
    void OnClick();

protected:
    CDomesticHost* _pHost;          // not owned

private:
    CEngineButton* _pWidget;        // the GUI manager's; may be null
    CCountryTag _Country;
    CHreCountryShieldDelegate _Delegate;
};

// One elector: its flag, its candidate's flag and the player's relation with it (none for
// the player's own seat).
class CHreElectorShield : public CHreCountryShield
{
public:
    using CHreElectorShieldDelegate = CGuiOwnerDelegate<CHreElectorShield>;

    CHreElectorShield(CDomesticHost* pHost, CEngineButton* pWidget, const CCountryTag& country, CEngineButton* pVoteWidget,
                      CInstantTextBox* pRelation);
    ~CHreElectorShield() override;

    void Show() override;
    void Hide() override;
    // The candidate asked afresh and shown; the relation written.
    void Refresh();
    // The candidate's capital opened in its panel, and the map centred on it.
    void OnVoteClick();

    CEngineButton* GetVoteWidget() const { return _pVoteWidget; }
    CInstantTextBox* GetRelationText() const { return _pRelation; }
    const CCountryTag& GetVoteTag() const { return _Vote; }

private:
    CEngineButton* _pVoteWidget;    // the GUI manager's; may be null
    CCountryTag _Vote;              // "---" until refreshed
    CInstantTextBox* _pRelation;    // the GUI manager's; null for the player's own seat
    CHreElectorShieldDelegate _VoteDelegate;
};

class CHreView : public CEmpireWindow
{
public:
    using CHreViewDelegate = CGuiOwnerDelegate<CHreView>;
    static constexpr int _ROW_LENGTH_ = 15;

    // From "hre_window" under the host's scene, hidden.
    explicit CHreView(CDomesticHost* pHost);
    ~CHreView() override;
    CHreView(const CHreView&) = delete;
    CHreView& operator=(const CHreView&) = delete;

    bool IsShown() const override { return _bShown; }
    // Rebuilt from the game and opened.
    void Refresh() override;
    // Hidden with every flag; the window forgets them.
    void Close() override;
    CTooltip GetTooltip(const CGuiElement* pElement) const override;

    // Where the members' flags stand: rows of 15 from the start, the first centred on its
    // x, each later row at the first one's x and lower by the step's x.
    static std::vector<CIntPair> MemberPositions(CIntPair start, CIntPair step, int iCount);

    CWindow* GetWindow() const { return _pWindow; }
    // What was missing from the interface.
    const CPanelLookup& GetLookup() const { return _Lookup; }
    const std::vector<std::unique_ptr<CHreCountryShield>>& GetMemberShields() const { return _apMembers; }
    const std::vector<std::unique_ptr<CHreElectorShield>>& GetElectorShields() const { return _apElectors; }

private:
    const CPositionType* Position(const char* pName) const;

    CDomesticHost* _pHost;          // not owned
    CWindow* _pWindow;              // the GUI manager's; null without the window type
    bool _bShown = false;
    CHreViewDelegate _CloseDelegate;
    CEngineButton* _pCloseButton = nullptr;
    std::vector<std::unique_ptr<CHreCountryShield>> _apMembers;      // every country, index order
    std::vector<std::unique_ptr<CHreElectorShield>> _apElectors;     // the empire's order
    mutable CPanelLookup _Lookup;
};
