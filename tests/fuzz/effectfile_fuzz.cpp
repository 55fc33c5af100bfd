// Fuzz target of the effect file reader (effect files come from mods): a file that reads
// has techniques, each with passes that have both sources; one that does not says why and
// keeps nothing.
#include "render/effectdescription.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t iSize)
{
    CEffectDescription description;
    CString sError;
    if (description.Parse(reinterpret_cast<const char*>(pData), iSize, sError))
    {
        if (description.GetTechniques().empty())
            std::abort();
        for (const CEffectDescription::STechnique& technique : description.GetTechniques())
            for (const CEffectDescription::SPass& pass : technique._aPasses)
                if (pass._sVertexSource.IsEmpty() || pass._sFragmentSource.IsEmpty())
                    std::abort();
    }
    else if (sError.IsEmpty() || !description.GetTechniques().empty())
        std::abort();
    return 0;
}
