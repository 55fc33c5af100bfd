/*
 * Turns type names from the interface files into live widgets. HandleTypeToken makes a CDialogType
 * for the game's own keyword and leaves other keys to CGuiManager; the three Create methods look a
 * type up by name, cast it to the kind they need, build the widget and hand it to AddObject. The
 * types must therefore be read before a widget is asked for. A failed lookup gives null, which the
 * caller has to check.
 */
#include "gui/qevguimanager.h"

#include "foundation/keywords.h"
#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "gui/dialogtype.h"
#include "gui/dialogwindow.h"
#include "gui/icon.h"
#include "gui/icontype.h"
#include "gui/minimap.h"
#include "gui/shield.h"

CQevGuiManager::CQevGuiManager(CGraphics* pGraphics, const CLanguageSetting& language)
    : CGuiManager(pGraphics, language)
{
}

CQevGuiManager::~CQevGuiManager() = default;

CGuiType* CQevGuiManager::HandleTypeToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_QEVDIALOGTYPE_)
        return new CDialogType(GetGraphics(), this);
    return CGuiManager::HandleTypeToken(reader, iKey);
}

CDialogWindow* CQevGuiManager::CreateDialogWindow(const CString& sName, CScene* pScene)
{
    // The cast gives null both for a missing name and for a type of another kind, so one test
    // covers both.
    CDialogType* pType = dynamic_cast<CDialogType*>(FindType(sName));
    if (pType == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "No dialog type named \"" << sName << "\"." << std::endl;
        return nullptr;
    }
    CDialogWindow* pWindow = pType->CreateDialogWindow(GetGraphics(), this, pScene, GetScreenSize());
    AddObject(pWindow);
    return pWindow;
}

CShield* CQevGuiManager::CreateShield(const CString& sName, CScene* pScene)
{
    CIconType* pType = dynamic_cast<CIconType*>(FindType(sName));
    if (pType == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "No shield type named \"" << sName << "\"." << std::endl;
        return nullptr;
    }
    const CIntPair screen = GetScreenSize();
    CShield* pShield = pType->CreateWidgetAs<CShield>(GetGraphics(), this, pScene, nullptr, screen.x, screen.y);
    AddObject(pShield);
    return pShield;
}

CMinimap* CQevGuiManager::CreateMinimap(const CString& sName, CWindow* pParent)
{
    CIconType* pType = dynamic_cast<CIconType*>(FindType(sName));
    if (pType == nullptr)
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "No minimap type named \"" << sName << "\"." << std::endl;
        return nullptr;
    }
    // Built by its own constructor, which takes the type itself, not through CreateWidgetAs as a
    // shield is.
    CMinimap* pMinimap = new CMinimap(pType, GetGraphics(), this, pParent);
    AddObject(pMinimap);
    return pMinimap;
}
