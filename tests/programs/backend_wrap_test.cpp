// The end-of-game screen's reign texts: cut after the whole lines that fit, blank and
// one-character lines dropped.
#include <gtest/gtest.h>

#include <string>

#include "backend/backend.h"

TEST(BackEndWrap, AReignTextKeepsTheWholeLinesThatFitAndDropsBlankAndSingleCharacterLines)
{
    // Without a font a line is 16 pixels high: 2000 pixels hold 125 of them.
    std::string sText;
    for (int i = 0; i < 200; ++i)
        sText += "Line " + std::to_string(i) + "\n";
    const std::vector<CString> asLines = CBackEnd::WrapReignText(CString(sText), nullptr, 400);
    ASSERT_EQ(125u, asLines.size());
    EXPECT_EQ("Line 0", asLines.front().ToStdString());
    EXPECT_EQ("Line 124", asLines.back().ToStdString());

    const std::vector<CString> asShort = CBackEnd::WrapReignText(CString("a\n\n   \nWar ended\nb\n"), nullptr, 400);
    ASSERT_EQ(1u, asShort.size());
    EXPECT_EQ("War ended", asShort[0].ToStdString());
}
