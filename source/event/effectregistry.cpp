#include "event/effectregistry.h"

#include "event/standinvocabulary.h"

namespace
{
    CEffectTable BuildTable()
    {
        CEffectTable table;
        RegisterStandInEffects(table);
        return table;
    }
}

CEffectTable& GetEffectTable()
{
    static CEffectTable s_table = BuildTable();
    return s_table;
}
