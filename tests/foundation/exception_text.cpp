/*
 * Checks the text that exceptions build from a line number, a source file and a description, and
 * which handlers catch which kind. GetText joins the three parts and shortens known source paths
 * to start at a top folder of the tree, while what() gives the description alone. The family tests
 * throw each kind through one template and look at which handler takes it.
 */
#include <gtest/gtest.h>

#include "foundation/discfile.h"
#include "foundation/exception.h"
#include "foundation/file.h"

TEST(ExceptionText, JoinsFileLineAndDescription)
{
    const CClockException e(26, "D:\\src\\clock", "Could not find clock!");
    EXPECT_EQ(e.GetText(), CString("Exception in: D:\\src\\clock, line: 26. Description: Could not find clock!"));
    EXPECT_EQ(e.GetLine(), 26);
    EXPECT_EQ(e.GetSourceFile(), CString("D:\\src\\clock"));
    EXPECT_STREQ(e.what(), "Could not find clock!");
}

TEST(ExceptionText, EmptyDescriptionAndNegativeLine)
{
    const CException e(-3, "a.cpp", "");
    // The label and its trailing space stay even with nothing to describe, so the text has the
    // same shape for each exception.
    EXPECT_EQ(e.GetText(), CString("Exception in: a.cpp, line: -3. Description: "));
}

// A player's error log names where the game failed by the file's place in the source tree,
// not by the folder the game happened to be built in.
TEST(ExceptionText, AThrowSiteOfTheGameNamesItsFileFromTheTreesRoot)
{
    try
    {
        CDiscFile file(CString("no such folder/no such file.txt"), CFile::_MODE_BINARY_, false, CString());
        ADD_FAILURE() << "no exception";
    }
    catch (const CFileException& exception)
    {
        // Position 0 means that the text begins with this path. The line number is left out so
        // that edits to the throwing file do not break the test.
        EXPECT_EQ(0u, exception.GetText().ToStdString().find("Exception in: quendravellib/foundation/discfile.cpp, line: "))
            << exception.GetText().CStr();
    }
    // The forms a build gives its files: the full path of a fresh clone, the path from the
    // build folder a compiler cache leaves; a folder of that name above the tree does not count.
    const struct
    {
        const char* _pGiven;
        const char* _pNamed;
    } aCases[] = {
        {"/home/anna/qev/quendravellib/foundation/discfile.cpp", "quendravellib/foundation/discfile.cpp"},
        {"../../source/ingame/qevidlerautosave.cpp", "source/ingame/qevidlerautosave.cpp"},
        {"/home/anna/source/qev/programs/qev/main.cpp", "programs/qev/main.cpp"},
        {"/opt/mysource/qev/tools/worldgen/worldbuilder.cpp", "tools/worldgen/worldbuilder.cpp"},
        {"D:\\src\\clock", "D:\\src\\clock"},
    };
    for (const auto& test : aCases)
        EXPECT_EQ(CString("Exception in: ") + test._pNamed + ", line: 5. Description: d",
                  CException(5, test._pGiven, "d").GetText())
            << test._pGiven;
}

TEST(ExceptionText, CopyKeepsTheFields)
{
    const CFileException e(7, "f.cpp", "Could not open file: x.txt");
    const CFileException copy(e);
    EXPECT_EQ(copy.GetText(), e.GetText());
}

namespace
{
    // Handlers are tried in order, so true means that TCaught is the thrown type or a base of it.
    // The catch-all keeps a mismatch from leaving the function and ending the test early. Each
    // thrown type needs the constructor with line, file and description.
    template <typename TThrown, typename TCaught>
    bool IsCaughtAs()
    {
        try
        {
            throw TThrown(1, "f", "d");
        }
        catch (const TCaught&)
        {
            return true;
        }
        catch (...)
        {
            return false;
        }
    }
}

TEST(ExceptionFamily, BaseCatchesEveryKind)
{
    // The extra parentheses keep the macro from splitting its argument at the comma between the
    // template arguments.
    EXPECT_TRUE((IsCaughtAs<CFileException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CSoundException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CClockException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CThreadException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CChoiceException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CComInitException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CDatabaseException, CException>()));
    EXPECT_TRUE((IsCaughtAs<CDatabaseException, std::exception>()));
}

TEST(ExceptionFamily, OneKindCatchesNoOther)
{
    EXPECT_FALSE((IsCaughtAs<CFileException, CSoundException>()));
    EXPECT_FALSE((IsCaughtAs<CClockException, CFileException>()));
    // The relation runs one way: a handler for a derived kind does not take the plain base.
    EXPECT_FALSE((IsCaughtAs<CException, CFileException>()));
    EXPECT_FALSE((IsCaughtAs<CThreadException, CComInitException>()));
    EXPECT_FALSE((IsCaughtAs<CChoiceException, CDatabaseException>()));
}
