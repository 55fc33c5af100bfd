/*
 * Keeps the polylines in the order AddLine receives them, each as its own copy, with a fixed
 * width.
 */
#include "render/lineobject.h"

CLineObject::CLineObject(const CPoint16Value& referenceSize) : CContainerObject(referenceSize), _fLineWidth(3.0f) {}

CLineObject::~CLineObject() = default;

CSpriteTypeBase* CLineObject::GetType() { return nullptr; }

void CLineObject::AddLine(const std::vector<CVector2>& aPoints) { _aLines.push_back(aPoints); }
