// The statistics ledger's pages laid out in every bundled language over the bundled world: each
// table page's headings and two rows of the longest values its columns can show (the longest
// country, province, culture, goods, unit, war and ruler names, the widest dates and numbers),
// the technology overview's labels with its widest value, the graphs' legends and the pies'
// legends with the longest names. The table widget and the pages place the boxes; the bundled
// bitmap font's own layout measures their texts. No text may run out of its box or its row,
// and no two texts, icons or pies may overlap (two texts keep more than a blank apart).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ingametest.h"
#include "country/country.h"
#include "country/countryledger.h"
#include "database/advisortype.h"
#include "database/advisortypedatabase.h"
#include "database/building.h"
#include "database/buildingdatabase.h"
#include "database/culture.h"
#include "database/culturedatabase.h"
#include "database/culturegroup.h"
#include "database/religion.h"
#include "database/religiondatabase.h"
#include "database/technologydatabase.h"
#include "database/technologygroup.h"
#include "database/tradegoods.h"
#include "database/tradegoodsdatabase.h"
#include "database/unittype.h"
#include "database/unittypedatabase.h"
#include "foundation/bytebuffer.h"
#include "foundation/date.h"
#include "foundation/discfile.h"
#include "foundation/hostpath.h"
#include "foundation/text.h"
#include "foundation/textdatabase.h"
#include "foundation/textrequest.h"
#include "gamestate/gamestate.h"
#include "gamestate/ledgerstatistics.h"
#include "gui/fixedwindow.h"
#include "gui/fonttextobject.h"
#include "gui/guimanager.h"
#include "gui/icon.h"
#include "gui/instanttextbox.h"
#include "gui/instanttextboxtype.h"
#include "gui/positiontype.h"
#include "ingame/qevidler.h"
#include "ledger/graphicaltableledger.h"
#include "ledger/ledgercell.h"
#include "ledger/ledgergraph.h"
#include "ledger/ledgerpiechart.h"
#include "ledger/ledgertabledata.h"
#include "ledger/ledgertablewindow.h"
#include "ledger/statisticsledger.h"
#include "map/continent.h"
#include "outliner/tooltipplacement.h"
#include "province/province.h"
#include "render/bitmapfonttype.h"
#include "render/graphics.h"
#include "render/graphicsobject.h"
#include "render/textlayout.h"
#include "shell/directorysettings.h"
#include "shell/qevsettings.h"
#include "shell/systemfactory.h"

#ifdef QEV_GAME_DIR
namespace
{

// Nothing reads this constant: the call in its initialiser is what counts, and it runs before any
// test body does.
[[maybe_unused]] const bool s_bLayoutGame = CBundledGame::Register(false);

// The highest index the test loads, not just a count: its loop runs from 1 up to and including
// this number.
constexpr int LANGUAGES = 7;
// What a text keeps free on either side: two texts stand more than a blank (4 pixels) apart.
constexpr int GAP = 3;

// Looks the key up afresh at each call, so the result follows the text database loaded at that
// moment. The language asked for is the settings', which this test never changes; it is the
// database that is reloaded. Names kept from one language would be stale in the next, which is why
// the lists below are built anew each time.
CString Text(const CString& sKey)
{
    return CTextRequest(__FILE__, __LINE__).GetText(sKey).GetString(GetQevSettings().GetLanguage());
}

// Sets each argument by name before the text is resolved. Callers that want a placeholder to
// vanish pass an empty value for it, as the unit names do with NUM.
CString Filled(const char* pKey, const std::vector<std::pair<const char*, CString>>& arguments)
{
    CText text = CTextRequest(__FILE__, __LINE__).GetText(pKey);
    for (const auto& [pName, sValue] : arguments)
        text.SetArgument(pName, sValue);
    return text.GetString(GetQevSettings().GetLanguage());
}

// Read as raw bytes, so the text is measured in the encoding the game's files use. A file that
// cannot be opened gives an empty string, in which the patterns then find nothing.
std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The first group of every match of the pattern in the files of a folder of the game.
std::vector<CString> Matches(const char* pFolder, const char* pPattern)
{
    // Looks only at the entries directly in the folder and throws if the folder is missing. The
    // order of the entries is up to the file system, which does no harm as the callers only look
    // for the widest name. The pattern must have a group, since group 1 is what is kept.
    std::vector<CString> asFound;
    const std::regex pattern(pPattern);
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QEV_GAME_DIR) / pFolder))
    {
        // Needs a name of its own: the regex iterators point into this string and it has to
        // outlive the loop over the matches.
        const std::string sText = FileText(entry.path());
        for (std::sregex_iterator it(sText.begin(), sText.end(), pattern), end; it != end; ++it)
            asFound.emplace_back((*it)[1].str().c_str());
    }
    return asFound;
}

// Null when the name gives no font or one that is not a bitmap font. Width then answers 0, while
// CLayout::AddText reports a fault.
CBitmapFontType* Font(const CString& sName)
{
    return dynamic_cast<CBitmapFontType*>(g_pGraphics->GetFont(sName));
}

// The font of the table's cells, which the widest values are chosen by.
CString CellFont()
{
    // A missing type gives an empty font name instead of a crash.
    const auto* pType = dynamic_cast<const CInstantTextBoxType*>(CGuiManager::GetInstance()->FindType(CString("TableItemText")));
    return pType != nullptr ? pType->GetFont() : CString();
}

// The default font is looked up at each call, as default arguments are evaluated anew. Without a
// bitmap font every text measures 0.
std::int32_t Width(const CString& sText, const CString& sFont = CellFont())
{
    CBitmapFontType* pFont = Font(sFont);
    return pFont != nullptr ? pFont->GetTextWidth(sText) : 0;
}

// Only a strictly wider text replaces the one held, so the first of several equals stays: widths
// 40, 55, 55 give the second text. An empty list gives an empty text, as does a list measured
// without a bitmap font. Callers that fill boxes of another font must pass it, since the widest
// text in one font need not be the widest in another.
CString Widest(const std::vector<CString>& asTexts, const CString& sFont = CellFont())
{
    CString sWidest;
    for (const CString& sText : asTexts)
        if (Width(sText, sFont) > Width(sWidest, sFont))
            sWidest = sText;
    return sWidest;
}

// The names the pages show, in the language of the text database.
std::vector<CString> CountryNames()
{
    // Starts at 1 and so leaves out country 0. The country's tag is itself the key of its name.
    std::vector<CString> asNames;
    const CGameState& state = GetGameState();
    for (int i = 1; i < state.GetCountryCount(); ++i)
        asNames.push_back(Text(state.GetCountry(i)->GetTag().GetText()));
    return asNames;
}

std::vector<CString> ProvinceNames(bool bSea)
{
    // The key is the province's number behind PROV, so province 12 is looked up as PROV12. Without
    // bSea only land provinces count, which suits armies, homes and buildings; navies ask for all.
    std::vector<CString> asNames;
    const CGameState& state = GetGameState();
    for (int i = 1; i < state.GetProvinceCount(); ++i)
        if (bSea || state.GetProvince(i)->IsLand())
            asNames.push_back(Text(CString("PROV") + CString(i)));
    return asNames;
}

std::vector<CString> ContinentNames()
{
    // Holds one entry for each province that has a continent, so the same name comes many times
    // over. Widest does not mind the repeats, but the size of the list is no count of continents.
    std::vector<CString> asNames;
    const CGameState& state = GetGameState();
    for (int i = 1; i < state.GetProvinceCount(); ++i)
        if (const CContinent* pContinent = state.GetProvince(i)->GetContinent())
        {
            // Capitals change a word's width, so the name is capitalised before it is measured.
            CString sName = Text(pContinent->GetTag());
            sName.CapitalizeWords();
            asNames.push_back(sName);
        }
    return asNames;
}

std::vector<CString> CultureNames()
{
    // The cultures hang under their groups; the groups' own names are not taken.
    std::vector<CString> asNames;
    for (const CCultureGroup* pGroup : GetCultureDatabase()->GetGroups())
        for (const CCulture* pCulture : pGroup->GetCultures())
            asNames.push_back(Text(pCulture->GetTag()));
    return asNames;
}

std::vector<CString> ReligionNames()
{
    // Empty slots of the database are skipped. PieFaults also uses the size of this list as the
    // number of slices of the religion pie, so it must keep one entry a religion.
    std::vector<CString> asNames;
    for (const CReligion* pReligion : GetReligionDatabase()->GetReligions())
        if (pReligion != nullptr)
            asNames.push_back(Text(pReligion->GetTag()));
    return asNames;
}

std::vector<CString> GoodsNames()
{
    // Entry 0 is left out, unlike in the technology groups and advisor types below, whose lists
    // start at 0.
    std::vector<CString> asNames;
    for (int i = 1; i < GetTradeGoodsDatabase()->GetCount(); ++i)
        asNames.push_back(GetTradeGoodsDatabase()->Get(i)->GetName());
    return asNames;
}

std::vector<CString> TechnologyGroupNames()
{
    std::vector<CString> asNames;
    for (int i = 0; i < GetTechnologyDatabase()->GetGroupCount(); ++i)
        asNames.push_back(GetTechnologyDatabase()->GetGroup(i)->GetName());
    return asNames;
}

std::vector<CString> AdvisorTypeNames()
{
    std::vector<CString> asNames;
    for (int i = 0; i < GetAdvisorTypeDatabase()->GetCount(); ++i)
        asNames.push_back(GetAdvisorTypeDatabase()->Get(i)->GetName());
    return asNames;
}

std::vector<CString> UnitTypeNames(bool bNaval)
{
    // Ships and regiments stand on different pages, so each page is measured with the names of its
    // own kind.
    std::vector<CString> asNames;
    for (const CUnitType* pType : GetUnitTypeDatabase()->GetList())
        if (pType->IsNaval() == bNaval)
            asNames.push_back(pType->GetName());
    return asNames;
}

// The widest value a kind of unit type gives.
std::int32_t Most(bool bNaval, const std::function<std::int32_t(const CUnitType&)>& value)
{
    // Compares the numbers by their width as text, not by size: in a font with a narrow 1, the
    // value 10 beats 11. The search starts from 0, which is also the answer when no type of the
    // kind gives anything wider.
    std::int32_t iMost = 0;
    for (const CUnitType* pType : GetUnitTypeDatabase()->GetList())
        if (pType->IsNaval() == bNaval && Width(CString(value(*pType))) > Width(CString(iMost)))
            iMost = value(*pType);
    return iMost;
}

// The quoted names of a list of a country's file ("leader_names = { ... }"), without the
// numbers of the rulers' names.
std::vector<CString> ListedNames(const std::string& sFile, const char* pList)
{
    std::vector<CString> asNames;
    // The list ends at the first closing brace, so a list with braces inside it would be cut short
    // there. Only the first list of that name in the file is read.
    const std::regex list(std::string(pList) + "\\s*=\\s*\\{([^}]*)\\}");
    std::smatch block;
    // A country without such a list has no names to offer; Widest turns the empty result into an
    // empty text.
    if (!std::regex_search(sFile, block, list))
        return asNames;
    const std::string sBlock = block[1].str();
    // The last character kept may not be a blank, a quote or a hash, so the match stops before the
    // blank of a number: "Anna #2" gives Anna, and "Anna" gives the same. Names written without
    // quotes are not found.
    const std::regex name("\"([^\"#]*[^\"# ])( #[0-9]+)?\"");
    for (std::sregex_iterator it(sBlock.begin(), sBlock.end(), name), end; it != end; ++it)
        asNames.emplace_back((*it)[1].str().c_str());
    return asNames;
}

std::vector<std::string> CountryFiles()
{
    // Reads every file again at each call, so a caller should loop over one result rather than
    // call it for each name.
    std::vector<std::string> asFiles;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(QEV_GAME_DIR) / "common/countries"))
        asFiles.push_back(FileText(entry.path()));
    return asFiles;
}

// Every advisor of the history, and the widest a country makes: a ruler's name and a family's.
std::vector<CString> AdvisorNames()
{
    // The widest first name before the widest family name stands for all pairs of a country, as
    // widths add up: 40 rulers' names and 60 leaders' names cost one text instead of 2400.
    std::vector<CString> asNames = Matches("history/Advisors", "name\\s*=\\s*\"([^\"]+)\"");
    for (const std::string& sFile : CountryFiles())
        asNames.push_back(Widest(ListedNames(sFile, "monarch_names")) + " " + Widest(ListedNames(sFile, "leader_names")));
    return asNames;
}

// The rulers of the history, and the names new rulers take with a high number.
std::vector<CString> RulerNames()
{
    // A ruler of the history is found only where the name is the first entry inside the monarch's
    // braces.
    std::vector<CString> asNames = Matches("history/Countries", "monarch\\s*=\\s*\\{\\s*name\\s*=\\s*\"([^\"]+)\"");
    for (const std::string& sFile : CountryFiles())
        for (const CString& sName : ListedNames(sFile, "monarch_names"))
            asNames.push_back(sName + " XXVIII");
    return asNames;
}

std::vector<CString> Ordinals()
{
    // The ordinal of n stands at index n - 1, which WarNames relies on.
    std::vector<CString> asNumbers;
    for (int n = 1; n < 100; ++n)
    {
        // 11, 12 and 13 take the common ending in spite of their last digit: 12 gives digit 0 and
        // so TH, while 22 gives 2 and so ND. The endings themselves are texts of the loaded
        // language.
        const int iDigit = (n % 100 >= 11 && n % 100 <= 13) ? 0 : n % 10;
        asNumbers.push_back(CString(n) + Text(CString(iDigit == 1 ? "ST" : iDigit == 2 ? "ND" : iDigit == 3 ? "RD" : "TH")));
    }
    return asNumbers;
}

std::vector<CString> UnitNames(const char* pKey)
{
    // Tries the key with all 99 ordinals and leaves the choice to the caller's Widest, so the
    // ordinal is judged inside the finished name.
    std::vector<CString> asNames;
    for (const CString& sOrdinal : Ordinals())
        asNames.push_back(Filled(pKey, {{"NUM", CString()}, {"ORDER", sOrdinal}}));
    return asNames;
}

// A regiment of every land province, a mercenary band of every leader's name.
std::vector<CString> RegimentNames()
{
    // The ordinal is settled before the loops, so each home or leader makes one name and not 99.
    const CString sOrdinal = Widest(Ordinals());
    std::vector<CString> asNames;
    for (const CString& sHome : ProvinceNames(false))
        asNames.push_back(Filled("REGIMENT_NAME", {{"NUM", CString()}, {"ORDER", sOrdinal}, {"HOME", sHome}}));
    // Likewise only the widest of the three kinds of mercenary goes into the names.
    const CString sKind = Widest({Text(CString("MERC_INF")), Text(CString("MERC_CAV")), Text(CString("MERC_GUNS"))});
    for (const std::string& sFile : CountryFiles())
        for (const CString& sLeader : ListedNames(sFile, "leader_names"))
            asNames.push_back(
                Filled("MERCENARY_NAME", {{"LEADER", sLeader}, {"NUM", CString()}, {"ORDER", sOrdinal}, {"TYPE", sKind}}));
    return asNames;
}

// A ship takes a name of its country's list, else a province's.
std::vector<CString> ShipNames()
{
    // The fallback names are those of land provinces only; sea provinces are not taken.
    std::vector<CString> asNames = ProvinceNames(false);
    for (const std::string& sFile : CountryFiles())
        for (const CString& sName : ListedNames(sFile, "ship_names"))
            asNames.push_back(sName);
    return asNames;
}

// The wars of the history, and the widest names the game makes: the two widest adjectives, a
// high order.
std::vector<CString> WarNames()
{
    // Names written in the history are taken as they stand; the names the game makes up are added
    // to them further down.
    std::vector<CString> asNames = Matches("history/Wars", "name\\s*=\\s*\"([^\"]+)\"");
    std::vector<CString> asAdjectives;
    const CGameState& state = GetGameState();
    for (int i = 1; i < state.GetCountryCount(); ++i)
        asAdjectives.push_back(Text(state.GetCountry(i)->GetTag().GetText() + "_ADJ"));
    // Widest first, so that elements 0 and 1 are the two longest adjectives. Widest could give
    // only one of them.
    std::sort(asAdjectives.begin(), asAdjectives.end(),
              [](const CString& a, const CString& b) { return Width(a) > Width(b); });
    // With fewer than two countries the missing adjectives stay empty instead of reading past the
    // end.
    const CString sFirst = !asAdjectives.empty() ? asAdjectives[0] : CString();
    const CString sSecond = asAdjectives.size() > 1 ? asAdjectives[1] : CString();
    std::vector<CString> asOrders;
    // Runs over the second to the ninth: n = 2 takes element 1 of the ordinals. The blank goes
    // with the order into the name, so it is part of the measured width.
    for (int n = 2; n < 10; ++n)
        asOrders.push_back(Ordinals()[static_cast<std::size_t>(n - 1)] + " ");
    const CString sOrder = Widest(asOrders);
    // One set of arguments serves all three kinds of name. TARGET takes the widest adjective too,
    // so whichever of the placeholders a language uses is filled with a long text.
    for (const char* pKey : {"NORMAL_WAR_NAME", "AGRESSION_WAR_NAME", "SUCCESSION_WAR_NAME"})
        asNames.push_back(Filled(pKey, {{"FIRST", sFirst}, {"SECOND", sSecond}, {"TARGET", sFirst}, {"ORDER", sOrder}}));
    return asNames;
}

// The buildings on the map that a province can hold at once, as the page lists them: every one
// that makes no goods, and one that makes the province's goods.
std::vector<CString> OnMapBuildingLists()
{
    // Gives one list for each building that makes goods. With A and B making none and M and N
    // making goods, the lists are "A, B, M" and "A, B, N", in the database's order. Forts and
    // buildings off the map are left out. Without any building that makes goods there is no list
    // at all and the cell stays empty.
    std::vector<CString> asLists;
    const CBuildingDatabase* pBuildings = GetBuildingDatabase();
    for (int m = 0; m < pBuildings->GetCount(); ++m)
    {
        if (pBuildings->Get(m)->GetManufactoryGoods().IsEmpty())
            continue;
        CString sList;
        for (int i = 0; i < pBuildings->GetCount(); ++i)
        {
            const CBuilding* pBuilding = pBuildings->Get(i);
            // Of the buildings that make goods only the one of the outer loop passes; the rest are
            // the ones a province could not hold beside it.
            if (pBuilding->IsOnMap() && !pBuilding->IsFort() && (i == m || pBuilding->GetManufactoryGoods().IsEmpty()))
                sList = sList.IsEmpty() ? pBuilding->GetDesc() : sList + ", " + pBuilding->GetDesc();
        }
        asLists.push_back(sList);
    }
    return asLists;
}

std::vector<CString> CategoryNames(bool bExpenses)
{
    // The count and the names must come from the same side of the ledger, hence the one flag for
    // both.
    std::vector<CString> asNames;
    for (int i = 0; i < (bExpenses ? CCountryLedger::_EXPENSE_COUNT_ : CCountryLedger::_INCOME_COUNT_); ++i)
        asNames.push_back(bExpenses ? CCountryLedger::GetExpenseName(i) : CCountryLedger::GetIncomeName(i));
    return asNames;
}

// Every month's 28th day: the rulers' dates as words, the loans' as numbers.
std::vector<CString> Dates(bool bWords)
{
    std::vector<CString> asDates;
    for (int iMonth = 1; iMonth <= 12; ++iMonth)
    {
        // Only the month changes from text to text, from 1788.1.28 to 1788.12.28, so the widest
        // one is decided by the month's name or number.
        const CDate date(CString("1788.") + CString(iMonth) + ".28");
        asDates.push_back(bWords ? date.ToLocalizedYearFirst() : date.ToString());
    }
    return asDates;
}

// One column's widest cell.
using FCell = std::function<CLedgerCell()>;

// The names are gathered when the cell is asked for, not when the page's list is made. PageCells
// can therefore prepare its country and province columns for every page without paying for those
// the page does not use.
FCell Names(std::function<std::vector<CString>()> names)
{
    return [names] { return CLedgerCell(Widest(names()), CString(), true); };
}

// A name with a country's shield in front.
FCell Shielded(std::function<std::vector<CString>()> names)
{
    // The shield is country 1's whatever name wins; it is there for the room it takes, not to
    // match the name.
    return [names] { return CLedgerCell(Widest(names()), 1, true); };
}

FCell Shield()
{
    return [] { return CLedgerCell(CString(), 1, true); };
}

FCell WidestCell(const std::vector<CLedgerCell>& aCells)
{
    // The list must not be empty, as the search starts from its first cell. The cells are copied
    // into the function, which outlives the list. They are compared by the text they show, so the
    // number's formatting counts.
    return [aCells] {
        CLedgerCell widest = aCells.front();
        for (const CLedgerCell& cell : aCells)
            if (Width(cell.GetText()) > Width(widest.GetText()))
                widest = cell;
        return widest;
    };
}

// Takes several candidates because the widest is the font's to decide: of -99.9 and 999.9 one has
// a minus sign and the other a digit more. Percent and Plain work alike and differ only in the two
// flags they give the cell.
FCell Money(std::initializer_list<float> afValues)
{
    std::vector<CLedgerCell> aCells;
    for (float f : afValues)
        aCells.emplace_back(f, false, true, CString(), true);
    return WidestCell(aCells);
}

FCell Percent(std::initializer_list<float> afValues)
{
    std::vector<CLedgerCell> aCells;
    for (float f : afValues)
        aCells.emplace_back(f, true, false, CString(), true);
    return WidestCell(aCells);
}

FCell Plain(std::initializer_list<float> afValues)
{
    std::vector<CLedgerCell> aCells;
    for (float f : afValues)
        aCells.emplace_back(f, false, false, CString(), true);
    return WidestCell(aCells);
}

// One fixed value, for columns where the caller already knows the widest number.
FCell Number(std::int32_t iValue)
{
    return [iValue] { return CLedgerCell(iValue, CString(), true); };
}

FCell Flags(int nCountries)
{
    // The countries are 1 up to nCountries. Such a cell gets no text box, which TableFaults has to
    // reckon with when it numbers the boxes.
    return [nCountries] {
        std::vector<std::int32_t> aiFlags;
        for (int i = 1; i <= nCountries; ++i)
            aiFlags.push_back(i);
        return CLedgerCell(aiFlags);
    };
}

// A relation's mark, an icon behind a blank.
FCell Mark(const char* pIcon)
{
    // AddText trims the blank away and skips the box, so of such a cell only the icon's rectangle
    // is checked.
    return [pIcon] { return CLedgerCell(CString(" "), CString(pIcon), true); };
}

FCell Icon(const char* pIcon)
{
    return [pIcon] { return CLedgerCell(CString(), CString(pIcon), true); };
}

std::vector<FCell> Repeated(std::size_t n, const FCell& cell) { return std::vector<FCell>(n, cell); }

// The first list is taken by value, as the copy becomes the result. InGameLedgerLayoutTest has a
// function of the same name for texts, which hides this one inside the class.
std::vector<FCell> Joined(std::vector<FCell> aFirst, const std::vector<FCell>& aThen)
{
    aFirst.insert(aFirst.end(), aThen.begin(), aThen.end());
    return aFirst;
}

// The widest cells of every column of a table page; the number of columns a page has
// (technology tables, buildings) is the page's own.
std::vector<FCell> PageCells(int iPage, std::size_t nColumns)
{
    const FCell country = Shielded(&CountryNames);
    const FCell land = Names([] { return ProvinceNames(false); });
    const FCell anywhere = Names([] { return ProvinceNames(true); });
    // The cases are the indices ShowPage takes, one less than the page numbers in the fault texts.
    // Pages 3, 7, 8, 17 and 18 have no case, since the test sends them to the graph, pie and
    // section checks. A table page without a case gets an empty list, which TableFaults reports as
    // a wrong number of columns.
    switch (iPage)
    {
    case 0:
        return {country,        Percent({-1.0f, 1.0f}), Plain({-3.0f, 3.0f}), Percent({1.0f}),
                Money({-99.9f, 999.9f}), Percent({1.0f}), Percent({1.0f})};
    case 1:
        // Needs at least one column, as the count is unsigned: a page of 6 columns gets the
        // country and five numbers.
        return Joined({country}, Repeated(nColumns - 1, Number(88)));
    case 2:
        // The skill is written as a text.
        return {Names(&AdvisorNames), Shield(), land, Names(&TechnologyGroupNames),
                Names([] { return std::vector<CString>{CString("8")}; }), Names(&AdvisorTypeNames)};
    case 4:
        return {land, Money({88.8f}), Money({88.8f}), Number(88888), Names(&CultureNames), Names(&ReligionNames),
                Names(&GoodsNames), Number(8)};
    case 5:
        return {Names(&RulerNames), Number(8), Number(8), Number(8), Names([] { return Dates(true); }),
                Names([] { return Dates(true); })};
    case 6:
        // Every column after the first three stands for a building and shows its icon, so 20
        // columns make 17 icons. The page must have at least three columns.
        return Joined({land, Names(&OnMapBuildingLists), Number(8)}, Repeated(nColumns - 3, Icon("ledger_building")));
    case 9:
        // An army's place is looked for on land only, a navy's on the page after also among the
        // sea provinces.
        return Joined({Names([] { return UnitNames("ARMY_NAME"); }), land, Names(&ContinentNames)}, Repeated(3, Number(88)));
    case 10:
        return Joined({Names([] { return UnitNames("NAVY_NAME"); }), anywhere, Names(&ContinentNames)},
                      Repeated(4, Number(88)));
    case 11:
        // All seven number columns get the same value: for each type the largest of its seven
        // figures is taken, and of those the one with the widest text.
        return Joined({Names(&RegimentNames), Names([] { return UnitNames("ARMY_NAME"); }), land,
                       Names([] { return UnitTypeNames(false); })},
                      Repeated(7, Number(Most(false, [](const CUnitType& type) {
                                   return std::max({type.GetOffensiveShock(), type.GetDefensiveShock(), type.GetOffensiveFire(),
                                                    type.GetDefensiveFire(), type.GetOffensiveMorale(),
                                                    type.GetDefensiveMorale(), type.GetManeuver()});
                               }))));
    case 12:
        // Here each number column has its own widest value, unlike the regiments' page.
        return {Names(&ShipNames),
                Names([] { return UnitNames("NAVY_NAME"); }),
                land,
                Names([] { return UnitTypeNames(true); }),
                Number(Most(true, [](const CUnitType& type) { return type.GetBaseCannons(); })),
                Number(Most(true, [](const CUnitType& type) { return type.GetSailSpeed(); })),
                Number(Most(true, [](const CUnitType& type) { return type.GetHullSize(); }))};
    case 13:
    case 14:
        // Incomes and expenses share one layout and differ in the names of the first column. The
        // page is captured by value because the function is called after PageCells has returned.
        return {Names([iPage] { return CategoryNames(iPage == 14); }), Money({-8888.8f, 8888.8f}),
                Money({-8888.8f, 8888.8f}), Percent({-1.0f, 1.0f})};
    case 15:
        // These countries stand without a shield, so their names are not made with Shielded.
        return {Names(&CountryNames), Names(&CountryNames), Names([] { return Dates(false); }), Money({8888.0f}),
                Percent({0.88f}), Money({888.8f})};
    case 16:
        return {country,      land,      Money({888.8f}), Money({888.8f}), Shield(),
                Number(8),    Money({888.8f}), Percent({1.0f}), Number(8)};
    case 19:
        return {Names(&GoodsNames), Money({88.8f}), Percent({1.75f}), Percent({8.88f}), Money({88.8f})};
    case 20:
        return Joined({country}, Repeated(6, Mark("ledger_friendly_relations")));
    case 21:
        return Joined({country}, Repeated(5, Mark("ledger_hostile_marker")));
    case 22:
        // Twelve flags a side fill the two middle columns; their icons are grouped by TableFaults
        // so that they may overlap within a cell.
        return {Names(&WarNames), Flags(12), Flags(12), Number(-100)};
    default:
        // The caller compares this empty list with the page's columns and reports the difference.
        return {};
    }
}

// What a page draws: a text's or an icon's rectangle on the screen, half open.
struct SDrawn
{
    // Names the thing in the fault texts, along with its place. As right and bottom lie just
    // outside, a text 10 pixels wide at 5 ends at 15, and an icon starting at 15 does not overlap
    // it.
    std::string sWhat;
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    int iGroup = -1; // the flags of one cell overlap by design
    bool bText = false;
};

bool Overlap(const SDrawn& a, const SDrawn& b)
{
    // Things without a group carry -1 and are still compared with each other, hence the test for 0
    // or more.
    if (a.iGroup >= 0 && a.iGroup == b.iGroup)
        return false;
    // Texts keep apart; an icon may stand right by a text (a shield in front of its name).
    const std::int32_t iGapA = a.bText && b.bText ? GAP : 0;
    const std::int32_t iGapB = iGapA;
    // Both texts are widened by the gap on the sides only, so it counts twice: a text ending at
    // 100 overlaps one that starts at 105 (102 < 103) but not one at 106. Nothing is added above
    // and below, as the rows of a table may touch.
    return a.left - iGapA < b.right + iGapB && b.left - iGapB < a.right + iGapA && a.top < b.bottom && b.top < a.bottom;
}

// Gathers what a page draws and what is wrong with it. Texts are checked against their own boxes
// as they are added; overlaps are looked for in Faults, when everything is there. One object must
// hold all that stands on the screen together, or overlaps between its parts go unseen.
class CLayout
{
public:
    // A text box: its text laid out in its width must keep within its box; what it draws is
    // the widest line over the lines' height.
    void AddText(const CInstantTextBox* pBox, const std::string& sWhat, CPoint16 offset = CPoint16(0, 0))
    {
        // A box with nothing but blanks draws nothing, so it is neither checked nor compared with
        // its neighbours.
        const CString sText = TrimText(pBox->GetText());
        if (sText.IsEmpty())
            return;
        CBitmapFontType* pFont = Font(pBox->GetFontName());
        if (pFont == nullptr)
        {
            _asFaults.push_back(sWhat + ": no bitmap font " + pBox->GetFontName().ToStdString());
            return;
        }
        std::vector<std::int32_t> aiLines;
        // The call returns the text broken into lines and fills aiLines with the width of each
        // line, from which the height and the widest line follow.
        const CString sLaid = pFont->LayOutLines(sText, pBox->GetMaxWidth(), CIntPair(0, 0), aiLines);
        const std::int32_t iHeight = pFont->GetLineHeight() * static_cast<std::int32_t>(aiLines.size());
        const std::int32_t iWidest = aiLines.empty() ? 0 : *std::max_element(aiLines.begin(), aiLines.end());
        // The box's object stands in its parent's, or on the screen.
        const CVector2 at = pBox->GetObject()->GetPosition();
        // The offset is the screen position of the parent for a box placed inside one, and zero
        // otherwise. It is read as a signed 16 bit number, so a stored 65531 counts as -5.
        const std::int32_t x = static_cast<std::int32_t>(at.x) + static_cast<std::int16_t>(offset.x);
        const std::int32_t y = static_cast<std::int32_t>(at.y) + static_cast<std::int16_t>(offset.y);
        const std::string sQuoted =
            sWhat + " \"" + sText.ToStdString() + "\" (" + std::to_string(x) + "," + std::to_string(y) + ")";
        // Breaking is a fault in itself, even where the box is high enough for two lines: each
        // text is meant to stand on one.
        if (aiLines.size() > 1)
            _asFaults.push_back(sQuoted + " wraps onto " + std::to_string(aiLines.size()) + " lines: \"" + sLaid.ToStdString() + "\"");
        // Two lines of 14 pixels need 28 and are too many for a row of 20.
        if (iHeight > pBox->GetMaxHeight())
            _asFaults.push_back(sQuoted + " runs out of its row: " + std::to_string(aiLines.size()) + " lines, " +
                                std::to_string(iHeight) + " pixels in " + std::to_string(pBox->GetMaxHeight()));
        // Wrapping does not rule this out, as a single long word may have no place to break.
        if (iWidest > pBox->GetMaxWidth())
            _asFaults.push_back(sQuoted + " is " + std::to_string(iWidest) + " pixels wide in a box of " +
                                std::to_string(pBox->GetMaxWidth()));
        // Records the room the text takes and not its box, so boxes may overlap as long as their
        // texts keep apart.
        _aDrawn.push_back({sQuoted, x, y, x + iWidest, y + iHeight, -1, true});
    }

    // Takes the icon's own position as it is, read as signed, without an offset. Icons of one
    // group are not compared with each other; with the default of -1 the icon is compared with
    // everything.
    void AddIcon(const CIcon* pIcon, const std::string& sWhat, int iGroup = -1)
    {
        const CPoint16 position = pIcon->GetPosition();
        const CPoint16 size = pIcon->GetSize();
        const std::int32_t x = static_cast<std::int16_t>(position.x);
        const std::int32_t y = static_cast<std::int16_t>(position.y);
        _aDrawn.push_back({sWhat + " (" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(size.x) + "x" +
                               std::to_string(size.y) + ")", x, y, x + size.x, y + size.y, iGroup, false});
    }

    // For things that are neither a text box nor an icon, such as a pie. They count as no text, so
    // a text may stand right against them.
    void AddArea(const std::string& sWhat, std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        _aDrawn.push_back({sWhat, left, top, right, bottom, -1, false});
    }

    // The faults, and every two things that overlap.
    std::vector<std::string> Faults() const
    {
        // Works on a copy, so asking for the faults leaves the object unchanged and gives the same
        // answer again.
        std::vector<std::string> asFaults = _asFaults;
        for (std::size_t i = 0; i < _aDrawn.size(); ++i)
            for (std::size_t j = i + 1; j < _aDrawn.size(); ++j)
                if (Overlap(_aDrawn[i], _aDrawn[j]))
                    asFaults.push_back(_aDrawn[i].sWhat + " overlaps " + _aDrawn[j].sWhat);
        return asFaults;
    }

private:
    // Everything added so far, in the order of adding, which is also the order in which pairs are
    // named.
    std::vector<SDrawn> _aDrawn;
    // Only the faults of single texts; the overlaps are worked out in Faults and not kept here.
    std::vector<std::string> _asFaults;
};

// Opens the ledger in the running game and fills each page with its longest texts to see whether
// they fit. Table pages and pies are rebuilt with the test's data in the page's own places, while
// the graphs and the technology overview have their boxes overwritten. The localisation read by
// ReadTexts is kept in the fixture and loaded again for each language.
class InGameLedgerLayoutTest : public CInGameTest<>
{
protected:
    void TearDown() override
    {
        // The game's own texts again, for the tests after.
        LoadQevLocalisation();
        // The base class comes last, after the texts are back. All this runs even when an
        // assertion has ended the test early.
        CInGameTest<>::TearDown();
    }

    CStatisticsLedger* Open()
    {
        // Opens the ledger the way a player does, through the menu bar. The result is null if the
        // window is not a statistics ledger, so the caller has to check it.
        Click(_pIdler->GetMenuBar()->FindButton("ledger_button"));
        return dynamic_cast<CStatisticsLedger*>(_pIdler->GetLedger());
    }

    // Every localisation file, in the order the game reads them.
    void ReadTexts()
    {
        // Joins all the files into one buffer, so the disc is read once and each language is then
        // loaded from memory. Must run before the first LoadTextDatabase of the test.
        const CString sFolder = GetDirectorySettings()->GetBasePath(CDirectorySettings::_FOLDER_LOCALISATION_);
        for (const CString& sName : GetSystemFactory()->GetFiles(sFolder, ".csv"))
        {
            CDiscFile file(CHostPath::Join(sFolder, sName), CFile::_MODE_TEXT_, false, "");
            CByteBuffer content;
            file.ReadBuffer(content);
            _Texts.Append(content);
        }
    }

    // Two yearly samples of every country, so that the graphs draw.
    static void TwoYears()
    {
        CGameState& state = GetGameState();
        // The values are the same for every country and year, as only the presence of samples
        // matters: GraphFaults puts its own names into the legend. Country 0 gets samples too,
        // unlike in the lists of names.
        for (int iYear : {1454, 1455})
            for (int i = 0; i < state.GetCountryCount(); ++i)
            {
                const CString sTag = state.GetCountry(i)->GetTag().GetText();
                state.GetNationSizeStatistics().AddValue(sTag, 8, iYear);
                state.GetIncomeStatistics().AddValue(sTag, 120, iYear);
                state.GetInflationStatistics().AddValue(sTag, 0, iYear);
            }
    }

    // A table page's headings over two rows of its widest cells, in a table of the page's
    // rectangles and frame.
    std::vector<std::string> TableFaults(CStatisticsLedger& ledger, int iPage)
    {
        // The page's own table serves only as a pattern. Its columns, rectangles and place are
        // taken over into a second table, which shows the test's rows.
        const CGraphicalTableLedger* pPage = ledger.GetTable();
        const CLedgerTableData* pPageData = ledger.GetTableData();
        if (pPage == nullptr || pPageData == nullptr || pPage->GetHeaderHitRects().empty())
            return {"no table"};
        std::vector<CLedgerColumnSpec> aSpecs;
        for (const CLedgerColumn& column : pPageData->GetColumns())
            aSpecs.push_back({column.HasIcon() ? column.GetIconType() : column.GetHeaderText(), column.HasIcon()});
        const std::vector<FCell> aCells = PageCells(iPage, aSpecs.size());
        // Without this check the cells would be measured in the wrong columns after a column is
        // added to a page or taken away. Adding one therefore means adding its widest value to
        // PageCells.
        if (aCells.size() != aSpecs.size())
            return {std::to_string(aSpecs.size()) + " columns, the test knows the values of " + std::to_string(aCells.size())};
        // Owned here, while the table works on a plain pointer to it, so it has to live until the
        // table is gone.
        auto pData = std::make_unique<CLedgerTableData>(aSpecs);
        pData->SetName(pPageData->GetName());
        CLedgerRow row;
        for (const FCell& cell : aCells)
            row.push_back(cell());
        // Two equal rows, so that a text too high for its row is also seen to run into the one
        // below.
        pData->AddRow(CString("1"), row, true);
        pData->AddRow(CString("2"), row, true);
        pData->SortBy(CString(), true);
        // The frame as the page placed its table.
        const CLedgerRect& hit = pPage->GetHeaderHitRects()[0];
        // The hit rectangle is on the screen and the header rectangle within the table, so their
        // difference is the table's place: a left of 130 against 10 puts it at 120. The first
        // column is enough, as all are shifted alike.
        const CLedgerRect& rect = pPage->GetHeaderRects()[0];
        const auto* pLowerRight = dynamic_cast<const CPositionType*>(CGuiManager::GetInstance()->FindType(CString("ledger_LR")));
        // Checked before the table is made, so there is nothing to close on this way out.
        if (pLowerRight == nullptr)
            return {"no ledger_LR"};
        auto* pTable = new CGraphicalTableLedger(pData.get(), CGuiManager::GetInstance(), g_pGraphics, pPage->GetHeaderRects(),
                                                 pPage->GetRowRects(), nullptr, pLowerRight->GetPosition().x,
                                                 pLowerRight->GetPosition().y, hit.left - rect.left, hit.top - rect.top, nullptr);
        // The boxes and icons are read only after this call.
        pTable->Show();
        CLayout layout;
        for (std::size_t i = 0; i < pTable->GetHeaderTextBoxes().size(); ++i)
            layout.AddText(pTable->GetHeaderTextBoxes()[i], "heading " + std::to_string(i + 1));
        for (const CIcon* pIcon : pTable->GetHeaderIcons())
            layout.AddIcon(pIcon, "heading icon " + pIcon->GetOwnerName().ToStdString());
        // A text box a cell, but none for a flag list's.
        std::vector<std::size_t> aiTextColumns;
        // Maps the running number of a text box back to its column, since flag lists leave gaps in
        // the count.
        for (std::size_t c = 0; c < row.size(); ++c)
            if (!row[c].IsFlagList())
                aiTextColumns.push_back(c);
        const std::vector<CInstantTextBox*>& apTexts = pTable->GetCellTextBoxes();
        // On the wars' page the text columns are 0 and 3, so box 3 is named row 3 / 2 + 1 = 2 and
        // column 3 + 1 = 4. An empty map would mean a division by zero, hence the second
        // condition.
        for (std::size_t i = 0; i < apTexts.size() && !aiTextColumns.empty(); ++i)
            layout.AddText(apTexts[i], "row " + std::to_string(i / aiTextColumns.size() + 1) + " column " +
                                           std::to_string(aiTextColumns[i % aiTextColumns.size()] + 1));
        // A flag list's flags stand in its column; each column of a row is a group.
        for (const CIcon* pIcon : pTable->GetCellIcons())
        {
            const CPoint16 position = pIcon->GetPosition();
            // Icons outside a flag list keep this value and are compared with everything.
            int iGroup = -1;
            for (std::size_t c = 0; c < row.size(); ++c)
            {
                // A page may give fewer rectangles than it has columns; the columns beyond the
                // last one are then judged by the last.
                const CLedgerRect& cell = pPage->GetRowRects()[std::min(c, pPage->GetRowRects().size() - 1)];
                if (row[c].IsFlagList() && position.x >= hit.left - rect.left + cell.left &&
                    position.x < hit.left - rect.left + cell.right)
                    iGroup = static_cast<int>(c) * 10000 + position.y;
            }
            layout.AddIcon(pIcon, "icon", iGroup);
        }
        std::vector<std::string> asFaults = layout.Faults();
        // A table that drew no rows would otherwise pass without a fault.
        if (pTable->GetCellTextBoxes().empty())
            asFaults.emplace_back("no row laid out");
        pTable->Close();
        // The manager deletes the closed table before its data goes.
        _pIdler->Update();
        return asFaults;
    }

    // The technology overview with its widest value on every line.
    static std::vector<std::string> SectionFaults(CStatisticsLedger& ledger)
    {
        // Works on the page's own sheet and overwrites its values; there is no second table as for
        // the other pages.
        CLedgerTableWindow* pSheet = ledger.GetSectionTable();
        if (pSheet == nullptr)
            return {"no sheet"};
        // The candidates stand for the forms a value can take: decimals, a negative, a percentage,
        // yes and no in the loaded language, and a count. The widest is chosen in the font of the
        // table cells.
        const CString sValue = Widest({CString("0.583"), CString("-0.25"), CString("100%"), CStatisticsLedger::YesNoText(true),
                                       CStatisticsLedger::YesNoText(false), CString("88")});
        CLayout layout;
        // Headings, then label and value, label and value: a value stands right of its label.
        const std::vector<CInstantTextBox*>& apBoxes = pSheet->GetTextBoxes();
        for (std::size_t i = 0; i < apBoxes.size(); ++i)
        {
            CInstantTextBox* pBox = apBoxes[i];
            const CVector2 at = pBox->GetObject()->GetPosition();
        const CVector2 before = i > 0 ? apBoxes[i - 1]->GetObject()->GetPosition() : at;
        // A box at the same height as the one before it and further right is a value: after a
        // label at (20,100), a box at (180,100) is one, and the next at (20,118) is a label again.
        // The first box is compared with itself and so is a label.
        const bool bValue = i > 0 && at.y == before.y && at.x > before.x;
            // A value the page left empty stays empty, as nothing is drawn there.
            if (bValue && !TrimText(pBox->GetText()).IsEmpty())
                pBox->SetText(sValue);
            layout.AddText(pBox, bValue ? "value" : "label");
        }
        return layout.Faults();
    }

    // A graph's legend with the longest country names, its group's name and its axes.
    static std::vector<std::string> GraphFaults(CStatisticsLedger& ledger)
    {
        CLedgerGraph* pGraph = ledger.GetGraph();
        // The axes and the group's name stand in this window, the legend's entries in windows of
        // their own.
        CWindow* pWindow = ledger.GetWindow()->FindWindow(CString("graph_background"));
        if (pGraph == nullptr || pWindow == nullptr)
            return {"no graph"};
        CLayout layout;
        for (CWindow* pEntry : pGraph->GetLegendEntries())
            if (CInstantTextBox* pLabel = pEntry->FindInstantTextBox(CString("legend_label")))
            {
                // Measured in the label's own font, which need not be the font of the table cells.
                // Every entry gets the same longest name, so neighbouring entries meet at their
                // widest.
                pLabel->SetText(Widest(CountryNames(), pLabel->GetFontName()));
                // The label's position counts from its entry, so the entry's place on the screen
                // is added. Without it all the labels would seem to lie on top of each other.
                layout.AddText(pLabel, "legend", GetElementScreenPosition(CGuiManager::GetInstance(), *pEntry));
            }
        if (CInstantTextBox* pLabel = pWindow->FindInstantTextBox(CString("graph_label")))
        {
            // The group's label can show any of these four texts, whichever group is chosen at the
            // moment.
            pLabel->SetText(Widest({Text(CString("LEDGER_NEIGHBOUR")), Text(CString("LEDGER_LARGEST")),
                                    Text(CString("LEDGER_FRIENDS")), Text(CString("LEDGER_ENEMIES"))},
                                   pLabel->GetFontName()));
            layout.AddText(pLabel, "group", GetElementScreenPosition(CGuiManager::GetInstance(), *pWindow));
        }
        // The axes keep the texts the page gave them; only their places and widths are checked. A
        // label that is not found is passed over without a fault.
        for (const char* pName : {"horizontal_2", "horizontal_3", "horizontal_4", "horizontal_5", "vertical_1",
                                  "vertical_2", "vertical_3", "vertical_4"})
            if (CInstantTextBox* pLabel = pWindow->FindInstantTextBox(CString(pName)))
                layout.AddText(pLabel, pName, GetElementScreenPosition(CGuiManager::GetInstance(), *pWindow));
        return layout.Faults();
    }

    // The four pies where the page stands them, each with as many slices as it can have (every
    // religion, eight goods or cultures, the two kinds of province) under the longest names. A
    // pie's box hangs from the place it is given: the pie draws below it.
    static std::vector<std::string> PieFaults(CStatisticsLedger& ledger)
    {
        const std::size_t nReligions = ReligionNames().size();
        const std::vector<CString> asNames[4] = {
            ReligionNames(), Joined(GoodsNames(), {Text(CString("LEDGER_OTHER"))}),
            Joined(CultureNames(), {Text(CString("LEDGER_OTHER"))}),
            {Text(CString("LEDGER_CORE")), Text(CString("LEDGER_NOT_CORE"))}};
        // One number a pie, in the same order as the names above.
        const std::size_t anSlices[4] = {nReligions, 8, 8, 2};
        // One layout for all four pies, so that a legend reaching into the next pie is found.
        CLayout layout;
        // Each list has its own place on the heap, so the pointer given to a pie still holds when
        // this vector grows.
        std::vector<std::unique_ptr<std::vector<CLedgerPieSlice>>> apSlices;
        std::vector<CLedgerPieChart*> apPies;
        for (std::size_t i = 0; i < 4; ++i)
        {
            const CLedgerPieChart* pPagePie = ledger.GetPies()[i];
            if (pPagePie == nullptr || pPagePie->GetPieObject() == nullptr)
                return {"no pie"};
            // The pie is put where the page has its own, with the same radii, so only the slices
            // and their names differ.
            const CIntPair at = pPagePie->GetPieObject()->GetScreenPosition();
            const CPoint16Value radii = pPagePie->GetPieObject()->GetSize();
            const auto* pType = dynamic_cast<const CInstantTextBoxType*>(CGuiManager::GetInstance()->FindType(CString("pie_text")));
            // Chosen in the font of the legend's text type, as the labels do not exist yet to be
            // asked for theirs.
            const CString sLabel = Widest(asNames[i], pType != nullptr ? pType->GetFont() : CString());
            apSlices.push_back(std::make_unique<std::vector<CLedgerPieSlice>>());
            // Whole numbers are enough: eight slices get 12 each and add up to 96, as it is the
            // labels that are measured. With no slices the loop does not run, so nothing is
            // divided by zero.
            for (std::size_t k = 0; k < anSlices[i]; ++k)
                apSlices.back()->emplace_back(CColor(1, 0, 0, 1), sLabel, static_cast<std::int32_t>(100 / anSlices[i]));
            apPies.push_back(new CLedgerPieChart(apSlices.back().get(), CGuiManager::GetInstance(), g_pGraphics, radii.x,
                                                 radii.y, at.x, at.y, &ledger));
            // Taken from the page's pie, so the heading is in the loaded language.
            apPies.back()->SetHeading(pPagePie->GetHeading());
            const std::string sPie = "pie " + std::to_string(i + 1);
            for (CInstantTextBox* pLabel : apPies.back()->GetLabels())
                layout.AddText(pLabel, sPie + " legend");
            layout.AddText(apPies.back()->GetHeadingBox(), sPie + " heading");
            const CIntPair box = apPies.back()->GetPieObject()->GetScreenPosition();
            // The position is the middle of the pie's upper edge: radii of 40 at (200,150) cover
            // 160 to 240 across and 150 to 230 down.
            layout.AddArea(sPie, box.x - radii.x, box.y, box.x + radii.x, box.y + 2 * radii.y);
        }
        for (CLedgerPieChart* pPie : apPies)
            pPie->Close();
        // The layout holds copies of the texts and rectangles, so it can still be asked after the
        // pies are closed.
        return layout.Faults();
    }

    // Adds the name for the remaining slices to a list. Inside the class it is this one that is
    // called, not the function for cells above.
    static std::vector<CString> Joined(std::vector<CString> asFirst, const std::vector<CString>& asThen)
    {
        asFirst.insert(asFirst.end(), asThen.begin(), asThen.end());
        return asFirst;
    }

    // The localisation files of all languages in one piece, filled once by ReadTexts and loaded
    // from again for each language.
    CByteBuffer _Texts;
};

TEST_F(InGameLedgerLayoutTest, EveryPageHoldsItsLongestTextsInEveryLanguage)
{
    // The texts and samples have to be there before the loop, which loads the first and shows the
    // graphs of the second.
    ReadTexts();
    TwoYears();
    CStatisticsLedger* pLedger = Open();
    ASSERT_NE(nullptr, pLedger);
    // The largest countries: a legend of eight.
    pLedger->SetGraphGroup(1);
    std::vector<std::string> asFaults;
    for (int iLanguage = 1; iLanguage <= LANGUAGES; ++iLanguage)
    {
        // Comes before the pages are shown, as ShowPage and the lists of names take their texts
        // from the database as it stands.
        LoadTextDatabase(_Texts, iLanguage);
        for (int iPage = 0; iPage < CStatisticsLedger::_PAGE_COUNT_; ++iPage)
        {
            // Shown again for each language, which also replaces what the checks wrote into the
            // page the last time.
            pLedger->ShowPage(iPage);
            std::vector<std::string> asPage;
            // Graphs, pies and the technology overview have their own checks; every other index is
            // taken for a table.
            if (iPage == 3 || iPage == 17 || iPage == 18)
                asPage = GraphFaults(*pLedger);
            else if (iPage == 7)
                asPage = PieFaults(*pLedger);
            else if (iPage == 8)
                asPage = SectionFaults(*pLedger);
            else
                asPage = TableFaults(*pLedger, iPage);
            for (const std::string& sFault : asPage)
                asFaults.push_back("language " + std::to_string(iLanguage) + ", page " + std::to_string(iPage + 1) + ": " + sFault);
        }
    }
    // Each fault once: the languages share most texts.
    std::set<std::string> shown;
    // Cuts off the language: "language 2, page 5: heading 1" is remembered as "page 5: heading 1".
    // A fault found in several languages is therefore shown under the first of them only.
    for (const std::string& sFault : asFaults)
        if (shown.insert(sFault.substr(sFault.find(',') + 2)).second)
            ADD_FAILURE() << sFault;
    // Counts the faults of all languages with their repeats, so the number can be higher than that
    // of the failures shown.
    EXPECT_TRUE(asFaults.empty()) << asFaults.size() << " faults";
}

} // namespace
#endif
