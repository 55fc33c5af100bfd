// The in-game controller's month and year hooks and its autosave: the hook decides whether an
// autosave is due (on the authority of a multiplayer game it tells every machine through
// doautosave), the frame announces it once and writes it on the next, keeping the previous
// autosave as its backup, and the hooks float the player's tax incomes over the map.
#include "ingame/qevidler.h"

#include "command/doautosavecommand.h"
#include "country/country.h"
#include "database/gamelogchannel.h"
#include "foundation/bytebuffer.h"
#include "foundation/exception.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "gamestate/gamestate.h"
#include "gui/textbox.h"
#include "ingame/savegamefile.h"
#include "maprender/graphicalmap.h"
#include "maprender/provincegfx.h"
#include "province/province.h"
#include "session/session.h"
#include "shell/mouse.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

namespace
{
    void LogFileFailure(const char* pWhat, const CString& sPath, const CFileException& exception)
    {
        CLogStream(__FILE__, __LINE__, _LOG_ERROR_)
            << pWhat << sPath << " File exception: " << exception.GetText() << std::endl;
    }
}

bool CQevIdler::IsAutosaveMonth(int iSetting, const CDate& date)
{
    const int iMonth = date.GetMonth();
    switch (iSetting)
    {
    case CQevSettings::_AUTOSAVE_MONTHLY_:
        return true;
    case CQevSettings::_AUTOSAVE_HALFYEAR_:
        return iMonth == 0 || iMonth == 6;
    case CQevSettings::_AUTOSAVE_YEARLY_:
        return iMonth == 0;
    case CQevSettings::_AUTOSAVE_FIVE_YEAR_:
        return iMonth == 0 && date.GetYear() % 5 == 0;
    default:
        return false;
    }
}

void CQevIdler::OnNewMonth()
{
    _bAutosaveDue = false;
    CGameState& state = GetGameState();
    if (!state.IsTutorial() && IsAutosaveMonth(GetQevSettings().GetAutosave(), state.GetDate()))
    {
        // Every machine runs this hook; in multiplayer the authority alone speaks for all.
        if (_bMultiplayer)
        {
            CSession* pSession = GetSession();
            if (pSession != nullptr && pSession->HasAuthority())
                PostToSession(new CDoAutosaveCommand(true));
        }
        else
            _bAutosaveDue = true;
    }
    FloatTaxTexts(false);
}

void CQevIdler::OnNewYear() { FloatTaxTexts(true); }

void CQevIdler::FloatTaxTexts(bool bYearly)
{
    if (g_pGraphicalMap == nullptr)
        return;
    const CCountryTag player = GetPlayerTag();
    CGameState& state = GetGameState();
    if (!player.NamesCountry() || player.GetIndex() >= state.GetCountryCount())
        return;
    const CCountry* pCountry = state.GetCountry(player.GetIndex());
    if (pCountry == nullptr)
        return;
    const CString sType(bYearly ? "ProvinceDirectTaxText" : "ProvinceTaxText");
    for (const int iProvince : pCountry->GetOwnedProvinces())
    {
        CProvince* pProvince = CProvince::FindProvince(iProvince);
        CProvinceGfx* pRecord = g_pGraphicalMap->GetProvinceGfx(iProvince);
        // Occupied provinces and those in the fog show nothing.
        if (pProvince == nullptr || pRecord == nullptr || pProvince->IsInFogOfWar()
            || pProvince->GetControllerTag().GetIndex() != player.GetIndex())
            continue;
        float fValue = 0.0f;
        if (bYearly)
        {
            fValue = static_cast<float>(
                (pProvince->CalcTaxIncome() * pProvince->GetModifier(_KEYWORD_DIRECT_TAX_PERCENTAGE_)).ToDouble());
            if (fValue <= 0.0001f)
                continue;
        }
        else
            fValue = static_cast<float>(pProvince->CalcTaxIncome().ToDouble()) * (1.0f / 12.0f);
        // A type the interface files lack gives no text.
        pRecord->AddMapText(sType, *g_pGraphicalMap, true, CString("+") + CString(fValue, 1));
    }
}

void CQevIdler::UpdateAutosave()
{
    CSession* pSession = GetSession();
    // A due autosave shows the notice for one frame first; the next one writes.
    if (_bAutosaveDue && !_bAutosaveAnnounced)
        _bAutosaveAnnounced = true;
    else if (_bAutosaveDue && (pSession == nullptr || pSession->HasAuthority()))
    {
        // Only the machine that holds authority writes; the others keep the notice up until
        // doautosave false arrives.
        _bAutosaveDue = false;
        _bAutosaveAnnounced = false;
        if (_pMouse != nullptr)
            _pMouse->SetCursor(1);
        WriteAutosave();
        if (_pMouse != nullptr)
            _pMouse->SetCursor(0);
        if (_bMultiplayer)
            PostToSession(new CDoAutosaveCommand(false));
    }
    if (_pAutosaveText == nullptr || _pAutosaveText->IsShown() == _bAutosaveAnnounced)
        return;
    if (_bAutosaveAnnounced)
    {
        _pAutosaveText->Show();
        _pAutosaveText->BringToFront();
    }
    else
        _pAutosaveText->Hide();
}

void CQevIdler::WriteAutosave()
{
    const CString sSave = savegamefile::PathOf(AUTOSAVE_FILE);
    const CString sBackup = savegamefile::PathOf(OLD_AUTOSAVE_FILE);
    CSystemFactory* pFactory = GetSystemFactory();
    pFactory->MakeWritable(sSave);
    pFactory->MakeWritable(sBackup);
    // Each file is written whole and renamed into place: the backup and the autosave are
    // never half written, whatever fails.
    CByteBuffer previous;
    bool bHavePrevious = true;
    try
    {
        savegamefile::Read(sSave, previous);
    }
    catch (const CFileException& exception)
    {
        bHavePrevious = false;
        LogFileFailure("Can not find an old autosave ", sSave, exception);
    }
    if (bHavePrevious)
    {
        try
        {
            savegamefile::WriteBytes(sBackup, previous);
        }
        catch (const CFileException& exception)
        {
            LogFileFailure("Failed to make backup of autosave ", sBackup, exception);
        }
    }
    try
    {
        savegamefile::Write(sSave);
    }
    catch (const CFileException& exception)
    {
        LogFileFailure("Failed to write save file ", sSave, exception);
    }
}
