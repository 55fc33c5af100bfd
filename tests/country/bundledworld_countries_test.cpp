/*
 * Checks that the bundled countries, bookmarks and spy actions load and fit together. The
 * fixture's SetUp has already read the countries and their colours; the test looks at the result,
 * loads two more files itself, and last goes through the log for complaints since the countries'
 * loading began. That scan has to stay at the end so that it covers the bookmarks and spy actions
 * too.
 */
#include "bundledworld.h"

#include "country/relation.h"
#include "database/bookmarkdatabase.h"
#include "database/datacolor.h"
#include "database/spyaction.h"
#include "database/spyactiondatabase.h"

#include <iostream>

TEST_F(CBundledWorldTest, CountriesColoursBookmarksAndSpyActionsLoadWithoutErrors)
{
    CCountryDatabase& db = *GetCountryDatabase();
    EXPECT_GT(db.GetCount(), 30);
    // Starts at 1, as index 0 is no real country; it still counts among the relations, which
    // number as many as the database's entries.
    for (int i = 1; i < db.GetCount(); ++i)
    {
        const CCountry& country = Country(i);
        EXPECT_TRUE(country.HasColor()) << country.GetTag().GetText();
        EXPECT_NE(nullptr, country.GetGraphicalCulture()) << country.GetTag().GetText();
        EXPECT_EQ(db.GetCount(), country.GetRelationCount());
    }
    const CCountryTag swe = db.FindTag("swe");
    ASSERT_NE(0, swe.GetIndex());
    // Colours are given as 0 to 255 and kept as 0 to 1. Looking at two different slots would show
    // a mix-up in their order.
    EXPECT_FLOAT_EQ(200.0f / 255.0f, Country(swe.GetIndex()).GetCountryColor(0).GetBlue());
    EXPECT_FLOAT_EQ(100.0f / 255.0f, Country(swe.GetIndex()).GetCountryColor(2).GetBlue());

    // Bookmarks name countries, so they come after them.
    Read("bookmarks.txt", [](CPersistentReader& r) { GetBookmarkDatabase()->Load(r); });
    Read("spies.txt", [](CPersistentReader& r) { GetSpyActionDatabase()->Load(r); });
    EXPECT_GT(GetBookmarkDatabase()->GetCount(), 1);
    for (const CBookmark& bookmark : GetBookmarkDatabase()->GetBookmarks())
        EXPECT_FALSE(bookmark.GetCountries().empty()) << bookmark.GetNameKey().ToStdString();
    EXPECT_GT(GetSpyActionDatabase()->GetCount(), 1);
    ASSERT_NE(nullptr, GetSpyActionDatabase()->Find("sabotage_reputation"));
    EXPECT_EQ(70, GetSpyActionDatabase()->Find("sabotage_reputation")->GetSuccessChance(true, true, CFixedPoint(0), CFixedPoint(0)));
    // The fixture does not release these two, and the bookmarks name countries, so they go here,
    // before TearDown deletes the countries.
    ReleaseBookmarkDatabase();
    ReleaseSpyActionDatabase();

    int iErrors = 0;
    const auto& entries = _pLog->GetEntries();
    for (std::size_t i = static_cast<std::size_t>(_iFirstCountryLog); i < entries.size(); ++i)
    {
        const std::string sText = entries[i]._sText.ToStdString();
        // Parser complaints are recognised by their wording, so they count whatever channel they
        // were logged on.
        if (entries[i]._iChannel == _LOG_ERROR_ || sText.find("Unexpected") != std::string::npos
            || sText.find("Malformed") != std::string::npos)
        {
            // Printed even when not counted, so the output also shows the complaints that are let
            // pass.
            std::cout << "data error: " << sText;
            // The rebel, pirate and native countries name no rulers: a report on the data.
            if (sText.find(" has no monarch names") == std::string::npos)
                ++iErrors;
        }
    }
    EXPECT_EQ(0, iErrors);
}
