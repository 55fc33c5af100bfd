// CSoundType: one sound definition, name = { file = "..." pitch = ... pan = ...
// voicetype = ... volume = ... }. A temporary object: the loader makes one per definition,
// reads it and drops it; PostRead does the work. It loads the file under the next sound id
// on the installed sound system, registers the name and applies the settings.
//
// Promises:
// - sound ids are handed out in file order from one program-wide counter, one per
//   definition read without errors, whether or not its file loads;
// - pitch -1 keeps the file's own frequency and pan 0 is not applied; voice type 0 only
//   for the exact text "single";
// - a definition is never written.
#pragma once

#include <cstdint>

#include "foundation/persistent.h"
#include "foundation/string.h"

class CSoundType : public CPersistent
{
public:
    explicit CSoundType(const CString& sName);
    ~CSoundType() override;

    // Writes nothing.
    void WriteMembers(CPersistentWriter& writer) const override;
    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;
    // Loads, registers and sets up the sound under the next id.
    void PostRead() override;

    // The loop of the sound definition file: every top-level statement is one definition.
    static void ReadDefinitions(CPersistentReader& reader);
    // The id the next definition gets.
    static std::int32_t GetNextId();

    const CString& GetName() const;
    const CString& GetFile() const;
    std::int32_t GetPitch() const;
    std::int32_t GetPan() const;
    std::int32_t GetVoiceType() const;
    std::int32_t GetVolume() const;

protected:
    CString _sName;             // registered under it
    CString _sFile;             // as the data gives it
    std::int32_t _iPitch;       // samples per second; -1 keeps the file's
    std::int32_t _iPan;         // -10000 left to 10000 right
    std::int32_t _iVoiceType;   // 0 one voice, 1 many
    std::int32_t _iVolume;      // percent, not clamped
};

inline const CString& CSoundType::GetName() const { return _sName; }
inline const CString& CSoundType::GetFile() const { return _sFile; }
inline std::int32_t CSoundType::GetPitch() const { return _iPitch; }
inline std::int32_t CSoundType::GetPan() const { return _iPan; }
inline std::int32_t CSoundType::GetVoiceType() const { return _iVoiceType; }
inline std::int32_t CSoundType::GetVolume() const { return _iVolume; }
