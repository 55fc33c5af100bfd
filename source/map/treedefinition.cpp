/*
 * Fills a tree kind from its definition block, one key per HandleToken call; texture and density
 * are stored as they come, so a repeated key overwrites the earlier value.
 */
#include "map/treedefinition.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CTreeDefinition::CTreeDefinition(const CString& sName) : _sName(sName), _fDensity(1.0f) {}

CTreeDefinition::~CTreeDefinition() = default;

void CTreeDefinition::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_TREE_DENSITY_:
        // A text that is no number gives 0, not the previous value.
        _fDensity = static_cast<float>(reader.GetValue().ToDouble());
        break;
    case _KEYWORD_TEXTURE_:
        reader.ReadString(_sTexture);
        break;
    default:
        // The value must be consumed, or it would be read as the next key.
        reader.SkipValue();
        break;
    }
}
