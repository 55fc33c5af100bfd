// CLineObject: the interface's line-drawing object, a container without a sprite type that
// holds polylines in screen pixels. It is made through the graphics object; its drawing
// belongs to the chart objects and draws nothing yet.
#pragma once

#include <vector>

#include "render/containerobject.h"
#include "render/vector2.h"

class CLineObject : public CContainerObject
{
public:
    explicit CLineObject(const CPoint16Value& referenceSize);
    ~CLineObject() override;

    CSpriteTypeBase* GetType() override;

    void AddLine(const std::vector<CVector2>& aPoints);
    const std::vector<std::vector<CVector2>>& GetLines() const;
    float GetLineWidth() const;

private:
    std::vector<std::vector<CVector2>> _aLines;
    float _fLineWidth;   // pixels
};

inline const std::vector<std::vector<CVector2>>& CLineObject::GetLines() const { return _aLines; }
inline float CLineObject::GetLineWidth() const { return _fLineWidth; }
