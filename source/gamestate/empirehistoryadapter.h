// CEmpireHistoryAdapter: the game's empire as the history sees it. The emperor is the
// CEmpire's (set without a history entry, a tag that names no country clears it); the
// electors stay in the plain target's list until the empire keeps its own.
#pragma once

#include "history/countryhistorytarget.h"

class CEmpire;

class CEmpireHistoryAdapter : public CEmpireHistoryTarget
{
public:
    explicit CEmpireHistoryAdapter(CEmpire& empire);
    ~CEmpireHistoryAdapter() override;

    CString GetEmperor() const override;
    void SetEmperor(const CString& sTag) override;

private:
    CEmpire& _empire;
};
