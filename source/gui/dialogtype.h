// CDialogType: the `qevdialogtype` element type, a window type with country shields. Each
// `shieldtype` block is an icon type kept among the window type's own types under its name
// (the window makes no icon of it) and its name is added to the shield names in file order;
// every other key is the window type's.
//
// The shield factory finds the icon type of a name among the type's own, then among those
// of its parent window type, and makes a country shield (CShield) of it. Main thread only.
#pragma once

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "gui/windowtype.h"

class CDialogWindow;
class CShield;
class CIconType;

class CDialogType : public CWindowType
{
public:
    CDialogType(CGraphics* pGraphics, CGuiManager* pManager);
    ~CDialogType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // The dialog window with its children and shields, in an area of the size; not
    // registered (its children and shields are).
    CDialogWindow* CreateDialogWindow(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
                                      const CIntPair& areaSize);
    // The shield of the icon type of that name under the parent object, registered; null
    // (logged) when neither this type nor its parent holds one.
    CShield* CreateShield(const CString& sName, CScene* pScene, CGraphicsObject* pParent);
    // The icon type of a shield name: the own one, else the parent window type's.
    CIconType* FindShieldType(const CString& sName) const;

    const CList<CString>& GetShieldNames() const { return _ShieldNames; }

private:
    CList<CString> _ShieldNames;    // file order
};
