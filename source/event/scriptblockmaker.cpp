/*
 * Lets the databases hold and run event scripts through the plain interfaces of script blocks. The
 * installed maker hands out wrappers around a trigger list or an effect list; each wrapper is read
 * once from script and then asked with a country and a province, from which it builds a scope of
 * its own.
 */
#include "event/scriptblockmaker.h"

#include "event/effectlist.h"
#include "event/eventscope.h"
#include "event/triggerlist.h"

namespace
{
    // A default scope takes the country and the province.
    void PutInScope(CEventScope& scope, const CCountryTag& country, std::int32_t iProvince)
    {
        scope.SetCountry(country);
        scope.SetProvince(iProvince);
    }

    class CTriggerConditions : public CScriptConditions
    {
    public:
        void Read(CPersistentReader& reader) override { _trigger.Read(reader); }
        bool Holds(const CCountryTag& country, std::int32_t iProvince) const override
        {
            // The scope lives for this call alone, so draws made while testing do not shift the
            // outcome of a later call.
            CEventScope scope;
            PutInScope(scope, country, iProvince);
            return _trigger.Evaluate(scope);
        }
        CString GetText() const override { return _trigger.GetWording(); }

    private:
        CTriggerList _trigger;
    };

    class CEffectBlock : public CScriptEffects
    {
    public:
        void Read(CPersistentReader& reader) override { _effects.Read(reader); }
        void Execute(const CCountryTag& country, std::int32_t iProvince) const override
        {
            CEventScope scope;
            PutInScope(scope, country, iProvince);
            _effects.Execute(scope);
        }
        void ExecuteSeeded(const CCountryTag& country, std::int32_t iProvince, std::int32_t iSeed) const override
        {
            CEventScope scope;
            PutInScope(scope, country, iProvince);
            // The seed has to be set before the effects run, since they draw from this scope's
            // generator.
            scope.SetSeed(iSeed);
            _effects.Execute(scope);
        }
        CString GetTooltip(const CCountryTag& country, std::int32_t iProvince) const override
        {
            CEventScope scope;
            PutInScope(scope, country, iProvince);
            return _effects.GetTooltip(scope);
        }

    private:
        CEffectList _effects;
    };

    // Installed by address, so it must outlast every use by the databases; at namespace scope it
    // lives as long as the program.
    const CEventScriptBlockMaker g_maker;
}

CScriptConditions* CEventScriptBlockMaker::MakeConditions() const
{
    // The caller receives a bare new object and has to see to its deletion.
    return new CTriggerConditions();
}

CScriptEffects* CEventScriptBlockMaker::MakeEffects() const
{
    return new CEffectBlock();
}

void InstallEventScripts()
{
    SetScriptBlockMaker(&g_maker);
}

void RemoveEventScripts()
{
    SetScriptBlockMaker(nullptr);
}
