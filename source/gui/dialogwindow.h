// CDialogWindow: the window made from a `qevdialogtype`: a title, a description, agree and
// decline buttons with captions, and the shields of the two countries involved. The shields
// hang under the window, so they move, show, hide, close and come to the front with it;
// pressing the background raises the window and its shields.
//
// The setters look their children up by name: a missing "Title", "Description" or shield
// is logged and skipped, a missing button skipped. The shields are the GUI manager's; the
// window forgets them when it goes. Main thread only.
#pragma once

#include "foundation/intpair.h"
#include "foundation/list.h"
#include "gui/fixedwindow.h"
#include "gui/guiownerdelegate.h"
#include "gui/namemap.h"
#include "gui/shield.h"

class CCountryTag;
class CDialogType;
class CIcon;

class CDialogWindow : public CWindow
{
public:
    // The window with every child of its type, then a shield for each shield name.
    CDialogWindow(CDialogType* pType, CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene,
                  const CIntPair& areaSize);

    // Every shield, then the window.
    void Close() override;
    // The window, then every shield.
    void BringToFront() override;
    void Show() override;
    void Hide() override;

    void SetTitle(const CString& sText);
    void SetDescription(const CString& sText);
    void SetAgreeText(const CString& sText);
    void SetDeclineText(const CString& sText);
    // The shield shows the country's flag.
    void SetLeftShield(const CCountryTag& country);
    void SetRightShield(const CCountryTag& country);
    // The icon in the shield's place, the shield hidden.
    void SetLeftIcon(CIcon* pIcon);
    void SetRightIcon(CIcon* pIcon);

    // The shield of a name, or null.
    CShield* FindShield(const CString& sName) const { return _Shields.Find(sName); }
    const CList<CString>& GetShieldNames() const { return _ShieldNames; }
    CIcon* GetLeftIcon() const { return _pLeftIcon; }
    CIcon* GetRightIcon() const { return _pRightIcon; }

protected:
    ~CDialogWindow() override;

private:
    void SetText(const char* pChild, const CString& sText);
    void SetCaption(const char* pChild, const CString& sText);
    CShield* FindShieldOrLog(const char* pName) const;
    void PutIcon(CIcon* pIcon, const char* pShield, const char* pName, CIcon*& pStored);
    template <typename FVisit>
    void VisitShields(FVisit visit) const;

    CNameMap<CShield> _Shields;             // the manager's
    CList<CString> _ShieldNames;            // the type's, copied
    CIcon* _pLeftIcon;                      // not owned
    CIcon* _pRightIcon;
    CGuiOwnerDelegate<CDialogWindow> _FrontListener;
};
