// CMaterialInfo: the base of the two font types (the device font and the bitmap font): the
// entry name, and what the graphics object asks of every font around a device reset. The
// text operations come with the font types.
#pragma once

#include "foundation/persistent.h"
#include "foundation/string.h"

class CMaterialInfo : public CPersistent
{
public:
    CMaterialInfo();
    ~CMaterialInfo() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // The font drops what a device reset loses, and rebuilds it after.
    virtual void OnLostDevice();
    virtual void OnResetDevice();

    const CString& GetName() const;

protected:
    CString _Name;   // key name
};

inline const CString& CMaterialInfo::GetName() const { return _Name; }
