// CLightType: a light definition of the lightTypes block: its name, and the lights it
// makes. The light type's own keys come with the light types; this form makes plain
// lights.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

class CLight;

class CLightType : public CPersistent
{
public:
    CLightType();
    ~CLightType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // A new light; the caller owns it.
    virtual CLight* CreateLight();

    const CString& GetName() const;
    void SetName(const CString& sName);

private:
    CString _Name;   // key name
};

inline const CString& CLightType::GetName() const { return _Name; }
inline void CLightType::SetName(const CString& sName) { _Name = sName; }
