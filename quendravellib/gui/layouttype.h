// CLayoutType: the `layout` element type: a named set of position types, each `positionType`
// block of the layout under its name (letter case ignored, a later one of a name replacing
// the earlier). The layout owns them.
#pragma once

#include <cstdint>

#include "gui/guitype.h"
#include "gui/guitypemap.h"

class CPositionType;

class CLayoutType : public CGuiType
{
public:
    CLayoutType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CLayoutType() override;
    CLayoutType(const CLayoutType&) = delete;
    CLayoutType& operator=(const CLayoutType&) = delete;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    // The position of the name, or null.
    CPositionType* FindPosition(const CString& sName) const;

private:
    CGuiTypeMap _Positions;     // owned
};
