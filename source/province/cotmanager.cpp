#include "province/cotmanager.h"

#include "foundation/keywords.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gamestate.h"
#include "history/provincehistoryentries.h"
#include "province/centeroftrade.h"
#include "province/province.h"

namespace
{
    void RecordCot(CProvince& province, bool bYes)
    {
        province.AddHistoryEntry(new CProvinceHistoryFlag(province.GetHistoryTarget(), _KEYWORD_COT_, bYes), GetGameDate());
    }
}

CCotManager::CCotManager() = default;

CCotManager::~CCotManager()
{
    _centers.DeleteAll();
}

void CCotManager::Reset()
{
    _centers.DeleteAll();
    _stagnated.Clear();
}

void CCotManager::DailyUpdate() {}

void CCotManager::MonthlyUpdate() {}

void CCotManager::Load() {}

void CCotManager::PostLoad() {}

CCenterOfTrade* CCotManager::CreateCenter(CProvince& province, bool bHistory)
{
    CCenterOfTrade* pCenter = new CCenterOfTrade(&province);
    _centers.AddTail(pCenter);
    if (bHistory)
        RecordCot(province, true);
    return pCenter;
}

void CCotManager::RemoveCenter(CProvince& province, bool bHistory)
{
    if (bHistory)
        RecordCot(province, false);
    CList<CCenterOfTrade*>::CNode* pNode =
        _centers.FindIf([&province](const CCenterOfTrade* pCenter) { return pCenter->GetProvince() == &province; });
    if (pNode == nullptr)
        return;
    CCenterOfTrade* pCenter = pNode->GetValue();
    _centers.Remove(pNode);
    delete pCenter;
}

CCenterOfTrade* CCotManager::FindCenter(const CProvince& province) const
{
    CList<CCenterOfTrade*>::CNode* pNode =
        _centers.FindIf([&province](const CCenterOfTrade* pCenter) { return pCenter->GetProvince() == &province; });
    return pNode != nullptr ? pNode->GetValue() : nullptr;
}

void CCotManager::WriteMembers(CPersistentWriter& writer) const
{
    for (const CCenterOfTrade* pCenter : _centers)
        writer.WriteObject(_KEYWORD_COT_, *pCenter);
    for (const CProvince* pProvince : _stagnated)
        writer.WriteInt(_KEYWORD_STAGNATED_, pProvince->GetId());
}

void CCotManager::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    switch (iKey)
    {
    case _KEYWORD_COT_:
    {
        CCenterOfTrade* pCenter = new CCenterOfTrade();
        reader.ReadObject(*pCenter);
        // A centre without a seat would stand nowhere; it is not kept.
        if (pCenter->GetProvince() == nullptr)
            delete pCenter;
        else
            _centers.AddTail(pCenter);
        break;
    }
    case _KEYWORD_STAGNATED_:
    {
        std::int32_t iId = 0;
        const std::vector<CProvince*>& apProvinces = GetProvinceList();
        if (reader.ReadInt(iId) && iId >= 0 && static_cast<std::size_t>(iId) < apProvinces.size()
            && apProvinces[static_cast<std::size_t>(iId)] != nullptr)
            _stagnated.AddTail(apProvinces[static_cast<std::size_t>(iId)]);
        break;
    }
    default: CPersistent::HandleToken(reader, iKey); break;
    }
}
