// The window contract of the screens' tests: a window type made through the GUI manager, and
// each child a screen binds to asserted by its kind and name, through the window's own find
// of that kind and the class the kind makes.
#pragma once

#include <string>
#include <vector>

class CGuiManager;
class CScene;
class CWindow;

namespace guiharness
{
enum class EWindowChild
{
    _BUTTON_,           // guiButtonType: a CMultiSpriteButton
    _SPRITE_BUTTON_,    // multiSpriteButtonType: a CSpriteListButton
    _BUTTON_3D_,        // 3dButtonType
    _TEXT_BOX_,
    _INSTANT_TEXT_BOX_,
    _EDIT_BOX_,
    _ICON_,
    _CHECK_BOX_,
    _SCROLL_BAR_,
    _WINDOW_,           // a nested windowType
    _VIEW_3D_,          // threeDguiType
    _LIST_BOX_          // listBoxType: a CListBox
};

struct SWindowChild
{
    EWindowChild eKind;
    std::string sName;
};

// The window, or null when the manager cannot make it; every broken promise one line of
// sProblems (empty when the contract holds).
CWindow* MakeWindow(CGuiManager& manager, const char* pTypeName, const std::vector<SWindowChild>& aChildren,
                    std::string& sProblems, CScene* pScene = nullptr);
}
