#include "gui/qevguimanager.h"

CQevGuiManager::CQevGuiManager(CGraphics* pGraphics, const CLanguageSetting& language)
    : CGuiManager(pGraphics, language)
{
}

CQevGuiManager::~CQevGuiManager() = default;
