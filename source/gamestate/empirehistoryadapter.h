// CEmpireHistoryAdapter: the game's empire as the history sees it. The emperor is the
// CEmpire's (set without a history entry, a tag that names no country clears it), and so are
// the electors: the empire keeps the one list, in which history counts a country once.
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
    void AddElector(const CString& sTag) override;
    void RemoveElector(const CString& sTag) override;
    bool IsElector(const CString& sTag) const override;

private:
    CEmpire& _empire;
};
