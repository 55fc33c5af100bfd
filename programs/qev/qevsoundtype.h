// CQevSoundType: the game's sound definition. It reads as CSoundType does, but its file is
// found in the sound folder of the base game or of the mod: a mod that replaces the folder
// takes the file from its own copy, a mod that extends it only when it has the file.
//
// Promises: the same fields, defaults, id numbering and loading as CSoundType; only the
// "file" key differs. ReadDefinitions is the loop of the sound definition file over this
// type, for the game's sound system. Main thread only.
#pragma once

#include "shell/soundtype.h"

class CQevSoundType : public CSoundType
{
public:
    explicit CQevSoundType(const CString& sName);
    ~CQevSoundType() override;

    void HandleToken(CPersistentReader& reader, std::uint32_t iKey) override;

    // Every top-level statement of the reader is one definition, in file order.
    static void ReadDefinitions(CPersistentReader& reader);
    // The path of a file named in a definition, by the sound folder's mode.
    static CString ResolveSoundFile(const CString& sFile);
};
