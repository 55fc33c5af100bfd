#include "gui/positiontype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"

CPositionType::CPositionType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _Position(0, 0)
{
}

CPositionType::~CPositionType() = default;

void CPositionType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_POSITION_)
        ReadPair16(reader, _Position);
    else
        CGuiType::HandleToken(reader, iKey);
}

void CPositionType::Resolve(const CGuiTypeMap&) {}

CString CPositionType::GetParent() const { return CString(); }
