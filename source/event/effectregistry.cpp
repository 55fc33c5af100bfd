#include "event/effectregistry.h"

#include "event/countryvalueeffects.h"
#include "event/identityeffects.h"
#include "event/limitedeffect.h"
#include "event/provinceeffects.h"
#include "event/standinvocabulary.h"

namespace
{
    CEffectTable BuildTable()
    {
        CEffectTable table;
        RegisterScopeBlockEffects(table);
        RegisterCountryValueEffects(table);
        RegisterIdentityEffects(table);
        RegisterProvinceEffects(table);
        RegisterStandInEffects(table);
        return table;
    }
}

CEffectTable& GetEffectTable()
{
    static CEffectTable s_table = BuildTable();
    return s_table;
}
