#include "gamestate/empirehistoryadapter.h"

#include "country/empire.h"
#include "database/countrydatabase.h"

CEmpireHistoryAdapter::CEmpireHistoryAdapter(CEmpire& empire) : _empire(empire)
{
}

CEmpireHistoryAdapter::~CEmpireHistoryAdapter() = default;

CString CEmpireHistoryAdapter::GetEmperor() const
{
    return _empire.GetEmperor().GetText();
}

void CEmpireHistoryAdapter::SetEmperor(const CString& sTag)
{
    CCountryTag tag = GetCountryDatabase()->FindTag(sTag);
    if (sTag.Length() != 3)
        tag = CCountryTag();
    _empire.SetEmperor(tag, false);
}
