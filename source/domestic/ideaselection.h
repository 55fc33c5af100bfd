// The offers of the policies page's two selection pages and their confirm dialogs. An idea
// selection button offers one national idea for the idea slot the player clicked; a government
// selection entry offers one form of government. Each decides whether its offer can be taken
// (shown by its button's state), explains why not in its tooltip, and on a click opens a
// confirm dialog naming the cost. Only agreeing changes the game, and only by posting
// `changeidea` or `changefog`; the command checks the rules again where it executes.
// Main thread only.
#pragma once

#include "dialogs/dialog.h"
#include "gamestate/tooltips.h"
#include "gui/guiownerdelegate.h"
#include "gui/listentry.h"

class CDomesticHost;
class CEngineButton;
class CGovernment;
class CGuiElement;
class CIdea;
class CMultiSpriteButton;
class CWindow;

// The stability a change from the player's government to this one costs: the conversion cost
// doubled, at least 1; 0 where the conversion is not allowed.
float GovernmentChangeCost(const CGovernment* pFrom, const CGovernment* pTo);

class CIdeaSelectionButton
{
public:
    using CIdeaSelectionDelegate = CGuiOwnerDelegate<CIdeaSelectionButton>;

    // A button of the type "idea_selection_button" in the parent window, hidden, its frame the
    // idea's number. Neither the idea nor the parent is owned.
    CIdeaSelectionButton(CDomesticHost* pHost, CIdea* pIdea, int iSlot, CWindow* pParent);
    ~CIdeaSelectionButton();
    CIdeaSelectionButton(const CIdeaSelectionButton&) = delete;
    CIdeaSelectionButton& operator=(const CIdeaSelectionButton&) = delete;

    void SetPosition(std::int16_t iX, std::int16_t iY);
    void Show();
    void Hide();
    // Disabled for an idea the country has, and for an occupied slot while stability is
    // below 0; the slot is kept for the dialog.
    void SetTargetSlot(int iSlot);
    bool IsOwnWidget(const CGuiElement* pWidget) const;
    CTooltip GetTooltip() const;
    // The confirm dialog, handed to the host.
    void OnClick();

    CIdea* GetIdea() const { return _pIdea; }
    int GetTargetSlot() const { return _iSlot; }
    CMultiSpriteButton* GetButton() const { return _pButton; }

private:
    // Whether the player's slot holds a real idea while stability is below 0.
    bool IsBlockedByStability() const;

    CIdeaSelectionDelegate _Delegate;
    CIdea* _pIdea;                      // not owned
    CDomesticHost* _pHost;              // not owned
    int _iSlot;
    CMultiSpriteButton* _pButton;       // the parent window's; may be null
};

class CGovernmentSelectionEntry : public CListEntry
{
public:
    using CGovernmentSelectionDelegate = CGuiOwnerDelegate<CGovernmentSelectionEntry>;

    // From the template "domesticpanel_fog_selection_entry"; its button enabled while the
    // player's government may change to this one.
    CGovernmentSelectionEntry(CDomesticHost* pHost, CGovernment* pGovernment);
    ~CGovernmentSelectionEntry() override;
    CGovernmentSelectionEntry(const CGovernmentSelectionEntry&) = delete;
    CGovernmentSelectionEntry& operator=(const CGovernmentSelectionEntry&) = delete;

    // The confirm dialog; the row is not marked selected.
    void Select() override;
    bool IsOwnWidget(const CGuiElement* pWidget) const;
    CTooltip GetTooltip() const;
    CTooltip GetCostTooltip() const;

    CGovernment* GetGovernment() const { return _pGovernment; }
    CEngineButton* GetButton() const { return _pButton; }

private:
    CGovernmentSelectionDelegate _Delegate;
    CGovernment* _pGovernment;          // not owned
    CDomesticHost* _pHost;              // not owned
    CEngineButton* _pButton;            // the row window's; may be null
};

// "Adopt the idea in the slot?" Agreeing posts `changeidea`; either answer closes the dialog
// and has the policies page return to its main page.
class CIdeaConfirmDialog : public CDialog
{
public:
    CIdeaConfirmDialog(CDomesticHost* pHost, CIdea* pIdea, int iSlot);
    void OnAgree() override;
    void OnDecline() override;
    bool IsValid() override { return true; }

    CIdea* GetIdea() const { return _pIdea; }
    int GetSlot() const { return _iSlot; }

private:
    CDomesticHost* _pHost;              // not owned
    CIdea* _pIdea;                      // not owned
    int _iSlot;
};

// "Change the government?" Agreeing posts `changefog` and returns the page to its main page;
// declining leaves the selection open.
class CGovernmentConfirmDialog : public CDialog
{
public:
    CGovernmentConfirmDialog(CDomesticHost* pHost, CGovernment* pGovernment);
    void OnAgree() override;
    void OnDecline() override;
    bool IsValid() override { return true; }

    CGovernment* GetGovernment() const { return _pGovernment; }

private:
    CDomesticHost* _pHost;              // not owned
    CGovernment* _pGovernment;          // not owned
};
