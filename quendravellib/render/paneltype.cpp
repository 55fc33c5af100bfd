/*
 * Reads a panel's texture name, holds that texture while the type is loaded and makes the objects
 * that show it. The graphics given to the constructor is dereferenced without a check, so it must
 * not be null.
 */
#include "render/paneltype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "render/graphics.h"
#include "render/panel3dobject.h"
#include "render/texturehandler.h"

CPanelType::CPanelType(CGraphics* pGraphics) : _pGraphics(pGraphics) {}

CPanelType::~CPanelType() = default;

void CPanelType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_TEXTUREFILE_)
        reader.ReadString(_TextureFile);
    else
        C3DObjectType::HandleToken(reader, iKey);
}

void CPanelType::Load(CGraphics* pGraphics)
{
    C3DObjectType::Load(pGraphics);
    _Texture.Take(_pGraphics->GetTextureHandler(), _TextureFile);
}

void CPanelType::Unload(CGraphics* pGraphics)
{
    C3DObjectType::Unload(pGraphics);
    // Gives back by the same name that Load took, so _TextureFile must not change in between.
    _Texture.Give(_pGraphics->GetTextureHandler(), _TextureFile);
}

CGraphicsObject* CPanelType::CreateInstance()
{
    return new CPanel3dObject(this, _pGraphics, _TextureFile, &_pGraphics->GetTextureHandler());
}
