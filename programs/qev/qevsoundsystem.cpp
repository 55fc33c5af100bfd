/*
 * Hands the reader of sound definitions to CQevSoundType, so that file names follow the mod's
 * folder rules.
 */
#include "qevsoundsystem.h"

#include "qevsoundtype.h"

CQevSoundSystem::CQevSoundSystem() : CSdlSoundSystem() {}

CQevSoundSystem::CQevSoundSystem(int iMixFrequency) : CSdlSoundSystem(iMixFrequency) {}

CQevSoundSystem::~CQevSoundSystem() = default;

void CQevSoundSystem::LoadSounds(CPersistentReader& reader) { CQevSoundType::ReadDefinitions(reader); }
