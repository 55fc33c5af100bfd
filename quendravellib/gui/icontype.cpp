/*
 * Reads an icon description key by key into plain fields, from which CreateWidgetAs then builds
 * icons. A key overwrites its field each time it is read, so an icon gets the values present when
 * it is created, and a field whose key was not read keeps the constructor's default.
 */
#include "gui/icontype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/icon.h"

CIconType::CIconType(CGraphics* pGraphics, CGuiManager* pManager)
    : CGuiType(pGraphics, pManager), _b3d(false), _af3dPosition{0.0f, 0.0f, 0.0f}, _fScale(1.0f), _iOrientation(0),
      _iFrame(1)
{
}

CIconType::~CIconType() = default;

void CIconType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SPRITETYPE_:
    case _KEYWORD_BUTTONMESH_:
        reader.ReadString(_sSprite);
        break;
    case _KEYWORD_POSITION_:
        ReadPair16(reader, _Position);
        _b3d = false;
        break;
    case _KEYWORD_3DPOSITION_:
        reader.ReadFloat3(_af3dPosition);
        _b3d = true;
        break;
    case _KEYWORD_SCALE_:
        reader.ReadFloat(_fScale);
        break;
    case _KEYWORD_ORIENTATION_:
    {
        // Converted only when a string was read; otherwise the former orientation stays.
        CString sKeyword;
        if (reader.ReadString(sKeyword))
            _iOrientation = ReadOrientation(sKeyword);
        break;
    }
    case _KEYWORD_FRAME_:
        reader.ReadInt(_iFrame);
        break;
    default:
        CGuiType::HandleToken(reader, iKey);
        break;
    }
}

void CIconType::Resolve(const CGuiTypeMap&) {}

CString CIconType::GetParent() const
{
    return CString();
}

CIcon* CIconType::CreateWidget(CGraphics* pGraphics, CGuiManager* pManager, CScene* pScene, CGraphicsObject* pParent,
                               std::int32_t iAreaWidth, std::int32_t iAreaHeight)
{
    // In the template the 3D branch returns before SetFrame, so the type's frame reaches 2D icons
    // only.
    return CreateWidgetAs<CIcon>(pGraphics, pManager, pScene, pParent, iAreaWidth, iAreaHeight);
}
