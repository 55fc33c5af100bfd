/*
 * Gathers the position blocks of a layout into an owned map and looks them up by name.
 */
#include "gui/layouttype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/positiontype.h"

CLayoutType::CLayoutType(CGraphics* pGraphics, CGuiManager* pManager) : CGuiType(pGraphics, pManager) {}

CLayoutType::~CLayoutType() { _Positions.DeleteAll(); }

void CLayoutType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_POSITIONTYPE_)
    {
        CGuiType::HandleToken(reader, iKey);
        return;
    }
    // Read in full before Add: the map is given no separate name, so the object must already carry
    // its own.
    CPositionType* pPosition = new CPositionType(GetGraphics(), GetManager());
    reader.ReadObject(*pPosition);
    _Positions.Add(pPosition, GetFileName(reader));
}

void CLayoutType::Resolve(const CGuiTypeMap&) {}

CString CLayoutType::GetParent() const { return CString(); }

CPositionType* CLayoutType::FindPosition(const CString& sName) const
{
    // A null from Find stays null through the cast.
    return dynamic_cast<CPositionType*>(_Positions.Find(sName));
}
