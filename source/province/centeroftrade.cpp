#include "province/centeroftrade.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "province/province.h"

CCenterOfTrade::CCenterOfTrade(CProvince* pSeat) : _pSeat(pSeat), _iLevel(0) {}

CCenterOfTrade::~CCenterOfTrade() = default;

void CCenterOfTrade::WriteMembers(CPersistentWriter& writer) const
{
    writer.WriteInt(_KEYWORD_LOCATION_, _pSeat != nullptr ? _pSeat->GetId() : 0);
    writer.WriteFixedPoint(_KEYWORD_STAGNATION_, _fStagnation);
    writer.WriteFixedPoint(_KEYWORD_VALUE_, _fValue);
    writer.WriteInt(_KEYWORD_LEVEL_, _iLevel);
}

void CCenterOfTrade::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    std::int32_t iValue = 0;
    switch (iKey)
    {
    case _KEYWORD_LOCATION_:
    {
        const std::vector<CProvince*>& apProvinces = GetProvinceList();
        if (reader.ReadInt(iValue) && iValue >= 0 && static_cast<std::size_t>(iValue) < apProvinces.size())
            _pSeat = apProvinces[static_cast<std::size_t>(iValue)];
        break;
    }
    case _KEYWORD_STAGNATION_: reader.ReadFixedPoint(_fStagnation); break;
    case _KEYWORD_VALUE_: reader.ReadFixedPoint(_fValue); break;
    case _KEYWORD_LEVEL_:
        if (reader.ReadInt(iValue))
            _iLevel = iValue;
        break;
    default: reader.SkipValue(); break;
    }
}
