/*
 * Answers each request for a technique from the highlight flag as it stands at that moment, so a
 * change through SetHighlighted counts from the next call without touching the mesh type.
 */
#include "dialogs/cityobject.h"

CCityObject::CCityObject(C3DObjectType* pType, const CString& sNormalTechnique, const CString& sHighlightTechnique)
    : C3DObject(pType),
      _bHighlighted(false),
      _sNormalTechnique(sNormalTechnique.IsEmpty() ? CString("NoGlow") : sNormalTechnique),
      _sHighlightTechnique(sHighlightTechnique.IsEmpty() ? CString("TGlowAndTexture") : sHighlightTechnique)
{
}

CCityObject::~CCityObject() = default;

const CString& CCityObject::GetTechniqueName() { return _bHighlighted ? _sHighlightTechnique : _sNormalTechnique; }

bool CCityObject::HasTechniqueName() { return true; }
