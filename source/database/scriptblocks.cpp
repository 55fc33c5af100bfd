/*
 * Reads script blocks by asking the installed maker for an empty block and letting the reader fill
 * it. The maker must be set before the databases are read, as a block skipped without one is not
 * kept for later.
 */
#include "database/scriptblocks.h"

#include "foundation/persistentreader.h"

namespace
{
    const CScriptBlockMaker* g_pMaker = nullptr;

    template <typename TBlock>
    std::unique_ptr<TBlock> ReadBlock(CPersistentReader& reader, TBlock* pBlock)
    {
        std::unique_ptr<TBlock> pOwned(pBlock);
        // Null comes from a missing maker or from the maker itself. The value is still consumed,
        // so that the reader can go on behind it.
        if (pOwned == nullptr)
            reader.SkipValue();
        else
            reader.ReadObject(*pOwned);
        return pOwned;
    }
}

CScriptBlockMaker::~CScriptBlockMaker() = default;

void SetScriptBlockMaker(const CScriptBlockMaker* pMaker)
{
    g_pMaker = pMaker;
}

const CScriptBlockMaker* GetScriptBlockMaker()
{
    return g_pMaker;
}

std::unique_ptr<CScriptConditions> ReadScriptConditions(CPersistentReader& reader)
{
    return ReadBlock(reader, g_pMaker != nullptr ? g_pMaker->MakeConditions() : nullptr);
}

void CScriptEffects::ExecuteSeeded(const CCountryTag& country, std::int32_t iProvince, std::int32_t) const
{
    Execute(country, iProvince);
}

std::unique_ptr<CScriptEffects> ReadScriptEffects(CPersistentReader& reader)
{
    return ReadBlock(reader, g_pMaker != nullptr ? g_pMaker->MakeEffects() : nullptr);
}
