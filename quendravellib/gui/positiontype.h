// CPositionType: the `positionType` element type: a named screen position for code to look
// up (the dialogs' bottom buttons stand at "popup_bottom_button_pos"). 0, 0 unless read.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "gui/guitype.h"

class CPositionType : public CGuiType
{
public:
    CPositionType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CPositionType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Nothing to resolve; no parent.
    void Resolve(const CGuiTypeMap& registry) override;
    CString GetParent() const override;

    const CIntPair& GetPosition() const { return _Position; }

private:
    CIntPair _Position;
};
