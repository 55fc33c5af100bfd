// Boxes that fit their text: each text box of the bundled interface files that shows one of a
// known set of texts (the date, names, event options, bookmark descriptions) is laid out with
// its longest text in every language column, by the bundled bitmap font's own layout code,
// and must hold it whole: no line past its height, no word past its width, no " ..." cut.
#include "bundledworld.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/intpair.h"
#include "foundation/string.h"
#include "render/bitmapfonttype.h"
#include "render/textlayout.h"

namespace
{
    const CBundledWorld& World()
    {
        return CBundledWorld::Get();
    }

    // Counts the text columns after the key. A row needs 1 + 7 = 8 fields to be taken, and a
    // language index runs from 0 to 6; Text() indexes a row's texts with it unchecked, so a caller
    // must stay below this bound.
    constexpr size_t _LANGUAGES_ = 7;

    // Every key's texts, one a language column.
    const std::map<std::string, std::vector<std::string>>& Texts()
    {
        // The lambda runs on the first call alone; later calls share the finished map, so the
        // tests read the localisation files for it once per run.
        static const std::map<std::string, std::vector<std::string>> s_Texts = [] {
            std::map<std::string, std::vector<std::string>> texts;
            for (const std::string& sFile : World().List("localisation"))
                for (const auto& row : CBundledWorld::ReadRows(World().Path("localisation/" + sFile)))
                {
                    // The length test comes first: it guarantees that row[0] exists for the next
                    // two tests and that the range copied below ends inside the row. A row of
                    // seven fields is dropped whole, not padded.
                    if (row.size() < 1 + _LANGUAGES_ || row[0].empty() || row[0][0] == '#')
                        continue;
                    // emplace leaves an existing entry alone, so of two rows with the same key the
                    // one read first wins, in the order in which List() gives the files.
                    texts.emplace(row[0], std::vector<std::string>(row.begin() + 1, row.begin() + 1 + _LANGUAGES_));
                }
            return texts;
        }();
        return s_Texts;
    }

    // The text of a key in a language; the key itself where it has none, as the game shows it.
    std::string Text(const std::string& sKey, size_t iLanguage)
    {
        // A key that exists but has an empty column yields the empty text, not the key. The
        // fallback to the key also lets callers pass literal text, which comes back unchanged.
        const auto it = Texts().find(sKey);
        return it != Texts().end() ? it->second[iLanguage] : sKey;
    }

    // The bundled bitmap fonts by name, their glyph tables read from the world's descriptors.
    CBitmapFontType* Font(const std::string& sName)
    {
        // The cache owns the fonts, so the plain pointers handed out stay valid until the program
        // ends. A font whose file does not open is stored as a null pointer, and so is not looked
        // for on disk again.
        static std::map<std::string, std::unique_ptr<CBitmapFontType>> s_Fonts;
        auto it = s_Fonts.find(sName);
        if (it != s_Fonts.end())
            return it->second.get();
        std::unique_ptr<CBitmapFontType> pFont;
        std::ifstream stream(World().Path("gfx/fonts/" + sName + ".fnt"), std::ios::binary);
        if (stream)
        {
            // The descriptor is read whole in binary mode, since ReadDescriptor takes a block of
            // bytes with its length and no line ends may be altered on the way.
            const std::string sBytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
            pFont = std::make_unique<CBitmapFontType>(nullptr);
            CBitmapFontType::ReadDescriptor(sBytes.data(), sBytes.size(), pFont->GetGlyphs());
        }
        return s_Fonts.emplace(sName, std::move(pFont)).first->second.get();
    }

    // A text element of an interface file, with what its layout takes.
    struct SBox
    {
        std::string sFile;
        std::string sWindow; // the nearest window's name; empty at the top
        std::string sName;
        std::string sFont;
        std::string sText;   // the key it starts with
        // Zero means no limit, in width and height alike: Number() gives it for a missing entry,
        // and Clipped() skips the check for it.
        int iMaxWidth = 0;
        int iMaxHeight = 0;
        // Margin on one side; Clipped() counts it twice, left and right or top and bottom.
        CIntPair border;
        bool bFit = false;   // cut to " ..." when it does not fit
    };

    // With sInner the number is looked up one block deeper: for size = { x = 170 y = 20 }, the
    // keys "size" and "y" give 20. An entry missing at either level gives 0, as does a value that
    // does not begin with a number, so absent and zero look the same to callers.
    int Number(const CScriptNode& node, const std::string& sKey, const std::string& sInner = "")
    {
        const CScriptNode* p = node.Find(sKey);
        if (p != nullptr && !sInner.empty())
            p = p->Find(sInner);
        return p != nullptr ? std::atoi(p->_sValue.c_str()) : 0;
    }

    // Absent and empty entries both come back as the empty string; code that must tell them apart
    // calls Find() itself, as the button test in CollectBoxes() does.
    std::string Value(const CScriptNode& node, const std::string& sKey)
    {
        const CScriptNode* p = node.Find(sKey);
        return p != nullptr ? p->_sValue : std::string();
    }

    // Walks the script tree depth first and appends the boxes in the order they are written. The
    // window name is handed down by parameter, so it returns to the outer window by itself once an
    // inner one has been walked.
    void CollectBoxes(const std::string& sFile, const CScriptNode& node, const std::string& sWindow,
                      std::vector<SBox>& aBoxes)
    {
        for (const CScriptNode& child : node._aChildren)
        {
            // Plain "key = value" entries hold no elements; they are read through Value() and
            // Number() when their parent is a box.
            if (!child._bBlock)
                continue;
            if (child._sKey == "windowType")
            {
                // The inner window's name replaces the outer one instead of being joined to it.
                // FindBox() relies on this, as it compares with a single window name.
                CollectBoxes(sFile, child, Value(child, "name"), aBoxes);
                continue;
            }
            const bool bTextBox = child._sKey == "textBoxType" || child._sKey == "instantTextBoxType";
            // A button counts as a text box when it names a font, even if it has no caption of its
            // own: its text may be set by the game, as for the event options, whose texts
            // ShownTexts() supplies.
            const bool bButton = child._sKey == "guiButtonType" && child.Find("buttonFont") != nullptr;
            if (!bTextBox && !bButton)
            {
                // Other blocks, buttons without a font among them, are searched as mere containers
                // under the same window name. A block taken as a box is not searched further.
                CollectBoxes(sFile, child, sWindow, aBoxes);
                continue;
            }
            SBox box;
            box.sFile = sFile;
            box.sWindow = sWindow;
            box.sName = Value(child, "name");
            if (bTextBox)
            {
                box.sFont = Value(child, "font");
                box.sText = Value(child, "text");
                box.iMaxWidth = Number(child, "maxWidth");
                box.iMaxHeight = Number(child, "maxHeight");
                box.border = CIntPair(Number(child, "borderSize", "x"), Number(child, "borderSize", "y"));
                // The flag is taken under either spelling, and no value but "yes" sets it.
                box.bFit = Value(child, "fixedsize") == "yes" || Value(child, "fixedSize") == "yes";
                // An instant text box of no limits draws in 200 by 200.
                if (child._sKey == "instantTextBoxType")
                {
                    // Width and height are defaulted separately: a box with maxWidth 150 and no
                    // maxHeight becomes 150 by 200. With neither left at zero, Clipped() checks
                    // both limits of an instant text box.
                    box.iMaxWidth = box.iMaxWidth != 0 ? box.iMaxWidth : 200;
                    box.iMaxHeight = box.iMaxHeight != 0 ? box.iMaxHeight : 200;
                }
            }
            else
            {
                // A caption button's text sprite is its size, fitted, without margins.
                box.sFont = Value(child, "buttonFont");
                // The caption is kept in the same field as a text box's text, so
                // EveryBoxHoldsItsOwnText treats both kinds alike. It stays empty for a button
                // whose text comes from elsewhere.
                box.sText = Value(child, "buttonText");
                box.iMaxWidth = Number(child, "size", "x");
                box.iMaxHeight = Number(child, "size", "y");
                // Sends the button through the FitText() check of Clipped() as well, provided its
                // height is not zero.
                box.bFit = true;
            }
            aBoxes.push_back(box);
        }
    }

    const std::vector<SBox>& Boxes()
    {
        // Filled once and never changed afterwards, which keeps the pointers given out by
        // FindBox() valid for the whole run.
        static const std::vector<SBox> s_Boxes = [] {
            std::vector<SBox> aBoxes;
            // The length test must come before substr(): for a name shorter than four characters
            // the unsigned subtraction would wrap round and substr() would throw.
            for (const std::string& sFile : World().List("interface"))
                if (sFile.size() > 4 && sFile.substr(sFile.size() - 4) == ".gui")
                    CollectBoxes(sFile, World().Script("interface/" + sFile), "", aBoxes);
            return aBoxes;
        }();
        return s_Boxes;
    }

    // All three names must match exactly, and an empty sWindow finds elements that lie outside any
    // window, such as EventOptionButton in messages.gui. If several boxes match, the first in
    // reading order is returned; null means that none does.
    const SBox* FindBox(const std::string& sFile, const std::string& sWindow, const std::string& sName)
    {
        for (const SBox& box : Boxes())
            if (box.sFile == sFile && box.sWindow == sWindow && box.sName == sName)
                return &box;
        return nullptr;
    }

    // Why the text does not fit the box as the game lays it out; empty when it does.
    std::string Clipped(const SBox& box, const std::string& sText)
    {
        // A font that cannot be read becomes a reason of its own, so a test reports it as a
        // failure with the font's name instead of using a null pointer below.
        CBitmapFontType* pFont = Font(box.sFont);
        if (pFont == nullptr)
            return "no bitmap font " + box.sFont;
        // The same trimmed text goes into the layout and into the comparison after FitText();
        // comparing with the untrimmed text would report a cut where just outer blanks were
        // dropped.
        const CString sTrimmed = TrimText(CString(sText));
        std::vector<std::int32_t> aiLines;
        const CString sLaid = pFont->LayOutLines(sTrimmed, box.iMaxWidth, box.border, aiLines);
        // One entry of aiLines stands for one laid out line. Two lines of a font 16 pixels high
        // with a border of 3 need 2 * 16 + 2 * 3 = 38 pixels, so a box of 38 holds them and one of
        // 37 does not.
        const int iHeight = pFont->GetLineHeight() * static_cast<int>(aiLines.size()) + 2 * box.border.y;
        std::ostringstream why;
        if (box.iMaxHeight != 0 && iHeight > box.iMaxHeight)
            why << aiLines.size() << " lines (" << iHeight << " pixels) in " << box.iMaxHeight << " pixels: \""
                << sLaid.ToStdString() << "\"";
        // Wrapping can't help a single word wider than the box, so each line's width is checked
        // too. A line of 165 pixels with a border of 3 takes 171 and fails in a box of 170.
        for (const std::int32_t iLine : aiLines)
            if (box.iMaxWidth != 0 && iLine + 2 * box.border.x > box.iMaxWidth)
                why << " a line of " << iLine << " pixels in " << box.iMaxWidth;
        // The measurements above can pass while the game's own fitting still shortens the text, so
        // the fitted result is compared as well. Any difference from the trimmed text counts as a
        // cut.
        if (box.bFit && box.iMaxHeight != 0)
        {
            CString sShown;
            pFont->FitText(sTrimmed, sShown, box.iMaxWidth, box.iMaxHeight, box.border);
            if (sShown != sTrimmed)
                why << " cut to \"" << sShown.ToStdString() << "\"";
        }
        // The reasons are gathered, not returned at the first, so one message can name the height,
        // several wide lines and the cut together.
        return why.str();
    }

    using FTexts = std::function<std::vector<std::string>(size_t iLanguage)>;

    // Keeps the order and the duplicates of the keys, one text for each; a key without a row is
    // measured as itself, as the game would show it.
    std::vector<std::string> KeysTexts(const std::vector<std::string>& asKeys, size_t iLanguage)
    {
        std::vector<std::string> asTexts;
        for (const std::string& sKey : asKeys)
            asTexts.push_back(Text(sKey, iLanguage));
        return asTexts;
    }

    // The top bar's date, "dw w d , w mw w y": every weekday with every month, the widest day
    // of the month and four-digit year of the font.
    std::vector<std::string> Dates(size_t iLanguage)
    {
        // These English names are text keys, not the shown words: Text() turns them into the names
        // of the language asked for.
        static const char* const s_apWeekdays[] = {"Monday", "Tuesday", "Wednesday", "Thursday",
                                                   "Friday", "Saturday", "Sunday"};
        static const char* const s_apMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                                 "July",    "August",   "September", "October", "November", "December"};
        CBitmapFontType* pFont = Font("Main_14");
        // Starting values for the search below; they also remain in use when the font can't be
        // read, in which case Clipped() reports the font of the box that is checked.
        std::string sDay = "28";
        std::string sYear = "1453";
        if (pFont != nullptr)
        {
            // Compares drawn widths, not values: a later day replaces the current one when its
            // digits are strictly wider, so 28 stays on a tie.
            for (int iDay = 1; iDay <= 31; ++iDay)
                if (pFont->GetTextWidth(CString(std::to_string(iDay))) > pFont->GetTextWidth(CString(sDay)))
                    sDay = std::to_string(iDay);
            for (int iDigit = 1; iDigit <= 9; ++iDigit)
            {
                // Four equal digits, "1111" to "9999", stand for the widest year: where digit
                // widths simply add up, no year mixed from these digits is wider than four of the
                // widest one.
                const std::string sCandidate(4, static_cast<char>('0' + iDigit));
                if (pFont->GetTextWidth(CString(sCandidate)) > pFont->GetTextWidth(CString(sYear)))
                    sYear = sCandidate;
            }
        }
        // Gives 7 * 12 = 84 dates for a language. Trying the pairs is needed because the widest
        // one differs between languages and can also change where the line wraps.
        std::vector<std::string> asDates;
        for (const char* pWeekday : s_apWeekdays)
            for (const char* pMonth : s_apMonths)
                asDates.push_back(Text(pWeekday, iLanguage) + " " + sDay + ", " + Text(pMonth, iLanguage) + " " + sYear);
        return asDates;
    }

    std::vector<std::string> ProvinceNames(size_t iLanguage)
    {
        std::vector<std::string> asKeys;
        // Ids start at 1 and _iMaxProvinces is the first id past the end: with a value of 300 the
        // last key is PROV299.
        for (int iId = 1; iId < World()._iMaxProvinces; ++iId)
            asKeys.push_back("PROV" + std::to_string(iId));
        return KeysTexts(asKeys, iLanguage);
    }

    std::vector<std::string> CountryNames(size_t iLanguage)
    {
        // The tags serve as the text keys of the country names; they are copied into a vector
        // because KeysTexts() takes one.
        return KeysTexts(std::vector<std::string>(World()._Tags.begin(), World()._Tags.end()), iLanguage);
    }

    // The numbered army and fleet names up to a hundred units of a kind.
    std::vector<std::string> UnitNames(size_t iLanguage)
    {
        std::vector<std::string> asNames;
        for (const char* pKey : {"ARMY_NAME", "NAVY_NAME"})
            for (int n = 1; n <= 100; ++n)
            {
                // The last two digits decide first, as 11, 12 and 13 take "th" despite their last
                // digit; after that the last digit decides. So 11 gives "11th", 21 gives "21st"
                // and 100 gives "100th".
                const int iTens = n % 100;
                const char* pOrder = (iTens >= 11 && iTens <= 13) ? "th"
                                     : n % 10 == 1                ? "st"
                                     : n % 10 == 2                ? "nd"
                                     : n % 10 == 3                ? "rd"
                                                                  : "th";
                std::string sName = Text(pKey, iLanguage);
                // Replaces the first occurrence of each placeholder and leaves a text without it
                // as it is, so a language may omit the ordinal ending. For n = 22, "$NUM$$ORDER$"
                // becomes "22nd".
                for (const auto& [sArgument, sValue] :
                     {std::pair<std::string, std::string>{"$NUM$", std::to_string(n)}, {"$ORDER$", pOrder}})
                {
                    const size_t i = sName.find(sArgument);
                    if (i != std::string::npos)
                        sName.replace(i, sArgument.size(), sValue);
                }
                asNames.push_back(sName);
            }
        return asNames;
    }

    std::vector<std::string> EventOptions(size_t iLanguage)
    {
        // An option without a name adds nothing. Keys used by several events stay in the list more
        // than once, which repeats a measurement but can't change the result.
        std::vector<std::string> asKeys;
        for (const std::string& sFile : World().List("events"))
            for (const CScriptNode& event : World().Script("events/" + sFile)._aChildren)
                for (const CScriptNode* pOption : event.FindAll("option"))
                    if (const CScriptNode* pName = pOption->Find("name"))
                        asKeys.push_back(pName->_sValue);
        return KeysTexts(asKeys, iLanguage);
    }

    std::vector<std::string> BookmarkTexts(const std::string& sKey, size_t iLanguage)
    {
        // sKey picks which entry of a bookmark is taken, "name" or "desc" in the calls from
        // ShownTexts(); a bookmark without that entry is passed over.
        std::vector<std::string> asKeys;
        for (const CScriptNode& bookmark : World().Script("common/bookmarks.txt")._aChildren)
            if (const CScriptNode* p = bookmark.Find(sKey))
                asKeys.push_back(p->_sValue);
        return KeysTexts(asKeys, iLanguage);
    }

    // The leaders' names of every country, which cardinals take too.
    std::vector<std::string> LeaderNames(size_t)
    {
        // The names are taken from the country files as written, without a lookup in Texts(). The
        // language parameter stays unnamed and exists so that the function fits FTexts.
        std::vector<std::string> asNames;
        for (const CScriptNode& country : World().Script("common/countries.txt")._aChildren)
        {
            // Each entry's value is a path below common/. The parsed file is kept in a local
            // because pNames points into it throughout the inner loop.
            const CScriptNode file = World().Script("common/" + country._sValue);
            if (const CScriptNode* pNames = file.Find("leader_names"))
                for (const CScriptNode& name : pNames->_aChildren)
                    asNames.push_back(name._sValue);
        }
        return asNames;
    }

    std::vector<std::string> UnitTypeNames(size_t iLanguage)
    {
        std::vector<std::string> asKeys;
        // A unit type's text key is its file name without the four characters of the extension:
        // "galley.txt" gives "galley".
        for (const std::string& sFile : World().List("common/units"))
            asKeys.push_back(sFile.substr(0, sFile.size() - 4));
        return KeysTexts(asKeys, iLanguage);
    }

    // The investment rows. names: the technology tables (the longest of them).
    std::vector<std::string> InvestmentNames(size_t iLanguage)
    {
        std::vector<std::string> asKeys;
        // Kept in a local so that the pointer from Find() still refers to a living tree while the
        // loop runs.
        const CScriptNode technology = World().Script("common/technology.txt");
        for (const CScriptNode& table : technology.Find("tables")->_aChildren)
            asKeys.push_back(table._sKey);
        return KeysTexts(asKeys, iLanguage);
    }

    // The message types' names in the message settings.
    std::vector<std::string> MessageTypeNames(size_t iLanguage)
    {
        std::vector<std::string> asKeys;
        // The type's own key is not the one looked up; the setting's name stands under that key
        // with "_SETUP" added.
        for (const CScriptNode& type : World().Script("interface/messagetypes.txt")._aChildren)
            asKeys.push_back(type._sKey + "_SETUP");
        return KeysTexts(asKeys, iLanguage);
    }

    // Ties one box, named as FindBox() wants it, to the function that produces its possible texts
    // in a language. pWhat serves the failure message alone.
    struct SShownTexts
    {
        const char* pFile;
        const char* pWindow;
        const char* pName;
        const char* pWhat;
        FTexts texts;
    };

    const std::vector<SShownTexts>& ShownTexts()
    {
        // To cover another box, add a row here. The texts are not made now but when a test calls
        // the function with a language; the lambdas are there for functions that need a further
        // argument or for short lists built on the spot.
        static const std::vector<SShownTexts> s_aShown = {
            {"ingame.gui", "topbar", "DateText", "the date", &Dates},
            {"ingame.gui", "topbar", "PlayerNationText", "country names", &CountryNames},
            {"messages.gui", "", "EventOptionButton", "event options", &EventOptions},
            {"unitwindows.gui", "unitpanel", "unitlocation", "province names", &ProvinceNames},
            {"unitwindows.gui", "reorg_window", "unitname_1", "unit names", &UnitNames},
            {"unitwindows.gui", "reorg_window", "unitname_2", "unit names", &UnitNames},
            {"ingame.gui", "provincepanel", "provincetext_provincename", "province names", &ProvinceNames},
            {"frontend.gui", "lobby", "scenario_description", "bookmark descriptions",
             [](size_t i) { return BookmarkTexts("desc", i); }},
            {"frontend.gui", "bookmark_entry", "title", "bookmark names", [](size_t i) { return BookmarkTexts("name", i); }},
            {"countrywindows.gui", "cardinal_window", "cardinal_name", "cardinal names", &LeaderNames},
            {"countrywindows.gui", "cardinal_window", "cardinal_location", "province names", &ProvinceNames},
            {"ingame.gui", "unit", "unit_name", "unit type names", &UnitTypeNames},
            {"ingame.gui", "merc", "unit_name", "unit type names", &UnitTypeNames},
            {"ingame.gui", "naval_unit", "unit_name", "unit type names", &UnitTypeNames},
            {"ingame.gui", "unit", "unit_buildtime", "build times",
             [](size_t i) { return std::vector<std::string>{"888 " + Text("DAYS", i), "365 " + Text("DAYS", i)}; }},
            {"domesticpages.gui", "domesticpanel_slider", "title", "investment names", &InvestmentNames},
            {"gamemenu.gui", "message_entry", "text", "message types", &MessageTypeNames},
        };
        return s_aShown;
    }

    TEST(WorldLayout, TheBundledFontsAreReadAndTheBoxesFound)
    {
        CBitmapFontType* pFont = Font("Main_14");
        ASSERT_NE(pFont, nullptr);
        EXPECT_GT(pFont->GetLineHeight(), 0);
        EXPECT_GT(pFont->GetTextWidth(CString("Wednesday")), 0);
        // A lower bound on what the walk finds: with an empty or nearly empty list, the tests that
        // loop over Boxes() would pass without having checked much.
        EXPECT_GE(Boxes().size(), 300u);
        // Names each row of the table whose box was renamed or removed.
        // EveryBoxHoldsTheLongestTextItShows skips such rows, so this loop is where they come to
        // light.
        for (const SShownTexts& shown : ShownTexts())
            EXPECT_NE(FindBox(shown.pFile, shown.pWindow, shown.pName), nullptr)
                << shown.pFile << " " << shown.pWindow << "/" << shown.pName;
    }

    // The layout itself: a box of a line holds a short text and refuses a second line.
    TEST(WorldLayout, ALineTooLongForItsBoxIsClipped)
    {
        // A box made by hand, so that the checks of Clipped() are tried apart from the interface
        // files; bFit is still false, which leaves the measurements to find the overflow.
        SBox box;
        box.sFont = "Main_14";
        box.iMaxWidth = 170;
        box.iMaxHeight = 20;
        EXPECT_EQ(Clipped(box, "Monday 1, May 1453"), "");
        EXPECT_NE(Clipped(box, "Wednesday 28, September 1453"), "");
        box.iMaxHeight = 0; // the box grows with its lines
        EXPECT_EQ(Clipped(box, "Wednesday 28, September 1453"), "");
        // Turning on bFit and restoring the height brings in the FitText() branch, the one place
        // that writes "cut to"; the search therefore proves that this branch ran and found a cut.
        box.bFit = true;
        box.iMaxHeight = 20;
        EXPECT_NE(Clipped(box, "Wednesday 28, September 1453").find("cut to"), std::string::npos);
    }

    TEST(WorldLayout, EveryBoxHoldsTheLongestTextItShows)
    {
        for (const SShownTexts& shown : ShownTexts())
        {
            const SBox* pBox = FindBox(shown.pFile, shown.pWindow, shown.pName);
            // No failure here, since the first test of this file already reports a missing box by
            // name.
            if (pBox == nullptr)
                continue;
            // The first text of each box that does not fit, in any language.
            std::string sFailure;
            // One failure per box is enough: the loop condition ends the languages and the break
            // below ends the texts. The number in the message counts the text columns from 0, so
            // "language 2" is the third column after the key.
            for (size_t iLanguage = 0; iLanguage < _LANGUAGES_ && sFailure.empty(); ++iLanguage)
                for (const std::string& sText : shown.texts(iLanguage))
                {
                    const std::string sWhy = Clipped(*pBox, sText);
                    if (sWhy.empty())
                        continue;
                    sFailure = "language " + std::to_string(iLanguage) + ", \"" + sText + "\": " + sWhy;
                    break;
                }
            EXPECT_TRUE(sFailure.empty()) << shown.pFile << " " << shown.pWindow << "/" << shown.pName << " ("
                                          << shown.pWhat << "): " << sFailure;
        }
    }

    // Every button without a caption shows a picture: none keeps the plain square faces, which
    // say nothing of what the button does (the core type that others copy aside).
    void CollectBlankButtons(const std::string& sFile, const CScriptNode& node, std::vector<std::string>& asBlank)
    {
        for (const CScriptNode& child : node._aChildren)
        {
            if (!child._bBlock)
                continue;
            const std::string sSprite = Value(child, "quadTextureSprite");
            // All conditions must hold: no caption entry at all, one of the two plain faces, and a
            // name other than that of the shared type. A button with an empty buttonText entry has
            // the entry and so isn't listed.
            if (child._sKey == "guiButtonType" && child.Find("buttonText") == nullptr &&
                (sSprite == "GFX_square_button" || sSprite == "GFX_unit_small_button") && Value(child, "name") != "squareButton")
                asBlank.push_back(sFile + " " + Value(child, "name"));
            // Runs for buttons as well as for containers, so elements nested in a button are
            // examined too.
            CollectBlankButtons(sFile, child, asBlank);
        }
    }

    TEST(WorldLayout, EverySquareButtonHasAFace)
    {
        std::vector<std::string> asBlank;
        for (const std::string& sFile : World().List("interface"))
            if (sFile.size() > 4 && sFile.substr(sFile.size() - 4) == ".gui")
                CollectBlankButtons(sFile, World().Script("interface/" + sFile), asBlank);
        // The names are collected first and reported one by one, so a single run lists all the
        // blank buttons with their files.
        for (const std::string& sButton : asBlank)
            ADD_FAILURE() << "a blank square button: " << sButton;
    }

    // An edit box shows a whole line of its font: the line, its border above and below, and the
    // face's frame of two texels at the top and the bottom; else the line's lowest texels
    // (underscores, descenders) lie under the frame.
    void CollectEditBoxes(const std::string& sFile, const CScriptNode& node, std::vector<SBox>& aBoxes)
    {
        for (const CScriptNode& child : node._aChildren)
        {
            if (!child._bBlock)
                continue;
            if (child._sKey == "editBoxType")
            {
                // Fills just what the height check needs; the window name and the width keep their
                // defaults. The box's outer height goes into iMaxHeight.
                SBox box;
                box.sFile = sFile;
                box.sName = Value(child, "name");
                box.sFont = Value(child, "font");
                box.iMaxHeight = Number(child, "size", "y");
                box.border = CIntPair(Number(child, "borderSize", "x"), Number(child, "borderSize", "y"));
                aBoxes.push_back(box);
            }
            CollectEditBoxes(sFile, child, aBoxes);
        }
    }

    TEST(WorldLayout, EveryEditBoxShowsAWholeLine)
    {
        constexpr int FRAME = 2;
        std::vector<SBox> aBoxes;
        for (const std::string& sFile : World().List("interface"))
            if (sFile.size() > 4 && sFile.substr(sFile.size() - 4) == ".gui")
                CollectEditBoxes(sFile, World().Script("interface/" + sFile), aBoxes);
        // Guards against a walk that finds next to nothing and lets the loop below pass unused.
        EXPECT_GE(aBoxes.size(), 10u);
        for (const SBox& box : aBoxes)
        {
            CBitmapFontType* pFont = Font(box.sFont);
            // Must be an ASSERT, as the next statement uses the pointer; the test ends at the
            // first edit box without a readable font.
            ASSERT_NE(pFont, nullptr) << box.sFile << " " << box.sName;
            // Border and frame both count at the top and at the bottom. A line height of 16 with a
            // border of 2 needs 16 + 4 + 4 = 24 pixels, and a box of exactly 24 passes.
            const int iNeeded = pFont->GetLineHeight() + 2 * box.border.y + 2 * FRAME;
            EXPECT_LE(iNeeded, box.iMaxHeight) << box.sFile << " " << box.sName << ": a line needs " << iNeeded
                                               << " pixels, the box is " << box.iMaxHeight;
        }
    }

    // Every box's own text (a label, a caption) fits it in every language.
    TEST(WorldLayout, EveryBoxHoldsItsOwnText)
    {
        for (const SBox& box : Boxes())
        {
            // Boxes without a text of their own have nothing to measure here, and those whose font
            // has no readable descriptor are passed over, not reported.
            if (box.sText.empty() || Font(box.sFont) == nullptr)
                continue;
            std::string sFailure;
            for (size_t iLanguage = 0; iLanguage < _LANGUAGES_ && sFailure.empty(); ++iLanguage)
            {
                // A text that isn't a key comes back as written, so literal captions are measured
                // as they stand in each language.
                const std::string sText = Text(box.sText, iLanguage);
                const std::string sWhy = Clipped(box, sText);
                if (!sWhy.empty())
                    sFailure = "language " + std::to_string(iLanguage) + ", \"" + sText + "\": " + sWhy;
            }
            EXPECT_TRUE(sFailure.empty()) << box.sFile << " " << box.sWindow << "/" << box.sName << ": " << sFailure;
        }
    }
}
