// CCreateVassalDialog: the question before a country is released as the player's vassal:
// both shields show the vassal, the description counts the provinces it would get. Agreeing
// marks the vassal pending in the overview and posts one `createvassal` (the vassal, the
// releasing country) through the session, which every machine executes on its tick;
// declining posts nothing. The dialog goes by itself once the vassal exists (a second
// dialog for it was agreed to, for instance). Main thread only.
#pragma once

#include "database/countrytag.h"
#include "dialogs/dialog.h"

class CCountryView;
class CDomesticHost;

class CCreateVassalDialog : public CDialog
{
public:
    // On the dialog type "DefaultDiplomacyDialog", not movable.
    CCreateVassalDialog(CDomesticHost* pHost, CCountryView* pView, const CCountryTag& vassal,
                        const CCountryTag& releaser);

    void OnAgree() override;
    // While the vassal does not exist.
    bool IsValid() override;

    const CCountryTag& GetVassal() const { return _vassal; }
    const CCountryTag& GetReleaser() const { return _releaser; }

private:
    CDomesticHost* _pHost;      // not owned
    CCountryView* _pView;       // not owned; the tab outlives the dialogs
    CCountryTag _releaser;
    CCountryTag _vassal;
};
