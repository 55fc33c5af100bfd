// The dialogs in which the player of this machine answers another country's proposal: royal
// marriage, alliance, trade agreement, annexation, vassalisation, military access (asked or
// offered), call to arms, peace and province sale; and the succession war dialog, in which
// the player picks one of two claimants.
//
// A proposal dialog keeps its own copy of the action. Its answer writes 2 (accepted) or 1
// (declined) into the copy and posts the command the copy makes; the dialog writes nothing
// else. The open dialog refuses by itself, with the same command, on the first day after the
// proposal's date plus two months (the peace also once the war is over, the alliance at once
// when the two are allied already). A dialog whose window could not be made refuses at its
// first poll. The window grows for a title and description taller than its type allows.
// Main thread only.
#pragma once

#include <cstdint>
#include <memory>

#include "database/countrytag.h"
#include "dialogs/dialog.h"

class CDiplomaticAction;

class CProposalDialog : public CDialog
{
public:
    ~CProposalDialog() override;

    void OnAgree() override;
    void OnDecline() override;
    // Refuses past the deadline (or without a window); then whether it is still a proposal.
    bool IsValid() override;

    const CDiplomaticAction& GetAction() const { return *_pAction; }
    // The growth of the window made by the constructor.
    std::int32_t GetGrowth() const { return _iGrowth; }

protected:
    // The dialog over a clone of the action; pWhat names the proposal in the error line.
    CProposalDialog(CGameIdler* pIdler, const CDiplomaticAction& action, const char* pWhat);
    // False (logged) when the copy is no proposal.
    bool IsProposalCopy(const char* pWhat) const;
    // Shields, the description key with the actor's name as its argument, the action's
    // title, the captions and the growth at the threshold.
    void Fill(const char* pDescriptionKey, const char* pArgument, std::int32_t iThreshold,
              const CString& sList = CString(), bool bList = false);
    // The common refusals before the dialog's own: past the deadline or no window.
    bool RefusedByTime();
    void Answer(std::int32_t iStage);

    std::unique_ptr<CDiplomaticAction> _pAction;
    std::int32_t _iGrowth = 0;
};

class CRoyalMarriageRequestDialog : public CProposalDialog
{
public:
    CRoyalMarriageRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

class CAllianceRequestDialog : public CProposalDialog
{
public:
    CAllianceRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
    // Also refused once the two countries are allied.
    bool IsValid() override;
};

class CTradeRequestDialog : public CProposalDialog
{
public:
    CTradeRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

class CAnnexRequestDialog : public CProposalDialog
{
public:
    CAnnexRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

class CVassalRequestDialog : public CProposalDialog
{
public:
    CVassalRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

// Access asked for or offered: the same dialog, the action's own title.
class CMilitaryAccessRequestDialog : public CProposalDialog
{
public:
    CMilitaryAccessRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

// "LIST" names the other side of the actor's war with the country it calls against.
class CCallToArmsRequestDialog : public CProposalDialog
{
public:
    CCallToArmsRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

class CPeaceOfferDialog : public CProposalDialog
{
public:
    CPeaceOfferDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
    // Also refused once the two are no longer at war.
    bool IsValid() override;
};

class CSellProvRequestDialog : public CProposalDialog
{
public:
    CSellProvRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action);
};

// The player's country in a succession crisis backs one of two claimants: agree the first,
// decline the second. A button posts create_succession_war and leaves the dialog open; it
// ends once the claimants are at war or one of them owns nothing.
class CSuccessionWarDialog : public CDialog
{
public:
    CSuccessionWarDialog(CGameIdler* pIdler, const CCountryTag& first, const CCountryTag& second);

    void OnAgree() override;
    void OnDecline() override;
    bool IsValid() override;

    std::int32_t GetGrowth() const { return _iGrowth; }

private:
    void Back(const CCountryTag& chosen, const CCountryTag& other);

    CCountryTag _first;
    CCountryTag _second;
    std::int32_t _iGrowth = 0;
};

// The request dialog of a pending action of the player's country and the kind of its icon;
// null for an action that asks for none (answered, breaking, or of a kind without a dialog)
// and for a peace the country cannot refuse, whose acceptance is posted here instead.
CDialog* MakeRequestDialog(CGameIdler* pIdler, const CDiplomaticAction& action, std::int32_t& iKind);
