#include "qevsubsystems.h"

#include "foundation/persistentreader.h"

CQevSubsystems::~CQevSubsystems() = default;

void CNullQevSubsystems::LoadDefines(const CString&) {}
void CNullQevSubsystems::CreateGraphics(CGraphicsSettings&, void*) {}
void CNullQevSubsystems::ShowLoadingScreen(const CString&, bool) {}
void CNullQevSubsystems::LoadGraphicalCultureTypes(CPersistentReader* pReader) { delete pReader; }
void CNullQevSubsystems::ReadGfxFile(CPersistentReader&) {}
void CNullQevSubsystems::BuildAnimatedMapSprites() {}
void CNullQevSubsystems::CreateGuiManager(CLanguageSetting&) {}
void CNullQevSubsystems::ReadGuiFile(CPersistentReader&) {}
void CNullQevSubsystems::ResolveGuiTypes() {}
void CNullQevSubsystems::InitModifierKinds() {}
void CNullQevSubsystems::LoadDatabase(EDatabase, CPersistentReader&) {}
void CNullQevSubsystems::LoadTechnologyLevels() {}
void CNullQevSubsystems::LoadMessageTypes(CPersistentReader&) {}
void CNullQevSubsystems::CreateMapLogic() {}
void CNullQevSubsystems::LoadHistory() {}
void CNullQevSubsystems::LoadEvents() {}
void CNullQevSubsystems::LoadFlags() {}
void CNullQevSubsystems::SetupNewGame(const CDate&) {}
void CNullQevSubsystems::ExecuteHistory(const CDate&, const CDate&) {}
bool CNullQevSubsystems::CreateGraphicalMap() { return false; }
void CNullQevSubsystems::BuildProvinceMapGraphics() {}
void CNullQevSubsystems::LoadNativeTypes(CPersistentReader&) {}
CIdler* CNullQevSubsystems::CreateFrontEnd(CApplication&) { return nullptr; }
void CNullQevSubsystems::LoadBookmarks(CPersistentReader&) {}
void CNullQevSubsystems::Release() {}
