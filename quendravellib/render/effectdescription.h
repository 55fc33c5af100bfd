// CEffectDescription: an effect file (.fx) in the engine's own form: techniques, each a list
// of passes, each pass a list of render states and the GLSL sources of its vertex and
// fragment programs. The reader is bounded (the files come from mods): at most _MAX_SIZE_
// bytes, _MAX_TECHNIQUES_ techniques of _MAX_PASSES_ passes, names of at most _MAX_NAME_
// characters; anything it cannot read fails the whole file with the line in the error.
//
// The form, one statement per line, "//" starting a comment outside the sources:
//
//     technique Water
//     {
//         pass P0
//         {
//             state ALPHABLENDENABLE TRUE
//             state SRCBLEND SRCALPHA
//             vertex {{
//             ... GLSL ...
//             }}
//             fragment {{
//             ... GLSL ...
//             }}
//         }
//     }
//
// A source runs from the line after "{{" to the line that holds only "}}". State names are
// the render states without their prefix; values are TRUE, FALSE, numbers (decimal, 0x hex,
// or with a point for the float states) or the names of blend factors, comparisons, cull
// and fill modes and fog modes.
#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "foundation/string.h"
#include "render/devicetypes.h"

class CEffectDescription
{
public:
    static constexpr std::size_t _MAX_SIZE_ = 1024 * 1024;
    static constexpr std::size_t _MAX_TECHNIQUES_ = 64;
    static constexpr std::size_t _MAX_PASSES_ = 16;
    static constexpr std::size_t _MAX_STATES_ = 64;
    static constexpr std::size_t _MAX_NAME_ = 64;

    struct SPass
    {
        CString _sName;
        std::vector<std::pair<ERenderState, std::uint32_t>> _aStates;   // in file order
        CString _sVertexSource;
        CString _sFragmentSource;
    };

    struct STechnique
    {
        CString _sName;
        std::vector<SPass> _aPasses;
    };

    // False with the reason (and its line) in sError; the description is then empty.
    bool Parse(const char* pText, std::size_t iSize, CString& sError);

    const std::vector<STechnique>& GetTechniques() const;
    // Whether a program of some pass declares a uniform of that name.
    bool DeclaresUniform(const CString& sName) const;

    // The render state of a name ("ZENABLE"), false for none.
    static bool FindRenderState(const CString& sName, ERenderState& eState);
    // The name of a render state; empty for none.
    static CString GetRenderStateName(ERenderState eState);
    // A state value as the file writes it.
    static bool ParseStateValue(ERenderState eState, const CString& sValue, std::uint32_t& iValue);

private:
    std::vector<STechnique> _aTechniques;
    std::set<CString> _asUniforms;   // declared by some pass's program
};

inline const std::vector<CEffectDescription::STechnique>& CEffectDescription::GetTechniques() const
{
    return _aTechniques;
}
