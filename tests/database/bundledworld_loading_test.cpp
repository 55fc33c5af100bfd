// The bundled world's common files that exist, read through the directory settings in the
// application's order, must load without a data error.
#include "databasetest.h"

#include "database/culturedatabase.h"
#include "foundation/hostpath.h"
#include "foundation/keywordindex.h"
#include "shell/directorysettings.h"

#include <string>
#include <vector>

namespace
{
    // Points the game folder at the repository's data and notes, by file name, what was read, what
    // was missing and what the readers complained of. The test reports these lists at its end, so
    // one bad file does not hide the next.
    class BundledWorldTest : public CDatabaseTest
    {
    protected:
        void SetUp() override
        {
            CDatabaseTest::SetUp();
            // The game folder is a process-wide setting; TearDown puts this value back for the
            // tests that follow.
            _sOldGameFolder = CHostPath::GetGameFolder();
            CHostPath::SetGameFolder(CString(GetRepositoryRoot() + "/data"));
            // Paths looked up under the former folder could otherwise still be answered from the
            // cache.
            CHostPath::ClearCache();
            // Settings that already exist are used as they are; only those created here are
            // destroyed in TearDown.
            if (!GetDirectorySettings())
            {
                CreateDirectorySettings();
                _bOwnSettings = true;
            }
        }

        void TearDown() override
        {
            if (_bOwnSettings)
                DestroyDirectorySettings();
            CHostPath::SetGameFolder(_sOldGameFolder);
            CHostPath::ClearCache();
            CDatabaseTest::TearDown();
        }

        // The common file's path by the mod rules, or empty when the world lacks it.
        CString Resolve(const char* pName)
        {
            // ResolveFile gives a path even for a file that does not exist, hence the check that
            // follows. Each call puts the name in exactly one of the two lists.
            const CString sPath = GetDirectorySettings()->ResolveFile(CDirectorySettings::_FOLDER_COMMON_, pName);
            if (!CHostPath::Exists(CHostPath::ForReading(sPath)))
            {
                _aMissing.push_back(pName);
                return CString();
            }
            _aLoaded.push_back(pName);
            return sPath;
        }

        // Runs the loader on the file when it exists and collects the reader's own errors.
        template <typename TLoad>
        void LoadFile(const char* pName, TLoad load)
        {
            const CString sPath = Resolve(pName);
            // A missing file is no failure here; Resolve has already noted its name.
            if (sPath.IsEmpty())
                return;
            CPersistentReader reader(new CTextLexer(sPath), sPath);
            load(reader);
            // The errors are copied out now because the reader ends with this call.
            if (!reader.HasNoErrors())
                _aReaderErrors.push_back(std::string(pName) + ": " + reader.GetErrors().ToStdString());
        }

        // The technology tables' two kinds each, as the technology loader's first phase adds
        // them, so data files may use those keys.
        void AddTechnologyKinds()
        {
            // Opens the technology file only for its table names; the technologies themselves are
            // not loaded.
            const CString sPath = Resolve("technology.txt");
            if (!sPath.IsEmpty())
            {
                CPersistentReader reader(new CTextLexer(sPath), sPath);
                while (!reader.AtEnd())
                {
                    reader.ReadStatement();
                    // Anything but a tables block is skipped together with its value, so the next
                    // pass starts at a key again.
                    if (reader.GetKey().GetText() != "tables" || !reader.GetValue().Is(_TOKEN_OPEN_BRACE_))
                    {
                        reader.SkipValue();
                        continue;
                    }
                    while (!reader.AtBlockEnd())
                    {
                        reader.ReadStatement();
                        const CString sTag = reader.GetKey().GetText();
                        // Taken once, before either kind is added, so the pair is numbered n and n
                        // + 1. With 40 kinds present, a table named land gives land_investment
                        // number 40 and land_cost_modifier number 41, and the next table starts at
                        // 42.
                        const int n = GetModifierKindCount();
                        AddModifierKind(new CModifierKind(AddKeyword(sTag + "_investment"), n, 0, sTag + "_investment",
                                                          false, true));
                        AddModifierKind(new CModifierKind(AddKeyword(sTag + "_cost_modifier"), n + 1, 0,
                                                          sTag + "_cost_modifier", true, false));
                        // Only the key of a table matters; its value, block or not, is passed over
                        // to reach the next one.
                        reader.SkipValue();
                    }
                    // The loop stops in front of the closing brace; this steps over it so that the
                    // outer loop sees the next statement.
                    reader.NextToken();
                }
            }
            // Done even when there is no technology file, since the loads that follow need the set
            // closed.
            SetModifierKindsComplete();
        }

        CString _sOldGameFolder;
        // Set only when SetUp created the directory settings, so TearDown does not destroy someone
        // else's.
        bool _bOwnSettings = false;
        std::vector<std::string> _aLoaded;
        std::vector<std::string> _aMissing;
        std::vector<std::string> _aReaderErrors;
    };

    TEST_F(BundledWorldTest, CommonFilesLoadWithoutDataErrors)
    {
        // This loader takes a path and the next one a reader pointer, so neither fits LoadFile,
        // which passes a reference.
        const CString sDefines = Resolve("defines.txt");
        if (!sDefines.IsEmpty())
            GetDefines()->Load(sDefines);
        const CString sGfx = Resolve("graphicalculturetype.txt");
        if (!sGfx.IsEmpty())
            GetGraphicalCultureTypeDatabase()->Load(new CPersistentReader(new CTextLexer(sGfx), sGfx));

        // The kinds are rebuilt from nothing and closed before the first file that uses them. A
        // modifier file read earlier would meet keys not yet registered and log them as unknown.
        FreeModifierKinds();
        InitModifierKinds();
        AddTechnologyKinds();
        LoadFile("static_modifiers.txt", [](CPersistentReader& r) { GetStaticModifierDatabase()->Load(r); });
        LoadFile("policies.txt", [](CPersistentReader& r) { GetPolicyDatabase()->Load(r); });
        LoadFile("cultures.txt", [](CPersistentReader& r) { GetCultureDatabase()->Load(r); });
        LoadFile("governments.txt", [](CPersistentReader& r) { GetGovernmentDatabase()->Load(r); });
        LoadFile("ideas.txt", [](CPersistentReader& r) { GetIdeaDatabase()->Load(r); });
        LoadFile("triggered_modifiers.txt", [](CPersistentReader& r) { GetTriggeredModifierDatabase()->Load(r); });
        LoadFile("advisortypes.txt", [](CPersistentReader& r) { GetAdvisorTypeDatabase()->Load(r); });

        std::string sLoaded;
        for (const std::string& sName : _aLoaded)
            sLoaded += sName + " ";
        std::string sMissing;
        for (const std::string& sName : _aMissing)
            sMissing += sName + " ";
        // Missing files fail nothing, so the two lists go into the test report to show what a run
        // really covered.
        RecordProperty("loaded", sLoaded);
        RecordProperty("missing", sMissing);

        for (const std::string& sError : _aReaderErrors)
            ADD_FAILURE() << sError;
        // Loaders report bad data to the log rather than to the reader, so the log lines of all
        // categories are searched for the known phrases.
        for (const CString& sLine : _pLog->GetLines())
        {
            const std::string s = sLine.ToStdString();
            for (const char* pBad : {"Unexpected", "Malformed", "unknown modifier", "Unknown policy", "Unknown government",
                                     "before the modifier kinds"})
                EXPECT_EQ(std::string::npos, s.find(pBad)) << s;
        }
        // If files were read, the loaders must have logged their entries; without this, the search
        // above would also pass on loaders that did nothing.
        if (!_aLoaded.empty())
        {
            EXPECT_FALSE(Logged(_LOG_SETUP_).empty());
        }

        // What the world is known to hold, where it holds it.
        if (GetStaticModifierDatabase()->GetCount() > 0)
        {
            // Walks the enum by number, which relies on its values running from 0 without gaps. A
            // missing entry does not stop the loop, so one run names them all.
            for (int i = 0; i < CStaticModifierDatabase::_NAMED_COUNT_; ++i)
            {
                const auto eNamed = static_cast<CStaticModifierDatabase::ENamed>(i);
                EXPECT_NE(nullptr, GetStaticModifierDatabase()->GetNamed(eNamed))
                    << "static_modifiers.txt lacks " << CStaticModifierDatabase::GetNamedTag(eNamed);
            }
        }
        // Guarded by the count because a world without the file leaves this database empty.
        if (GetGraphicalCultureTypeDatabase()->GetCount() > 0)
        {
            EXPECT_NE(nullptr, GetGraphicalCultureTypeDatabase()->Find("dozirori"));
        }
    }
}
