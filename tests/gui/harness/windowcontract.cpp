/*
 * Makes a window from a type name and checks it against a list of expected children, collecting
 * the mismatches as text. MakeWindow gets the window from the manager and passes the children one
 * by one to Holds. Holds looks a child up by name and kind and answers whether it is there and of
 * the right class. For a child that fails, KindName supplies the wording of the problem line.
 */
#include "windowcontract.h"

#include "gui/3dbutton.h"
#include "gui/checkbox.h"
#include "gui/fixedwindow.h"
#include "gui/guieditbox.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/listbox.h"
#include "gui/multispritebutton.h"
#include "gui/scrollbar.h"
#include "gui/spritelistbutton.h"
#include "gui/textbox.h"
#include "gui/threedguiview.h"

namespace guiharness
{
namespace
{
const char* KindName(EWindowChild eKind)
{
    switch (eKind)
    {
    case EWindowChild::_BUTTON_: return "button";
    case EWindowChild::_SPRITE_BUTTON_: return "sprite list button";
    case EWindowChild::_BUTTON_3D_: return "3D button";
    case EWindowChild::_TEXT_BOX_: return "text box";
    case EWindowChild::_INSTANT_TEXT_BOX_: return "instant text box";
    case EWindowChild::_EDIT_BOX_: return "edit box";
    case EWindowChild::_ICON_: return "icon";
    case EWindowChild::_CHECK_BOX_: return "check box";
    case EWindowChild::_SCROLL_BAR_: return "scroll bar";
    case EWindowChild::_WINDOW_: return "window";
    case EWindowChild::_VIEW_3D_: return "3D view";
    case EWindowChild::_LIST_BOX_: return "list box";
    }
    // Reached only by a value outside the enumerators, such as one made by a cast.
    return "?";
}

// Found by the window's find of the kind, and of the kind's class.
bool Holds(const CWindow& window, const SWindowChild& child, bool& bFound)
{
    const CString sName(child.sName.c_str());
    CGuiElement* pFound = nullptr;
    bool bClass = false;
    switch (child.eKind)
    {
    case EWindowChild::_BUTTON_:
    {
        CEngineButton* pButton = window.FindButton(sName);
        pFound = pButton;
        // FindButton serves three kinds, so the class tells them apart. The second cast keeps a
        // sprite list button from passing as a plain button.
        bClass = dynamic_cast<CMultiSpriteButton*>(pButton) != nullptr &&
                 dynamic_cast<CSpriteListButton*>(pButton) == nullptr;
        break;
    }
    case EWindowChild::_SPRITE_BUTTON_:
        pFound = window.FindButton(sName);
        bClass = dynamic_cast<CSpriteListButton*>(pFound) != nullptr;
        break;
    case EWindowChild::_BUTTON_3D_:
        pFound = window.FindButton(sName);
        bClass = dynamic_cast<C3dButton*>(pFound) != nullptr;
        break;
    // For the kinds from here to the 3D view the find is proof enough, so bClass is true even with
    // a null pFound; the return covers that case.
    case EWindowChild::_TEXT_BOX_: pFound = window.FindTextBox(sName); bClass = true; break;
    case EWindowChild::_INSTANT_TEXT_BOX_: pFound = window.FindInstantTextBox(sName); bClass = true; break;
    case EWindowChild::_EDIT_BOX_: pFound = window.FindEditBox(sName); bClass = true; break;
    case EWindowChild::_ICON_: pFound = window.FindIcon(sName); bClass = true; break;
    case EWindowChild::_CHECK_BOX_: pFound = window.FindCheckBox(sName); bClass = true; break;
    case EWindowChild::_SCROLL_BAR_: pFound = window.FindScrollBar(sName); bClass = true; break;
    case EWindowChild::_WINDOW_: pFound = window.FindWindow(sName); bClass = true; break;
    case EWindowChild::_VIEW_3D_: pFound = window.Find3dGuiObject(sName); bClass = true; break;
    case EWindowChild::_LIST_BOX_:
        pFound = window.FindListBox(sName);
        bClass = dynamic_cast<CListBox*>(pFound) != nullptr;
        break;
    }
    // Set apart from the result so that the caller can tell a missing child from one of the wrong
    // class.
    bFound = pFound != nullptr;
    return bFound && bClass;
}
}

CWindow* MakeWindow(CGuiManager& manager, const char* pTypeName, const std::vector<SWindowChild>& aChildren,
                    std::string& sProblems, CScene* pScene)
{
    sProblems.clear();
    CWindow* pWindow = manager.CreateWindow(CString(pTypeName), pScene);
    if (pWindow == nullptr)
    {
        sProblems = std::string("no window of the type \"") + pTypeName + "\"\n";
        return nullptr;
    }
    for (const SWindowChild& child : aChildren)
    {
        bool bFound = false;
        if (Holds(*pWindow, child, bFound))
            continue;
        // A missing list box named Entries gives: no list box "Entries". One found with another
        // class gives: not a list box "Entries".
        sProblems += std::string(bFound ? "not a " : "no ") + KindName(child.eKind) + " \"" + child.sName + "\"\n";
    }
    // Failed children do not cost the caller the window, so a non-null result alone does not mean
    // the contract holds.
    return pWindow;
}
}
