// A script block maker for the database tests: its blocks keep the keys of their lines (the
// values skipped), its conditions hold for the country "CAS" only, and its effects describe
// themselves by their keys. Installed while the object lives.
#pragma once

#include "database/scriptblocks.h"
#include "foundation/persistentreader.h"

#include <string>
#include <vector>

class CRecordingConditions : public CScriptConditions
{
public:
    void HandleToken(CPersistentReader& reader, std::uint32_t) override
    {
        _asKeys.push_back(reader.GetKey().GetText().ToStdString());
        reader.SkipValue();
    }
    bool Holds(const CCountryTag& country, std::int32_t) const override { return country.GetText() == "CAS"; }

    std::vector<std::string> _asKeys;
};

class CRecordingEffects : public CScriptEffects
{
public:
    void HandleToken(CPersistentReader& reader, std::uint32_t) override
    {
        _sKeys += reader.GetKey().GetText().ToStdString() + " ";
        reader.SkipValue();
    }
    void Execute(const CCountryTag&, std::int32_t) const override {}
    CString GetTooltip(const CCountryTag&, std::int32_t) const override { return CString(_sKeys); }

    std::string _sKeys;
};

class CRecordingScriptMaker : public CScriptBlockMaker
{
public:
    CRecordingScriptMaker() { SetScriptBlockMaker(this); }
    ~CRecordingScriptMaker() override { SetScriptBlockMaker(nullptr); }
    CScriptConditions* MakeConditions() const override { return new CRecordingConditions(); }
    CScriptEffects* MakeEffects() const override { return new CRecordingEffects(); }
};
