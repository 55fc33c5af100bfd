/*
 * Moves the game to another date by running the history between the two dates, and then brings the
 * provinces, the map and the map options into line with it.
 */
#include "command/sethistoricaldatecommand.h"

#include "command/commandfields.h"
#include "foundation/persistentreader.h"
#include "foundation/persistentwriter.h"
#include "gamestate/gameidler.h"
#include "gamestate/gamestate.h"
#include "gamestate/graphicalmapbase.h"
#include "history/historydatabase.h"
#include "shell/maprenderingoptions.h"
#include "shell/qevsettings.h"

CSetHistoricalDateCommand::CSetHistoricalDateCommand() : CCommand(_TYPE_, false, 0, 0) {}

CSetHistoricalDateCommand::CSetHistoricalDateCommand(const CDate& date) : CCommand(_TYPE_, false, 0, 0), _date(date)
{
}

void CSetHistoricalDateCommand::WriteMembers(CPersistentWriter& writer) const
{
    CCommand::WriteMembers(writer);
    writer.WriteObject(_KEYWORD_DATE_, _date);
}

void CSetHistoricalDateCommand::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (iKey == _KEYWORD_DATE_)
        reader.ReadObject(_date);
    else
        CCommand::HandleToken(reader, iKey);
}

void CSetHistoricalDateCommand::Execute()
{
    CGameState& state = GetGameState();
    // Has to run before SetDate, because the state's date is still the starting point of the
    // history to execute. Without a history database the date changes all the same.
    if (CHistoryDatabase* pHistory = PeekHistoryDatabase())
        pHistory->Execute(state.GetDate(), _date);
    state.SetDate(_date);
    state.PostLoadProvinces();
    // The set-up map shows that date's borders.
    if (CGameIdler* pScreen = state.GetScreen())
    {
        CGraphicalMapBase& map = pScreen->GetGraphicalMap();
        map.UpdateOwnerColors();
        map.RebuildColorLayer();
    }
    // Set whether or not there is a screen, and in the settings themselves, so this replaces the
    // layers and map mode chosen before.
    CMapRenderingOptions& options = GetQevSettings().GetMapRenderingOptions();
    options.SetLayerMask(SETUP_LAYER_MASK);
    options.SetMapMode(SETUP_MAP_MODE);
}

std::uint32_t CSetHistoricalDateCommand::GetType() const { return _TYPE_; }

bool CSetHistoricalDateCommand::IsLobbyCommand() const { return true; }

CCommand* CSetHistoricalDateCommand::Clone(const CString&) const { return CloneWithoutSessionName(*this); }

// No date is refused, not even the default one of a command read without its key.
bool CSetHistoricalDateCommand::IsValid() { return true; }
