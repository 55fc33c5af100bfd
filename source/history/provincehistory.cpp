/*
 * Turns the statements of a province's history into entries. The root takes date keys itself: it
 * makes a dated block, lets that read its own contents and adds it. Other keys go to the factory
 * in CProvinceHistory, which also serves the dated blocks. The factory checks values against the
 * databases and the current world while reading, so both must be filled before a history is read.
 */
#include "history/provincehistory.h"

#include <ostream>

#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/culturedatabase.h"
#include "database/gamelogchannel.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/tradegoodsdatabase.h"
#include "foundation/keywords.h"
#include "foundation/logstream.h"
#include "foundation/persistentreader.h"
#include "history/historyentries.h"
#include "history/historyrecord.h"
#include "history/historyworld.h"
#include "history/provincehistoryentries.h"
#include "history/provincehistoryindex.h"
#include "history/provincehistorytarget.h"

namespace
{
CString ProvinceName(const CProvinceHistoryTarget* pProvince)
{
    return pProvince != nullptr ? pProvince->GetName() : CString();
}

// ToUpper changes the string in place, so it runs on a copy, and the log messages can still quote
// the text as it was written.
CString UpperTag(const CString& sText)
{
    CString sTag = sText.Copy();
    sTag.ToUpper();
    return sTag;
}

void LogError(const CString& sText)
{
    CLogStream(__FILE__, __LINE__, _LOG_ERROR_) << sText << std::endl;
}

// A yes or a no; any other value is out of range (recorded with its line) and makes no entry.
bool ReadYesOrNo(CPersistentReader& reader, bool& bOut)
{
    if (reader.GetValue().GetBool(bOut))
        return true;
    reader.ReportOutOfRange();
    return false;
}
}

CProvinceHistory::CProvinceHistory(CProvinceHistoryTarget* pProvince) : CTargetHistory(pProvince) {}
CProvinceHistory::~CProvinceHistory() = default;

std::uint32_t CProvinceHistory::GetType() const
{
    return _KEYWORD_PROVINCE_;
}

CProvinceHistoryTarget* CProvinceHistory::GetProvince() const
{
    // The targets of a province's or a country's history are always of that kind.
    return static_cast<CProvinceHistoryTarget*>(GetTarget());
}

void CProvinceHistory::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    const CToken& value = reader.GetValue();
    const CString& sValue = value.GetText();
    const CString sProvince = ProvinceName(GetProvince());
    // A number out of range leaves this null, and AddEntry at the end is still called with it; the
    // yes-or-no cases and an unknown command return early instead.
    CHistoryBlock* pEntry = nullptr;
    switch (iKey)
    {
    // A native size the game recorded keeps its fraction in a save, as the other numbers do.
    case _KEYWORD_BASE_TAX_:
    case _KEYWORD_MANPOWER_:
    case _KEYWORD_REVOLT_RISK_:
    case _KEYWORD_CITYSIZE_:
    case _KEYWORD_NATIVE_SIZE_:
        if (!reader.IsOutOfRange(CPersistentReader::ENumberKind::_FLOAT_))
            pEntry = new CProvinceHistoryNumber(GetProvince(), iKey, sValue.ToFloat());
        break;
    case _KEYWORD_NATIVE_FEROCITY_:
    case _KEYWORD_NATIVE_HOSTILENESS_:
        if (!reader.IsOutOfRange(CPersistentReader::ENumberKind::_INT_))
            pEntry = new CHistoryIntegerEntry(GetProvince(), iKey, sValue.ToInt());
        break;
    case _KEYWORD_OWNER_:
    {
        const CString sTag = UpperTag(sValue);
        // "---" is what the game records when a province is left without owner or controller.
        if (!IsHistoryCountryTag(sTag) && !IsPlaceholderTag(sTag) && sTag != "---")
            LogError("Unknown countrytag for " + sValue + " owner-change in " + sProvince);
        // An unknown tag still makes an entry, one that names no country. If SWE is a known
        // country, swe gives SWE, xxx gives the placeholder XXX, and a mistyped tag gives ---
        // after the log message.
        pEntry = new CProvinceHistoryOwner(GetProvince(), IsHistoryCountryTag(sTag) || IsPlaceholderTag(sTag) ? sTag : CString("---"));
        break;
    }
    case _KEYWORD_CONTROLLER_:
    {
        const CString sTag = UpperTag(sValue);
        if (!IsHistoryCountryTag(sTag) && !IsPlaceholderTag(sTag) && sTag != "---")
            LogError("Unknown countrytag " + sValue + " for control-change in " + sProvince);
        pEntry = new CProvinceHistoryController(GetProvince(), IsHistoryCountryTag(sTag) || IsPlaceholderTag(sTag) ? sTag : CString("---"));
        break;
    }
    case _KEYWORD_ADD_CORE_:
    case _KEYWORD_REMOVE_CORE_:
    {
        const CString sTag = UpperTag(sValue);
        if (!IsHistoryCountryTag(sTag))
            LogError("Unknown countrytag " + sValue + (iKey == _KEYWORD_ADD_CORE_ ? " for add-core in " : " for remove-core in ") + sProvince);
        // The list is named by add_core for both keywords; the entry tells adding from removing by
        // whether its own keyword equals that name. Passing iKey twice would turn every removal
        // into an addition.
        pEntry = new CHistoryListEntry(GetProvince(), iKey, _KEYWORD_ADD_CORE_, IsHistoryCountryTag(sTag) || IsPlaceholderTag(sTag) ? sTag : CString("---"));
        break;
    }
    case _KEYWORD_CULTURE_:
    {
        const bool bKnown = GetCultureDatabase()->Find(sValue) != nullptr;
        if (!bKnown)
            LogError("Unknown Culture in ProvinceHistory ==>'" + sValue + "'<==  for " + sProvince);
        // An unknown culture is logged but still makes an entry, holding an empty text. Religion
        // and trade goods below work the same way.
        pEntry = new CHistoryTextEntry(GetProvince(), iKey, bKnown ? sValue : CString());
        break;
    }
    case _KEYWORD_RELIGION_:
    {
        const bool bKnown = GetReligionDatabase()->Find(sValue) != nullptr;
        if (!bKnown)
            LogError("Unknown Religion in ProvinceHistory ==>'" + sValue + "'<==  for " + sProvince);
        pEntry = new CHistoryTextEntry(GetProvince(), iKey, bKnown ? sValue : CString());
        break;
    }
    case _KEYWORD_TRADE_GOODS_:
    {
        const bool bKnown = GetTradeGoodsDatabase()->Find(sValue) != nullptr;
        if (!bKnown)
            LogError("Unknown TradeGoods in ProvinceHistory ==>'" + sValue + "'<==  for " + sProvince);
        pEntry = new CHistoryTextEntry(GetProvince(), iKey, bKnown ? sValue : CString());
        break;
    }
    case _KEYWORD_CAPITAL_:
        // A town name is free text, so there is no database to check it against.
        pEntry = new CHistoryTextEntry(GetProvince(), iKey, sValue);
        break;
    case _KEYWORD_HRE_:
    case _KEYWORD_COT_:
    {
        bool bValue = false;
        // The bad value has been reported by then, so leaving here skips AddEntry.
        if (!ReadYesOrNo(reader, bValue))
            return;
        pEntry = new CProvinceHistoryFlag(GetProvince(), iKey, bValue);
        break;
    }
    case _KEYWORD_DISCOVERED_BY_:
    {
        // Technology groups are tried first, with the text as written; only when none matches is
        // it upper-cased and tried as a country tag. A text that names both is therefore read as a
        // group. The entry gets either a group with the tag ---, or an empty group with a tag.
        // Unlike for an owner, XXX is not kept here.
        if (GetTechnologyDatabase()->FindGroup(sValue) != nullptr)
        {
            pEntry = new CProvinceHistoryDiscoveredBy(GetProvince(), sValue, CString("---"));
        }
        else
        {
            const CString sTag = UpperTag(sValue);
            // "---" is what such an entry writes back.
            if (!IsHistoryCountryTag(sTag) && sTag != "---")
                LogError("Unknown technology group or countrytag " + sValue + " for discovered_by in " + sProvince +
                         " (" + reader.GetFileName() + " line " + CString(reader.GetLineNumber()) + "); read as ---");
            pEntry = new CProvinceHistoryDiscoveredBy(GetProvince(), CString(), IsHistoryCountryTag(sTag) ? sTag : CString("---"));
        }
        break;
    }
    case _KEYWORD_ADVISOR_:
    {
        // The current world reads the advisor, or the plain reader when there is none; the new
        // entry then owns him.
        pEntry = new CProvinceHistoryAdvisor(GetProvince(), ReadHistoryAdvisor(reader));
        break;
    }
    default:
    {
        // Buildings have no case of their own: a key that matches none above is looked up by its
        // text in the building database.
        const CBuilding* pBuilding = GetBuildingDatabase()->Find(reader.GetKey().GetText());
        if (pBuilding == nullptr)
        {
            LogError("Unknown History Command ==>'" + reader.GetKey().GetText() + "'<==  for province: " + reader.GetFileName());
            // The value must be passed over as well, so that reading goes on at the next
            // statement.
            reader.SkipValue();
            return;
        }
        bool bBuilt = false;
        if (!ReadYesOrNo(reader, bBuilt))
            return;
        pEntry = new CProvinceHistoryBuilding(GetProvince(), iKey, pBuilding->GetTag(), bBuilt, pBuilding->IsCapitalOnly());
        break;
    }
    }
    AddEntry(pEntry);
}

CProvinceHistoryBlock::CProvinceHistoryBlock(CProvinceHistoryTarget* pProvince) : CProvinceHistory(pProvince) {}
CProvinceHistoryBlock::~CProvinceHistoryBlock() = default;

void CProvinceHistoryBlock::WriteMembers(CPersistentWriter& writer) const
{
    WriteRootChildren(writer);
}

// The index is made on the first call and updated on each one, so ask again after changing the
// history. The object itself is not replaced, so the reference holds while this block lives.
const CProvinceHistoryIndex& CProvinceHistoryBlock::GetIndex() const
{
    if (_pIndex == nullptr)
        _pIndex = std::make_unique<CProvinceHistoryIndex>();
    _pIndex->Update(*this);
    return *_pIndex;
}

void CProvinceHistoryBlock::HandleToken(CPersistentReader& reader, std::uint32_t iKey)
{
    if (IsDateKey(reader.GetKey().GetText()))
    {
        // The date is taken from the key before ReadObject moves the reader on into the block.
        const CDate date(reader.GetKey().GetText());
        // A plain CProvinceHistory, not another root: inside it a date key gets no special
        // treatment and goes to the factory like any other key.
        CProvinceHistory* pBlock = new CProvinceHistory(GetProvince());
        reader.ReadObject(*pBlock);
        // The date is set on the root, not on the new block, after the block has been read and
        // before it is added.
        SetDate(date);
        AddEntry(pBlock);
        return;
    }
    CProvinceHistory::HandleToken(reader, iKey);
}
