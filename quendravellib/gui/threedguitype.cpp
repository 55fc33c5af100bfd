/*
 * Reads a size, position and orientation name for a rectangle and builds views from them.
 * HandleToken collects the values; Create turns the position into a place through Place and passes
 * it to a new CThreeDGuiView. IsAnchored and Place test the same two names: a name added to Place
 * alone would still have its graphic moved to the raw position by Create.
 */
#include "gui/threedguitype.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "gui/guimanager.h"
#include "gui/threedguiview.h"
#include "render/graphics.h"

CThreeDGuiType::CThreeDGuiType(CGraphics* pGraphics, CGuiManager* pManager) : CGuiType(pGraphics, pManager) {}

CThreeDGuiType::~CThreeDGuiType() = default;

void CThreeDGuiType::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_SIZE_: ReadPair16(reader, _Size); break;
    case _KEYWORD_POSITION_: ReadPair16(reader, _Position); break;
    case _KEYWORD_ORIENTATION_: reader.ReadString(_sOrientation); break;
    default: CGuiType::HandleToken(reader, iKey); break;
    }
}

void CThreeDGuiType::Resolve(const CGuiTypeMap&) {}

CString CThreeDGuiType::GetParent() const { return CString(); }

bool CThreeDGuiType::IsAnchored(const CString& sOrientation)
{
    return sOrientation == CString("LOWER_LEFT") || sOrientation == CString("CENTRE");
}

CIntPair CThreeDGuiType::Place(const CString& sOrientation, const CIntPair& position, const CIntPair& screen)
{
    // On a screen of 800 by 600 with position (10, 20), LOWER_LEFT gives (410, -280) and CENTRE
    // gives (10, 1200), leaving position.y unused. Keep H / 2 - H as written: for H = 601 it is
    // -301, while -H / 2 is -300.
    if (sOrientation == CString("LOWER_LEFT"))
        return CIntPair(screen.x / 2 + position.x, screen.y / 2 - screen.y + position.y);
    if (sOrientation == CString("CENTRE"))
        return CIntPair(position.x, 2 * screen.y);
    return CIntPair(0, 0);
}

CThreeDGuiView* CThreeDGuiType::Create(CGraphics* pGraphics, CGuiManager* pManager, CGraphicsObject* pParent)
{
    const CIntPair screen = pGraphics != nullptr ? pGraphics->GetScreenSize() : CIntPair();
    const CIntPair place = Place(_sOrientation, _Position, screen);
    // For an unanchored name place is (0, 0), and only the graphic gets _Position afterwards.
    CThreeDGuiView* pView = new CThreeDGuiView(this, pManager, pParent, _Size.x, _Size.y, place.x, place.y);
    // Unanchored, the frame stands at its own place in its window, which is where its owner
    // draws it; its graphic goes there so that the screen's pick finds it there too.
    if (!IsAnchored(_sOrientation) && pView->GetGraphic() != nullptr)
        pView->GetGraphic()->SetPosition(_Position);
    return pView;
}
