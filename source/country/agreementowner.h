// CAgreementOwner: the holder of the agreements in force (the game's diplomacy list). Removing
// an agreement drops the owner's share of it; an agreement nobody else shares is freed then.
#pragma once

class CDiplomaticAgreement;

class CAgreementOwner
{
public:
    virtual ~CAgreementOwner();
    virtual void RemoveAgreement(CDiplomaticAgreement* pAgreement) = 0;
};
