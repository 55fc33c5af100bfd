// CTreeDefinition: one kind of tree of the map, named by the key of its block in the tree
// definition file, with its texture and density. Unknown keys are passed over without a
// report; a block without them keeps an empty texture and density 1.0.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

class CTreeDefinition : public CPersistent
{
public:
    explicit CTreeDefinition(const CString& sName);
    ~CTreeDefinition() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    const CString& GetName() const;
    const CString& GetTexture() const;
    float GetDensity() const;

private:
    CString _sName;         // the block's key
    CString _sTexture;      // "texture"
    float _fDensity;        // "tree_density"
};

inline const CString& CTreeDefinition::GetName() const { return _sName; }
inline const CString& CTreeDefinition::GetTexture() const { return _sTexture; }
inline float CTreeDefinition::GetDensity() const { return _fDensity; }
