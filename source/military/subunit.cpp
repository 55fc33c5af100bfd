#include "military/subunit.h"

#include "database/databasekey.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "foundation/keywords.h"
#include "province/province.h"

CSubUnit::CSubUnit()
    : _pType(GetNullUnitType()), _fStrength(1), _fMorale(1), _pHome(nullptr), _pUnit(nullptr), _bMercenary(false)
{
}

CSubUnit::~CSubUnit() = default;

void CSubUnit::SetStrength(CFixedPoint fValue)
{
    if (fValue > CFixedPoint(1))
        fValue = CFixedPoint(1);
    if (fValue < CFixedPoint(0))
        fValue = CFixedPoint(0);
    _fStrength = fValue;
}

bool CSubUnit::HasStrength() const
{
    return _fStrength >= CFixedPoint::FromRaw(1);
}

void CSubUnit::SetMorale(CFixedPoint fValue)
{
    _fMorale = fValue < CFixedPoint(0) ? CFixedPoint(0) : fValue;
}

void CSubUnit::SetUnitType(const CUnitType* pType)
{
    _pType = pType != nullptr ? pType : GetNullUnitType();
}

bool CSubUnit::IsTransport() const
{
    return _pType->GetCategory() == CUnitType::_TYPE_TRANSPORT_;
}

void CSubUnit::WriteMembers(CPersistentWriter& writer) const
{
    CIdObject::WriteMembers(writer);
    writer.WriteString(_KEYWORD_NAME_, _sName);
    // 0 stands for no province, which is what a subunit without a home reads back as.
    writer.WriteInt(_KEYWORD_HOME_, _pHome != nullptr ? _pHome->GetId() : 0);
    writer.WriteString(_KEYWORD_TYPE_, _pType->GetUnitName());
    writer.WriteFixedPoint(_KEYWORD_MORALE_, _fMorale);
    writer.WriteFixedPoint(_KEYWORD_STRENGTH_, _fStrength);
    if (_bMercenary)
        writer.WriteKeyword(_KEYWORD_MERCENARY_, _KEYWORD_YES_);
}

void CSubUnit::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_NAME_)
        reader.ReadString(_sName);
    else if (iKey == _KEYWORD_TYPE_)
    {
        CString sName;
        if (reader.ReadString(sName))
            SetUnitType(GetUnitTypeDatabase()->Find(sName));
    }
    else if (iKey == _KEYWORD_HOME_)
    {
        std::int32_t iId = 0;
        if (reader.ReadInt(iId))
            _pHome = FindSavedProvince(iId);
    }
    else if (iKey == _KEYWORD_MORALE_)
    {
        CFixedPoint fValue = _fMorale;
        if (reader.ReadFixedPoint(fValue))
            SetMorale(fValue);
    }
    else if (iKey == _KEYWORD_STRENGTH_)
    {
        CFixedPoint fValue = _fStrength;
        if (reader.ReadFixedPoint(fValue))
            SetStrength(fValue);
    }
    else if (iKey == _KEYWORD_MERCENARY_)
    {
        _bMercenary = IsYesValue(reader);
        reader.SkipValue();
    }
    else
        CIdObject::HandleToken(reader, iKey);
}

void CSubUnit::PostRead()
{
    if (!GetId().IsNull())
        Register(GetId(), CString());
}
