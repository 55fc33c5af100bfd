// CQevGameSubsystems: the start-up steps that the game's subsystems fill so far: the
// defines, the graphical culture types, the modifier kinds and the common databases that
// can be loaded already (not yet the countries and the spy actions). Every other step stays the null one of CNullQevSubsystems. Release tears the
// filled ones down in the application's order.
#pragma once

#include "qevsubsystems.h"

class CQevGameSubsystems : public CNullQevSubsystems
{
public:
    void LoadDefines(const CString& sPath) override;
    void LoadGraphicalCultureTypes(CPersistentReader* pReader) override;
    void InitModifierKinds() override;
    void LoadDatabase(EDatabase eDatabase, CPersistentReader& reader) override;
    void LoadTechnologyLevels() override;
    void Release() override;
};
