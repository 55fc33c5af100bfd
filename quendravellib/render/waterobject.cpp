/*
 * Builds a triangle, an effect and a bump texture in the constructor and gives them back in the
 * destructor. Between the two, the textures are bound once to those effect parameters that the
 * shader sources declare, found by a small word scan over each pass. Hit tests, time and updates
 * are answered with constants or do nothing.
 */
#include "render/waterobject.h"

#include <cctype>
#include <string>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"
#include "render/effect.h"
#include "render/effectloader.h"
#include "render/graphics.h"
#include "render/primitivebuffer.h"
#include "render/primitivetype.h"
#include "render/texturehandler.h"

namespace
{
const char* const WATER_EFFECT = "gfx//fx//water.fx";
const char* const BUMP_TEXTURE = "gfx/oceanBump.tga";

// The words of a source, split at everything that cannot be part of a name.
bool SourceDeclares(const CString& sSource, const std::string& sName)
{
    const std::string sText = sSource.CStr();
    // A sliding window of the last three words: after "uniform sampler2D tex1" it holds exactly
    // these, and the name matches in the last place.
    std::string aWords[3];
    std::size_t i = 0;
    while (i < sText.size())
    {
        // The cast is needed because isalnum is undefined for negative char values.
        const auto isName = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; };
        if (!isName(sText[i]))
        {
            // These characters end a declaration, so words from before and after them never count
            // as one.
            if (sText[i] == ';' || sText[i] == '[' || sText[i] == '=')
                aWords[0] = aWords[1] = aWords[2] = std::string();
            ++i;
            continue;
        }
        std::size_t iEnd = i;
        while (iEnd < sText.size() && isName(sText[iEnd]))
            ++iEnd;
        aWords[0] = aWords[1];
        aWords[1] = aWords[2];
        aWords[2] = sText.substr(i, iEnd - i);
        // Exactly one word, the type, must stand between "uniform" and the name.
        if (aWords[0] == "uniform" && aWords[2] == sName)
            return true;
        i = iEnd;
    }
    return false;
}
}

// One declaration in the vertex or fragment source of whichever pass is enough; the search stops
// there.
bool CWaterObject::DeclaresParameter(const CEffect& effect, const CString& sName)
{
    const std::string sWanted = sName.CStr();
    for (const auto& technique : effect.GetDescription().GetTechniques())
        for (const auto& pass : technique._aPasses)
            if (SourceDeclares(pass._sVertexSource, sWanted) || SourceDeclares(pass._sFragmentSource, sWanted))
                return true;
    return false;
}

CWaterObject::CWaterObject(CPrimitiveType* pType, CGraphics* pGraphics, CRenderDevice* pDevice, CString sTextureFile,
                           CTextureHandler* pTextureHandler, float fSizeX, float fSizeY, float fX, float fY, float fZ)
    : C3DObject(pType),
      _pPrimitive(nullptr),
      _pGraphics(pGraphics),
      _pTextureHandler(pTextureHandler),
      _Size{fSizeX, fSizeY},
      _Place(fX, fY, fZ),
      _TextureFile(sTextureFile),
      _pEffect(nullptr),
      _BumpTexture(-1)
{
    // A right-angled triangle 1.25 wide and 1 high. Only fZ shapes it; the sizes, fX and fY are
    // merely stored.
    const std::vector<CVector3> aPositions = {CVector3(-0.625f, 0.5f, fZ), CVector3(0.625f, 0.5f, fZ),
                                              CVector3(-0.625f, -0.5f, fZ)};
    const std::vector<CVector3> aNormals(3, CVector3(0.0f, 1.0f, 0.0f));
    const std::vector<std::vector<float>> aTexCoords = {
        {0.0f, 0.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 1.0f, 0.0f}, {0.0f, 0.75f, 0.0f, 0.75f}};
    _pPrimitive = _pGraphics->CreatePrimitiveObject(aPositions, aNormals, CMatrix4(), 0, _TextureFile, CString(),
                                                    aTexCoords);
    // Without a device the effect stays null, and the rest of the class copes with that.
    if (pDevice != nullptr)
    {
        CString sErrors;
        bool bHasErrors = false;
        _pEffect = CEffectLoader::CreateEffectFromFile(*pDevice, WATER_EFFECT, nullptr, sErrors, bHasErrors);
        if (_pEffect == nullptr)
            CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
                << "The water effect " << WATER_EFFECT << " could not be made"
                << (bHasErrors ? CString(": ") + sErrors : CString(": the file could not be read")) << std::endl;
    }
    // Loaded before the effect is tested, so the destructor's ReleaseTexture has a matching load
    // even when there is no effect.
    _BumpTexture = _pTextureHandler->LoadTexture(BUMP_TEXTURE, true);
    if (_pEffect == nullptr)
        return;
    if (DeclaresParameter(*_pEffect, "tex1"))
        _pEffect->SetTexture("tex1", _pTextureHandler->GetTexture(_BumpTexture));
    if (DeclaresParameter(*_pEffect, "tex0"))
        _pEffect->SetTexture("tex0", _pTextureHandler->FindTexture(_TextureFile));
}

CWaterObject::~CWaterObject()
{
    if (_pEffect != nullptr)
        _pEffect->Release();
    // Only the bump texture is released here, as it is the one texture this class loads by itself.
    _pTextureHandler->ReleaseTexture(_BumpTexture);
    delete _pPrimitive;
}

// The same answer for every ray; pHit is not written.
float CWaterObject::HitTest(float, float, const CMatrix4*, float, float, float, CVector3*, std::int32_t)
{
    return -1.0f;
}

void CWaterObject::SetTime(float) {}

// SetTime keeps nothing, so this is 0 whatever was set.
float CWaterObject::GetTime() { return 0.0f; }

void CWaterObject::Update() {}

const CString& CWaterObject::GetName() { return _TextureFile; }
