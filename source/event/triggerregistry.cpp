#include "event/triggerregistry.h"

#include "event/standinvocabulary.h"
#include "event/triggerlist.h"
#include "foundation/keywords.h"

namespace
{
    template <typename TTrigger>
    CTrigger* Make()
    {
        return new TTrigger();
    }

    CTriggerTable BuildTable()
    {
        CTriggerTable table;
        table.Register(_KEYWORD_AND_, &Make<CTriggerList>, true);
        table.Register(_KEYWORD_OR_, &Make<COrTrigger>, true);
        table.Register(_KEYWORD_NOT_, &Make<CNotTrigger>, true);
        RegisterStandInTriggers(table);
        return table;
    }
}

CTriggerTable& GetTriggerTable()
{
    static CTriggerTable s_table = BuildTable();
    return s_table;
}
