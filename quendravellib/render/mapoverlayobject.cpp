/*
 * Turns two points into an arched ribbon with a head and a bar, and draws them. The constructor
 * runs BuildGeometry, turns the start matrix by the yaw and hands both vertex lists to the
 * graphics object; Render later draws the ribbon first and the bar second. Empty geometry leaves
 * both buffers null, which Render takes as nothing to draw. The texture handler is used without a
 * null check from construction to destruction, so it must outlive the arrow.
 */
#include "render/mapoverlayobject.h"

#include <cmath>

#include "foundation/logchannel.h"
#include "foundation/logstream.h"

#include "render/arrowtype.h"
#include "render/graphics.h"
#include "render/materialparameters.h"
#include "render/primitivebuffer.h"
#include "render/primitivedraw.h"
#include "render/renderdevice.h"
#include "render/texturehandler.h"

namespace
{
const char* const WHITE_TEXTURE = "gfx/white.tga";
const char* const STRIPED_TEXTURE = "gfx/striped.tga";

// Compares with 0, not 1, because the remainder of a negative odd number is -1: the bar passes n /
// 2 - 10, which is -9 for n = 2.
bool IsOdd(std::int32_t iValue) { return iValue % 2 != 0; }

CVector3 TranslationOf(const CMatrix4& matrix) { return CVector3(matrix.m[3][0], matrix.m[3][1], matrix.m[3][2]); }

// The orientation rows of the matrix times the rotation; the translation row stays.
CMatrix4 TurnRows(const CMatrix4& matrix, const CMatrix4& rotation)
{
    // Starting from a copy keeps the translation row and the fourth column, which the loops leave
    // alone.
    CMatrix4 result = matrix;
    for (int iRow = 0; iRow < 3; ++iRow)
        for (int iColumn = 0; iColumn < 3; ++iColumn)
        {
            float fSum = 0.0f;
            for (int k = 0; k < 3; ++k)
                fSum += matrix.m[iRow][k] * rotation.m[k][iColumn];
            result.m[iRow][iColumn] = fSum;
        }
    return result;
}
}

CMatrix4 CMapOverlayObject::YawRotation(float fYaw)
{
    CMatrix4 rotation;
    const float fCos = std::cos(fYaw);
    const float fSin = std::sin(fYaw);
    // Row 0 is where +x goes for a row vector: a yaw of half pi sends it to +z, which agrees with
    // atan2(dz, dx) in BuildGeometry.
    rotation.m[0][0] = fCos;
    rotation.m[0][2] = fSin;
    rotation.m[2][0] = -fSin;
    rotation.m[2][2] = fCos;
    return rotation;
}

CMapOverlayObject::SGeometry CMapOverlayObject::BuildGeometry(const CVector3& a, const CVector3& b, float fW,
                                                              float fH, float fE, float fG, std::int32_t iStyle)
{
    SGeometry geometry;
    geometry._fYaw = std::atan2(b.z - a.z, b.x - a.x);
    // Length over the ground only; the heights play no part. From (0, 5, 0) to (3, 0, 4) it is 5,
    // which gives 500 segments of 0.01.
    const float fLength = std::sqrt((a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z));
    // A strip holds at most 65535 vertices, n + 9 of them; a longer (or not finite) arrow
    // cannot be drawn and is not built.
    if (!(fLength * 100.0f < static_cast<float>(_MAX_SEGMENTS_ + 1)))
    {
        CLogStream(__FILE__, __LINE__, _LOG_QUENDRAVEL_ERROR_)
            << "A map arrow of length " << fLength << " has too many segments to draw; nothing is built." << std::endl;
        return geometry;
    }
    const std::int32_t n = static_cast<std::int32_t>(fLength * 100.0f);
    geometry._iSegments = n;
    // Fewer than two segments divide by a zero count and leave no body: nothing to build.
    if (n < 2)
        return geometry;
    const float fStep = fLength / static_cast<float>(n);
    // With fE = 1 and n = 100, k is 2 / 105, so t runs from about -0.96 at i = 1 to about 0.90 at
    // i = 99. The ribbon therefore ends while still above the foot of the parabola, and the head
    // makes the rest of the descent.
    const float k = 2.0f / static_cast<float>(n + 5) * fE;
    geometry._fArchStep = k;
    // A parabola in t: the full height fH at t = 0, and back to a.y at t = -1 and t = 1.
    const auto archY = [&](std::int32_t i) {
        const float t = static_cast<float>(i + 1) * k - 1.0f;
        return (1.0f - t * t) * fH + a.y;
    };
    const float fD = static_cast<float>(n - 1) * fStep - static_cast<float>(n - 2) * fStep;
    // The angle of the last ribbon step. Only its cosine is used, so the sign has no effect on the
    // result.
    const float fPhi = fD != 0.0f ? -std::atan((archY(n - 1) - archY(n - 2)) / fD) : 0.0f;
    // The head length fG is measured along that slope, so only its share over the ground is taken
    // off the ribbon. With length 5, fG 0.3 and a slope of 60 degrees, 4.85 is left; the segment
    // count stays n and the steps shrink instead.
    const float fBodyLength = fLength - std::cos(fPhi) * fG;
    const float fBodyStep = fBodyLength / static_cast<float>(n);

    std::vector<CVector3>& p = geometry._aPositions;
    std::vector<CVector2>& t = geometry._aTexCoords;
    const auto add = [&](const CVector3& position, const CVector2& texCoord) {
        p.push_back(position);
        t.push_back(texCoord);
    };
    // The doubled first vertex gives a triangle without area and shifts the winding of the
    // following ones by one. These three vertices, n - 1 for the ribbon and 7 for the head make
    // the n + 9 that the segment limit allows for.
    add(CVector3(0.0f, a.y, fW), CVector2(0.0f, 0.0f));
    add(CVector3(0.0f, a.y, fW), CVector2(0.0f, 0.0f));
    add(CVector3(0.0f, archY(1), fW), CVector2(0.0f, 0.0f));
    // The index at the centre of the decoration. With fE = 1 and n = 100 it is 50, and as both
    // bounds below are exclusive, i = 42 to 58 are decorated.
    const float fMid = (2.0f - fE) * static_cast<float>(n) * 0.5f;
    // Declared outside the loop because the bar's width takes its last value. Plain ribbon
    // vertices put it back to 1, so another value is left only when the decoration reaches the
    // last vertex, as on a short arrow.
    float m = 1.0f;
    for (std::int32_t i = 1; i <= n - 1; ++i)
    {
        const float x = static_cast<float>(i) * fBodyStep;
        // Vertices alternate between the two edges, which is what makes the strip a ribbon; i = 1
        // lies at -fW, opposite the three starting vertices.
        const float fSide = IsOdd(i - 1) ? 1.0f : -1.0f;
        const float fI = static_cast<float>(i);
        if (!(fMid - 9.0f < fI && fI < fMid + 9.0f))
        {
            add(CVector3(x, archY(i), fSide * fW), CVector2(2.0f * x, fSide > 0.0f ? 1.0f : 0.0f));
            m = 1.0f;
            continue;
        }
        switch (iStyle)
        {
        case 0:
            // With fE = 1 the argument goes from 0 to 3.14 across the decorated part, so each edge
            // swells by up to 0.03 at i = n / 2 and returns to about 0.
            m = 0.03f * std::sin((fI - (static_cast<float>(n) * 0.5f - 9.0f)) * (1.0f / 18.0f) * 3.14f);
            break;
        case 1:
            m = 0.03f;
            break;
        case 2:
            // A linear rise and fall: with fE = 1 and n = 100 the centre is 49.5, giving about
            // 0.076 at i = 50 and 0.004 at i = 58.
            m = (1.0f - std::fabs(fI - ((2.0f - fE) * static_cast<float>(n) - fE) * 0.5f) / 9.0f) * 0.08f;
            break;
        default:
            continue;
        }
        add(CVector3(x, archY(i), fSide * (fW + m)), CVector2(0.0f, 0.0f));
    }
    // Must be a copy: the add calls for the head grow p and may move its storage.
    const CVector3 last = p.back();
    const CVector3 tip(fLength, b.y, 0.0f);
    // Offsets across the arrow at the head's base. Entries 1 and 5 are placeholders, as the loop
    // puts the tip there. With fW = 0.1 the head is 0.42 wide against 0.2 for the ribbon.
    const float aHead[7] = {fW, 0.0f, -2.1f * fW, -0.9f * fW, 0.9f * fW, 0.0f, 2.1f * fW};
    for (int i = 0; i < 7; ++i)
        add(i == 1 || i == 5 ? tip : CVector3(last.x, last.y, aHead[i]), CVector2(0.0f, 0.0f));

    const float tm = (static_cast<float>(n) / (2.0f * fE) + 1.0f) * k - 1.0f;
    // The extra 0.01 lifts the bar clear of the arch.
    const float ym = (1.0f - tm * tm) * fH + a.y + 0.01f;
    const float q = m * 0.06f;
    const float x0 = (fMid - 9.0f) * fBodyStep;
    const float x1 = (fMid + 9.0f) * fBodyStep;
    // The two arguments are neighbours, so exactly one is odd and the bar's edges always get
    // opposite signs. For n = 100, za is -q and zb is q.
    const float za = IsOdd(n / 2 - 10) ? q : -q;
    const float zb = IsOdd(n / 2 - 9) ? q : -q;
    geometry._aBarPositions = {CVector3(x0, ym, za), CVector3(x1, ym, za), CVector3(x0, ym, zb),
                               CVector3(x1, ym, za), CVector3(x1, ym, zb), CVector3(x0, ym, zb)};
    geometry._aBarTexCoords = {{1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {0.0f, 1.0f}};
    return geometry;
}

CMapOverlayObject::CMapOverlayObject(CArrowType* pType, CGraphics* pGraphics, const CMatrix4& start,
                                     const CMatrix4& end, float fSize, CString sTextureFile, float fEndAt,
                                     CTextureHandler* pTextureHandler, float fHeight, std::int32_t iStyle,
                                     float fHeading)
    : C3DObject(pType),
      _pGraphics(pGraphics),
      _pTextureHandler(pTextureHandler),
      _Yaw(0.0f),
      _pBar(nullptr),
      _pBody(nullptr),
      _WhiteTextureId(-1),
      _StripedTextureId(-1)
{
    const SGeometry geometry =
        BuildGeometry(TranslationOf(start), TranslationOf(end), fSize, fHeight, fEndAt, fHeading, iStyle);
    _Yaw = geometry._fYaw;
    const CMatrix4 oriented = TurnRows(start, YawRotation(_Yaw));
    if (!geometry._aPositions.empty())
    {
        _pBody = _pGraphics->CreateVertexStrip(geometry._aPositions, geometry._aTexCoords, oriented, {});
        const std::vector<CVector3> aNormals(geometry._aBarPositions.size(), CVector3(0.0f, -1.0f, 0.0f));
        _pBar = _pGraphics->CreatePrimitiveObject(geometry._aBarPositions, aNormals, oriented, 0xFFFFFFFFu,
                                                  sTextureFile, CString(), geometry._aBarTexCoords);
    }
    // The arrow stands where it was made; a later local matrix keeps the heading.
    _LocalMatrix = oriented;
    _WorldMatrix = oriented;
    // Loaded even when nothing was built, so the destructor can release both without asking.
    _WhiteTextureId = _pTextureHandler->LoadTexture(WHITE_TEXTURE, true);
    _StripedTextureId = _pTextureHandler->LoadTexture(STRIPED_TEXTURE, true);
    _BodyTexture = WHITE_TEXTURE;
}

CMapOverlayObject::~CMapOverlayObject()
{
    _pTextureHandler->ReleaseTexture(_WhiteTextureId);
    _pTextureHandler->ReleaseTexture(_StripedTextureId);
    // A name loaded twice is in the list twice and is released twice, which keeps loads and
    // releases paired.
    for (std::int32_t iId : _aNamedTextureIds)
        _pTextureHandler->ReleaseTexture(iId);
    delete _pBody;
    delete _pBar;
}

void CMapOverlayObject::Render(CGraphics* pGraphics, CRenderDevice* pDevice, const CMatrix4*, float, std::uint16_t,
                               std::int32_t)
{
    if (_pBody == nullptr || pDevice == nullptr)
        return;
    CGraphics& graphics = pGraphics != nullptr ? *pGraphics : *_pGraphics;
    const bool bTinted = PrimitiveDraw::BeginTint(graphics, *this, true);
    // Looked up by name at each draw, so a texture named by ApplyMaterial shows from the next
    // Render on.
    pDevice->SetTexture(0, _pTextureHandler->FindTexture(_BodyTexture));
    PrimitiveDraw::DrawStrip(*pDevice, *_pBody);
    if (bTinted)
        graphics.ResetTextureStages();
    if (_pBar != nullptr)
        PrimitiveDraw::DrawTexturedList(*pDevice, *_pTextureHandler, *_pBar);
}

void CMapOverlayObject::SetTime(float) {}

float CMapOverlayObject::GetTime() { return 0.0f; }

void CMapOverlayObject::Update() {}

void CMapOverlayObject::ApplyMaterial(CMaterialParameters& parameters)
{
    const CParameterValue& texture = parameters["tex0"];
    if (texture.IsString())
    {
        _BodyTexture = texture.GetString();
        // Earlier textures keep their references until the arrow goes; the list grows with each
        // text applied.
        _aNamedTextureIds.push_back(_pTextureHandler->LoadTexture(_BodyTexture, true));
    }
    const CParameterValue& transparent = parameters["transparent"];
    if (transparent.IsBool())
        SetTranslucent(transparent.GetBool());
}

void CMapOverlayObject::SetLocalMatrix(const CMatrix4& matrix)
{
    // Passing the start matrix again gives the base the same matrix the constructor stored.
    C3DObject::SetLocalMatrix(TurnRows(matrix, YawRotation(_Yaw)));
}

// Taken as it is, without adding the yaw.
void CMapOverlayObject::SetWorldMatrix(const CMatrix4& matrix) { _WorldMatrix = matrix; }

CMatrix4 CMapOverlayObject::AdjustMatrix(const CMatrix4& matrix) { return YawRotation(_Yaw) * matrix; }
