/*
 * Builds one GL program per effect pass and has the device draw with it. Create joins each pass's
 * vertex source to the fixed-function clip conversion, links it with the fragment source and
 * stores the program under its technique and pass numbers. BindPass hands a stored program to the
 * device with the effect's parameters, and UnbindPasses hands it 0. An orphaned effect skips both.
 */
#include "platform/gleffect.h"

#include <epoxy/gl.h>

#include <string>

#include "platform/glfixedfunction.h"
#include "platform/glrenderdevice.h"

CGlEffect::CGlEffect(CGlRenderDevice* pDevice, const CEffectDescription& description,
                     CEffectParameters* pSharedParameters)
    : CEffect(*pDevice, description, pSharedParameters), CGlObject(pDevice)
{
}

CGlEffect::~CGlEffect() { ReleaseGl(); }

CGlEffect* CGlEffect::Create(CGlRenderDevice* pDevice, const CEffectDescription& description,
                             CEffectParameters* pSharedParameters, CString& sErrors)
{
    CGlEffect* pEffect = new CGlEffect(pDevice, description, pSharedParameters);
    char acLog[2048];
    for (const CEffectDescription::STechnique& technique : description.GetTechniques())
    {
        // A technique without passes still gets its row, so rows keep matching technique numbers.
        pEffect->_aaPrograms.emplace_back();
        for (const CEffectDescription::SPass& pass : technique._aPasses)
        {
            // The pass's main becomes a function the conversion's main calls.
            std::string sVertex = pass._sVertexSource.ToStdString();
            const std::size_t iMain = sVertex.find("void main(");
            if (iMain == std::string::npos)
            {
                sErrors = CString("technique ") + technique._sName + ", pass " + pass._sName
                        + ": the vertex source has no main";
                pEffect->Release();
                return nullptr;
            }
            // The 10 characters replaced are exactly "void main(", so the parameter list and body
            // stay as written.
            sVertex.replace(iMain, 10, "void qev_effect_main(");
            sVertex += CGlFixedFunction::GetClipConversionSource();
            const unsigned int iProgram =
                CGlFixedFunction::BuildProgram(sVertex.c_str(), pass._sFragmentSource.CStr(), acLog, sizeof(acLog));
            if (iProgram == 0)
            {
                sErrors = CString("technique ") + technique._sName + ", pass " + pass._sName + ": " + acLog;
                // Programs of earlier passes are already stored in the effect, where FreeGl finds
                // them.
                pEffect->Release();
                return nullptr;
            }
            pEffect->_aaPrograms.back().push_back(iProgram);
        }
    }
    return pEffect;
}

void CGlEffect::BindPass(std::int32_t iTechnique, std::uint32_t iPass)
{
    if (IsOrphan())
        return;
    GetGlDevice()->UseEffectProgram(_aaPrograms[static_cast<std::size_t>(iTechnique)][iPass], &GetParameters());
}

void CGlEffect::UnbindPasses()
{
    if (!IsOrphan())
        GetGlDevice()->UseEffectProgram(0, nullptr);
}

void CGlEffect::FreeGl()
{
    for (const auto& aPrograms : _aaPrograms)
        for (unsigned int iProgram : aPrograms)
            glDeleteProgram(iProgram);
    // Clearing the names keeps a second call from deleting them again.
    _aaPrograms.clear();
}
