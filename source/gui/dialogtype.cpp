/*
 * Reads the shield blocks of a dialog type and makes the dialog's window and shields from them.
 * HandleToken stores each block as a nested icon type and notes its name; the window's constructor
 * walks those names and calls CreateShield, which finds the icon type again by name. The type must
 * therefore be read before a window is made of it, as the window copies the names only once.
 */
#include "gui/dialogtype.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "gui/dialogwindow.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/icontype.h"
#include "gui/shield.h"

CDialogType::CDialogType(CGraphics* pGraphics, CGuiManager* pManager) : CWindowType(pGraphics, pManager) {}

CDialogType::~CDialogType() = default;

void CDialogType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey != _KEYWORD_SHIELDTYPE_)
    {
        CWindowType::HandleToken(reader, iKey);
        return;
    }
    CIconType* pShield = new CIconType(GetGraphics(), GetManager());
    // The block is read in this call, so the shield's name can be asked for only afterwards.
    AddNestedType(reader, pShield);
    // An unnamed block was dropped by the registry.
    if (GetChildType(pShield->GetName()) == pShield)
        _ShieldNames.AddTail(pShield->GetName());
}

CDialogWindow* CDialogType::CreateDialogWindow(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
                                               const CIntPair& areaSize)
{
    return new CDialogWindow(this, pGraphics, pManager, pScene, areaSize);
}

// A child of that name which is not an icon type counts as not found, and the search goes on in
// the parent. The parent is known by name only and is looked up at each call, so without a manager
// the type's own children are all there is.
CIconType* CDialogType::FindShieldType(const CString& sName) const
{
    if (CIconType* pType = dynamic_cast<CIconType*>(GetChildType(sName)))
        return pType;
    if (GetManager() == nullptr || GetParent().IsEmpty())
        return nullptr;
    const CWindowType* pParent = dynamic_cast<const CWindowType*>(GetManager()->FindType(GetParent()));
    return pParent != nullptr ? dynamic_cast<CIconType*>(pParent->GetChildType(sName)) : nullptr;
}

CShield* CDialogType::CreateShield(const CString& sName, CScene* pScene, CGraphicsObject* pParent)
{
    CIconType* pType = FindShieldType(sName);
    if (pType == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "Dialog \"" << GetName() << "\": no icon type for the shield \"" << sName << "\"; none made."
            << std::endl;
        return nullptr;
    }
    // The dialog type's own size goes to the new shield, not the size of the icon type.
    const CIntPair& size = GetSize();
    CShield* pShield = pType->CreateWidgetAs<CShield>(GetGraphics(), GetManager(), pScene, pParent, size.x, size.y);
    if (pShield != nullptr && GetManager() != nullptr)
        GetManager()->AddObject(pShield);
    return pShield;
}
