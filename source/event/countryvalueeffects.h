// The action keywords that change a number of the scope's country: money, prestige,
// inflation, stability, war exhaustion, manpower, the traditions, badboy, the capital, the
// loan size and the envoys, and the two kinds of key that name a database entry: a domestic
// policy slider (its position moves by the value) and a technology table (the value is
// invested in it). Each describes itself in one line; the country's own operations clamp.
#pragma once

#include "event/effectregistry.h"
#include "event/effectvalues.h"

class CPolicy;
class CTechnologyTable;

// A policy slider's name as the key: the country's position moves by the value.
class CPolicyEffect : public CIntEffect
{
public:
    explicit CPolicyEffect(const CPolicy* pPolicy) : _pPolicy(pPolicy) {}
    void Execute(CEventScope& scope) const override;
    CString GetHeaderText(CEventScope& scope) const override;

private:
    const CPolicy* _pPolicy;
};

// A technology table's name as the key: the value is invested in the table.
class CTechnologyEffect : public CIntEffect
{
public:
    explicit CTechnologyEffect(const CTechnologyTable* pTable) : _pTable(pTable) {}
    void Execute(CEventScope& scope) const override;
    CString GetHeaderText(CEventScope& scope) const override;

private:
    const CTechnologyTable* _pTable;
};

void RegisterCountryValueEffects(CEffectTable& table);
