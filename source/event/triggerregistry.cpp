/*
 * Fills one shared keyword table with the containers and three further groups of tests, and hands
 * it out by reference.
 */
#include "event/triggerregistry.h"

#include "event/countryvaluetriggers.h"
#include "event/identitytriggers.h"
#include "event/provincetriggers.h"
#include "event/triggerlist.h"
#include "foundation/keywords.h"

namespace
{
    CTriggerTable BuildTable()
    {
        CTriggerTable table;
        table.Register(_KEYWORD_AND_, &MakeTrigger<CTriggerList>, true);
        table.Register(_KEYWORD_OR_, &MakeTrigger<COrTrigger>, true);
        table.Register(_KEYWORD_NOT_, &MakeTrigger<CNotTrigger>, true);
        RegisterCountryValueTriggers(table);
        RegisterProvinceTriggers(table);
        RegisterIdentityTriggers(table);
        return table;
    }
}

CTriggerTable& GetTriggerTable()
{
    // Later calls skip BuildTable, so a row changed through the returned reference stays changed
    // for later callers.
    static CTriggerTable s_table = BuildTable();
    return s_table;
}
