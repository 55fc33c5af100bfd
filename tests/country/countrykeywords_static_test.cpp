#include <gtest/gtest.h>

#include "country/countrykeywords.h"
#include "foundation/keywordregistry.h"

#include <cstddef>

// The ids travel in binary saves and commands: every key of the country records must be a
// keyword of the fixed table, never one numbered by the order of adding.
TEST(CountryKeywords, EveryKeyIsAFixedKeyword)
{
    const SCountryKeywords& k = GetCountryKeywords();
    const std::uint32_t* pIds = reinterpret_cast<const std::uint32_t*>(&k);
    const std::size_t iCount = sizeof(SCountryKeywords) / sizeof(std::uint32_t);
    for (std::size_t i = 0; i < iCount; ++i)
        EXPECT_NE(nullptr, CKeywordRegistry::FindText(pIds[i])) << "field " << i << " id " << pIds[i];
}
