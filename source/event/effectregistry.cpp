/*
 * Gathers the rows of all effect groups into one table, built when GetEffectTable is first called;
 * later calls return a reference to that same object, so changes to its rows persist.
 */
#include "event/effectregistry.h"

#include "event/countryvalueeffects.h"
#include "event/identityeffects.h"
#include "event/limitedeffect.h"
#include "event/provinceeffects.h"
#include "event/relationeffects.h"
#include "event/uniteffects.h"

namespace
{
    CEffectTable BuildTable()
    {
        CEffectTable table;
        RegisterScopeBlockEffects(table);
        RegisterCountryValueEffects(table);
        RegisterIdentityEffects(table);
        RegisterProvinceEffects(table);
        RegisterUnitEffects(table);
        RegisterRelationEffects(table);
        return table;
    }
}

CEffectTable& GetEffectTable()
{
    static CEffectTable s_table = BuildTable();
    return s_table;
}
