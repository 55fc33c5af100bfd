// The province manager's map modes: both colours of every record by the mode's rule, then
// the colour layers drawn from them.
#include "maprender/provincemanager.h"

#include "database/countrytag.h"
#include "gamestate/gamestate.h"
#include "map/provincetemplate.h"
#include "maprender/mapcolorlayers.h"
#include "maprender/provincegfx.h"
#include "maprender/provincemapcolors.h"
#include "province/province.h"

namespace
{
// Without a game state the result is a default-constructed tag, so a map mode can be applied
// before there is a player.
CCountryTag PlayerTag()
{
    const CGameState* pState = PeekGameState();
    return pState != nullptr ? pState->GetPlayerTag() : CCountryTag();
}
}

void CProvinceManager::ApplyColors(std::int32_t iColoring, const CCountryTag& viewer)
{
    const auto eMode = static_cast<CProvinceMapColors::EMode>(iColoring);
    // Records are indexed by province id from 1. Slot 0 is passed over, and an id without a record
    // is a null entry.
    for (std::size_t iId = 1; iId < _apRecords.size(); ++iId)
    {
        CProvinceGfx* pRecord = _apRecords[iId];
        if (pRecord == nullptr)
            continue;
        const CProvinceMapColors::SColors colors = CProvinceMapColors::Compute(
            eMode, CProvince::FindProvince(pRecord->GetProvinceId()), pRecord->GetTemplate()->GetColor(), viewer);
        pRecord->SetColor1(colors._iFirst);
        pRecord->SetColor2(colors._iSecond);
    }
}

// The setters below write only into the records. Handing the records to the colour layers is this
// separate step, so a change of mode needs both.
void CProvinceManager::RebuildColorLayer() { _pColorLayers->SetProvinceRecords(_apRecords); }
// The one mode that passes no viewer: a default tag goes in where the other modes give a country.
void CProvinceManager::SetProvinceColors() { ApplyColors(CProvinceMapColors::_MODE_PROVINCE_, CCountryTag()); }
void CProvinceManager::SetOwnerColors() { ApplyColors(CProvinceMapColors::_MODE_OWNER_, PlayerTag()); }
void CProvinceManager::SetPoliticalColors() { ApplyColors(CProvinceMapColors::_MODE_POLITICAL_, PlayerTag()); }
void CProvinceManager::SetEmpireColors() { ApplyColors(CProvinceMapColors::_MODE_EMPIRE_, PlayerTag()); }
void CProvinceManager::SetTradeColors() { ApplyColors(CProvinceMapColors::_MODE_TRADE_, PlayerTag()); }
void CProvinceManager::SetReligionColors() { ApplyColors(CProvinceMapColors::_MODE_RELIGION_, PlayerTag()); }

// The viewer is the owner of the province the open province panel shows, else the player.
void CProvinceManager::SetDiplomaticColors()
{
    CCountryTag viewer = PlayerTag();
    // An id of 0 means that no panel province is set. If the id finds no province, the player
    // stays the viewer.
    if (_iPanelProvince != 0)
        if (const CProvince* pShown = CProvince::FindProvince(_iPanelProvince))
            viewer = pShown->GetOwnerTag();
    ApplyColors(CProvinceMapColors::_MODE_DIPLOMATIC_, viewer);
}
