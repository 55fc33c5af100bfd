/*
 * Turns each statement of a definition stream into a loaded, named sound. ReadDefinitions makes
 * one object per statement, HandleToken fills its fields by key, and PostRead passes them to the
 * sound system under the id held in the counter all definitions share.
 */
#include "shell/soundtype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "shell/soundsystem.h"

namespace
{
    std::int32_t s_iNextId = 0;
}

CSoundType::CSoundType(const CString& sName)
    : _sName(sName), _iPitch(-1), _iPan(0), _iVoiceType(1), _iVolume(100)
{
}

CSoundType::~CSoundType()
{
}

void CSoundType::WriteMembers(CPersistentWriter&) const
{
}

void CSoundType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_FILE_:
        reader.ReadString(_sFile);
        break;
    case _KEYWORD_PITCH_:
        reader.ReadInt(_iPitch);
        break;
    case _KEYWORD_PAN_:
        reader.ReadInt(_iPan);
        break;
    case _KEYWORD_VOICETYPE_:
    {
        CString sType;
        reader.ReadString(sType);
        // Any text other than "single", a misspelling included, gives 1.
        _iVoiceType = sType == "single" ? 0 : 1;
        break;
    }
    case _KEYWORD_VOLUME_:
        reader.ReadInt(_iVolume);
        break;
    default:
        reader.ReportUnexpected();
        break;
    }
}

void CSoundType::PostRead()
{
    std::int32_t iId = s_iNextId;
    CSoundSystem* pSystem = GetSoundSystem();
    pSystem->LoadSound(iId, _sFile, _iVoiceType);
    AddSound(_sName, iId);
    pSystem->SetSoundVolume(_iVolume, iId);
    // Pitch and pan are sent only when they differ from the constructor's values, whereas volume
    // is sent for each definition.
    if (_iPitch != -1)
        pSystem->SetFrequency(iId, _iPitch);
    if (_iPan != 0)
        pSystem->SetPan(iId, _iPan);
    // Counts up last, so an exception on the way leaves the id to the next definition.
    ++s_iNextId;
}

void CSoundType::ReadDefinitions(CPersistentReader& reader)
{
    while (!reader.AtEnd())
    {
        reader.ReadStatement();
        CSoundType oType(reader.GetKey().GetText());
        reader.ReadObject(oType);
    }
}

std::int32_t CSoundType::GetNextId()
{
    return s_iNextId;
}
