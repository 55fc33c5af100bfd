/*
 * Gives static modifiers their texts and makes scaled copies of them, skipping the work when
 * source, factor and copy are unchanged.
 */
#include "database/staticmodifier.h"

#include "database/databasetext.h"

CStaticModifier::CStaticModifier() = default;

CStaticModifier::CStaticModifier(const CString& sTag) : _sTag(sTag) {}

CStaticModifier::~CStaticModifier() = default;

CString CStaticModifier::GetName() const
{
    return GetDatabaseText(_sTag, __FILE__, __LINE__);
}

CString CStaticModifier::GetDesc() const
{
    return GetDatabaseText("desc_" + _sTag, __FILE__, __LINE__);
}

void CScaledModifier::MakeFrom(const CStaticModifier& source, CFixedPoint fFactor)
{
    // Of equal sizes every entry is the source's: assigning again gives the same values.
    if (_iMade != 0 && GetStamp() == _iMade && source.GetStamp() == _iSource && fFactor == _fFactor
        && GetEntryCount() == source.GetEntryCount() && GetTag() == source.GetTag())
        return;
    // Starting from the source's values each time keeps factors from piling up: 100 by 0.5 stays
    // 50 on every call.
    Assign(source);
    SetTag(source.GetTag());
    Scale(fFactor);
    // Taken last, so that the changes made above do not count as later ones.
    _iMade = GetStamp();
    _iSource = source.GetStamp();
    _fFactor = fFactor;
}
