// The script blocks that objects of the databases hold (a triggered modifier's trigger, a spy
// action's conditions and its effect): the database reads each as a block and asks it about a
// country and a province, and knows nothing of the script language, which the game's
// simulation above it implements and whose maker it installs at start-up.
//
// Without a maker (a tool, the database's own tests) a block is skipped whole when read and
// left out: the holder then treats it as absent (conditions that always hold, no effect).
#pragma once

#include "database/countrytag.h"
#include "foundation/persistent.h"
#include "foundation/string.h"

#include <cstdint>
#include <memory>

class CPersistentReader;

// Conditions, tested in a scope of the country and the province (0 for none) at the scope's
// default date.
class CScriptConditions : public CPersistent
{
public:
    virtual bool Holds(const CCountryTag& country, std::int32_t iProvince) const = 0;
    // The conditions in words, for the player, a line each.
    virtual CString GetText() const { return CString(); }
};

// Effects, executed or described in a scope of the country and the province.
class CScriptEffects : public CPersistent
{
public:
    virtual void Execute(const CCountryTag& country, std::int32_t iProvince) const = 0;
    // The same with the scope's seed field set to the value (its own generator is not
    // reseeded); blocks without a scope of their own ignore the seed.
    virtual void ExecuteSeeded(const CCountryTag& country, std::int32_t iProvince, std::int32_t iSeed) const;
    virtual CString GetTooltip(const CCountryTag& country, std::int32_t iProvince) const = 0;
};

class CScriptBlockMaker
{
public:
    virtual ~CScriptBlockMaker();
    virtual CScriptConditions* MakeConditions() const = 0;
    virtual CScriptEffects* MakeEffects() const = 0;
};

// Not owned; null removes it.
void SetScriptBlockMaker(const CScriptBlockMaker* pMaker);
const CScriptBlockMaker* GetScriptBlockMaker();

// The block of the reader's statement, read into a block of the installed maker; without a
// maker the block is skipped and null answered.
std::unique_ptr<CScriptConditions> ReadScriptConditions(CPersistentReader& reader);
std::unique_ptr<CScriptEffects> ReadScriptEffects(CPersistentReader& reader);
