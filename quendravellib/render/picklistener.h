// CPickListener: what the pick pass tells about the objects under the cursor: the widget of
// the interface that a pick record belongs to. The interface toolkit's widgets implement
// it; the rendering core only calls it.
#pragma once

class CGraphicsObject;
class CVector2;

class CPickListener
{
public:
    virtual ~CPickListener();
    // The widget is under the cursor and becomes the hovered one of its root.
    virtual void SetMouseOver() = 0;
    // Whether the widget's records take part in picking.
    virtual bool IsPickable() const = 0;
    // Whether the point lies in the widget's area; false by default.
    virtual bool ContainsPoint(const CVector2& point) const;
};

// One pickable thing: the listener told and the object drawn (null for a plain area).
struct SPickRecord
{
    CPickListener* _pListener = nullptr;   // not owned
    CGraphicsObject* _pObject = nullptr;   // not owned
};
