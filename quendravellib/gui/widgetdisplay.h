// What the button widgets and the check box do alike with their display objects, their
// tooltip boxes and their sounds. The display objects belong to the graphics object; a widget
// records itself as the owner of each for picking and takes the record away before the
// object goes.
#pragma once

#include <cstdint>

#include "foundation/intpair.h"
#include "foundation/point16.h"
#include "foundation/string.h"

class CGraphics;
class CGraphicsObject;
class CGuiElement;
class CGuiManager;
class CPickListener;
class CTextBox;

namespace WidgetDisplay
{
// The tooltip type name that asks for no tooltip box.
constexpr const char* _NO_TOOLTIP_ = "NOTOOLTIP";

// A half of a packed 16-bit position, signed.
inline std::int32_t Signed(std::uint16_t iValue) { return static_cast<std::int16_t>(iValue); }
inline CPoint16 Point(std::int32_t iX, std::int32_t iY)
{
    return CPoint16(static_cast<std::uint16_t>(iX), static_cast<std::uint16_t>(iY));
}
inline CIntPair Pair(const CPoint16& point) { return CIntPair(Signed(point.x), Signed(point.y)); }

// The parent, or the screen root for none.
CGraphicsObject* NodeOf(CGraphics& graphics, CGraphicsObject* pParent);
// Out of its tree and in again as the last child of the parent (the screen root for none).
void Reattach(CGraphics& graphics, CGraphicsObject* pObject, CGraphicsObject* pParent);
// The object's size; (0, 0) for none.
CPoint16 SizeOf(CGraphicsObject* pObject);
// Where the object stands on the screen, in whole pixels; (0, 0) for none.
CPoint16 ScreenPositionOf(CGraphicsObject* pObject);
// The pick record of the widget taken away and the object released; nothing for none.
void Release(CGraphics* pGraphics, CGraphicsObject* pObject, CPickListener* pOwner);
// Out of its tree and hidden, as a closed widget leaves it; nothing for none.
void Withdraw(CGraphicsObject* pObject);
// The size a resizeable object is drawn at.
void SetDrawnSize(CGraphicsObject* pObject, std::uint16_t iWidth, std::uint16_t iHeight);
// The object last among its parent's children (drawn on top) and the widget to the front of
// the manager's list; or the object back behind its siblings and the widget to the back.
void BringToFront(CGuiElement& widget, CGraphics* pGraphics, CGraphicsObject* pObject, CGraphicsObject* pParent);
void SendToBack(CGuiElement& widget, CGraphics* pGraphics, CGraphicsObject* pObject, CGraphicsObject* pParent);
// A child placed with its top-left corner at a point inside its parent's rectangle (a
// screen node's position is counted from the screen's centre, the parent's included).
void PlaceInside(CGraphics& graphics, CGraphicsObject* pChild, CGraphicsObject* pParent, const CIntPair& inside);

// A text box of the tooltip type, made and registered by the manager; none for an empty
// name or "NOTOOLTIP".
CTextBox* MakeTooltip(CGuiManager* pManager, const CString& sType);
// The box's text and its place at the widget's position + (30, 10), or, when the box would
// run off the screen's right edge there, ending at the widget's left edge; nothing for none.
void PlaceTooltip(CTextBox* pBox, const CString& sText, const CPoint16& position);
// The box and its text shown, or both hidden; nothing for none.
void ShowTooltip(CTextBox* pBox, bool bShow);
// The box hidden and closed (the manager deletes it) and forgotten; nothing for none.
void CloseTooltip(CTextBox*& pBox);

// The id of a sound by name (the look-up logs a name it does not know); -1 for an empty
// name.
std::int32_t FindSound(const CString& sName);
// Plays a sound of an id 0 or more.
void PlaySound(std::int32_t iId);
}
