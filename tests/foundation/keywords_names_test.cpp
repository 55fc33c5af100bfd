// The named keyword ids: every reader and writer switches on them, so a name standing for
// another keyword's id would read or write the wrong key silently, and a header left behind
// when the table changed would do so for every name at once.
#include "foundation/keywordregistry.h"
#include "foundation/keywords.h"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <regex>
#include <set>
#include <string>

namespace
{

std::string NameOf(const char* pText)
{
    std::string sName = "_KEYWORD_";
    for (const char* p = pText; *p != '\0'; ++p)
        sName += static_cast<char>(std::toupper(static_cast<unsigned char>(*p)));
    return sName + "_";
}

TEST(KeywordNames, EveryNameOfTheHeaderIsTheIdOfTheTextItNames)
{
    std::ifstream header(QEV_KEYWORDS_HEADER);
    ASSERT_TRUE(header.good()) << QEV_KEYWORDS_HEADER;
    const std::regex entry(R"(^\s*(_KEYWORD_\w+_) = (\d+),$)");
    std::set<std::uint32_t> aiNamed;
    std::string sLine;
    while (std::getline(header, sLine))
    {
        std::smatch match;
        if (!std::regex_match(sLine, match, entry))
            continue;
        const std::uint32_t iId = static_cast<std::uint32_t>(std::stoul(match[2].str()));
        const char* pText = CKeywordRegistry::FindText(iId);
        ASSERT_NE(pText, nullptr) << match[1].str() << " = " << iId;
        EXPECT_EQ(NameOf(pText), match[1].str()) << "id " << iId;
        EXPECT_TRUE(aiNamed.insert(iId).second) << "id " << iId << " named twice";
    }
    // Every keyword but the one with the empty text has its name.
    EXPECT_EQ(aiNamed.size(), 987u);
    EXPECT_EQ(aiNamed.count(194), 0u);
}

}
