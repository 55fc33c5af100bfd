#include "military/subunit.h"

#include "database/databasekey.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "military/unitkeywords.h"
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
    const SUnitKeywords& k = GetUnitKeywords();
    CIdObject::WriteMembers(writer);
    writer.WriteString(k._iName, _sName);
    // 0 stands for no province, which is what a subunit without a home reads back as.
    writer.WriteInt(k._iHome, _pHome != nullptr ? _pHome->GetId() : 0);
    writer.WriteString(k._iType, _pType->GetUnitName());
    writer.WriteFixedPoint(k._iMorale, _fMorale);
    writer.WriteFixedPoint(k._iStrength, _fStrength);
    if (_bMercenary)
        writer.WriteKeyword(k._iMercenary, k._iYes);
}

void CSubUnit::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const SUnitKeywords& k = GetUnitKeywords();
    if (iKey == k._iName)
        reader.ReadString(_sName);
    else if (iKey == k._iType)
    {
        CString sName;
        if (reader.ReadString(sName))
            SetUnitType(GetUnitTypeDatabase()->Find(sName));
    }
    else if (iKey == k._iHome)
    {
        std::int32_t iId = 0;
        if (reader.ReadInt(iId))
            _pHome = FindSavedProvince(iId);
    }
    else if (iKey == k._iMorale)
    {
        CFixedPoint fValue = _fMorale;
        if (reader.ReadFixedPoint(fValue))
            SetMorale(fValue);
    }
    else if (iKey == k._iStrength)
    {
        CFixedPoint fValue = _fStrength;
        if (reader.ReadFixedPoint(fValue))
            SetStrength(fValue);
    }
    else if (iKey == k._iMercenary)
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
