// An event's texts with the scope's placeholders: the country's (or else the scope province's
// controller's) name, ruler, capital, religion and advisors, the year, and the province's name
// and culture; what is missing leaves its placeholder unset.
#include "event/triggertest.h"

#include "country/advisor.h"
#include "event/eventtext.h"
#include "foundation/textdatabase.h"
#include "foundation/textform.h"
#include "foundation/textrequest.h"
#include "shell/qevsettings.h"

#include <memory>
#include <string>
#include <vector>

namespace
{
    const char* const PLACEHOLDERS[] = {"COUNTRY", "MONARCH", "CAPITAL", "COUNTRY_RELIGION", "STATESMAN", "TRADER",
                                        "ARTIST", "YEAR", "PROVINCENAME", "PROVINCECULTURE"};

    class EventText : public CTriggerTest
    {
    protected:
        void SetUp() override
        {
            CTriggerTest::SetUp();
            LoadTypes();
            // Every placeholder in turn, each ended by "|", and each alone under a probe key.
            std::string sCsv = "EVT_ALL;";
            for (const char* pName : PLACEHOLDERS)
                sCsv += std::string(pName) + "=$" + pName + "$|";
            sCsv += ";x\ncatholic;Catholic;x\nsaxon;Saxon;x\n";
            for (const char* pName : PLACEHOLDERS)
                sCsv += std::string("PROBE_") + pName + ";" + pName + "=$" + pName + "$;x\n";
            CByteBuffer buffer;
            buffer.Append(sCsv.data(), static_cast<std::uint32_t>(sCsv.size()));
            LoadTextDatabase(buffer, CTextForm::_LANGUAGE_ENGLISH_);
        }

        void TearDown() override
        {
            for (CCountry* pCountry : _apCountries)
                while (!pCountry->GetAdvisors().empty())
                    pCountry->RemoveAdvisor(pCountry->GetAdvisors().front());
            _apAdvisors.clear();
            SetTextDatabase(nullptr);
            CTriggerTest::TearDown();
        }

        void Hire(const char* pTag, const std::string& sKeys)
        {
            _apAdvisors.push_back(std::make_unique<CAdvisor>());
            ReadKeys(*_apAdvisors.back(), sKeys);
            Country(pTag).AddAdvisor(_apAdvisors.back().get());
        }

        // How the localisation shows the placeholder with no argument.
        static std::string Unset(const char* pName)
        {
            return CTextRequest(__FILE__, __LINE__)
                .GetText(CString((std::string("PROBE_") + pName).c_str()))
                .GetString(GetQevSettings().GetLanguage())
                .ToStdString();
        }

        std::vector<std::unique_ptr<CAdvisor>> _apAdvisors;
    };
}

TEST_F(EventText, EachPlaceholderIsFilledFromTheScopeOrLeftUnset)
{
    Country("SWE").SetCapital(1);
    Country("SWE").SetReligion(GetReligionDatabase()->Find("catholic"));
    GiveRuler("SWE", "name = \"Karl\"");
    Hire("SWE", "type = statesman name = \"Axel\"");
    Hire("SWE", "type = trader name = \"Berit\"");
    Province(1).SetCulture(GetCultureDatabase()->Find("saxon"), false);
    // Danish province 2 is held by Sweden.
    Province(2).SetController(Tag("SWE"), GetGameState().GetDate(), false);
    const std::string sSweden = Tag("SWE").GetName().ToStdString();
    const std::string sDenmark = Tag("DAN").GetName().ToStdString();
    const struct
    {
        const char* pWhat;
        CEventScope scope;
        std::vector<std::string> asFilled;   // in the order of PLACEHOLDERS; empty: unset
    } aCases[] = {
        {"a country with everything",
         Scope("SWE"),
         {sSweden, "Karl", "1", "Catholic", "Axel", "Berit", "", "1453", "", ""}},
        // The null ruler and religion show their own names; no capital and no advisor leave
        // their placeholders.
        {"a country without ruler, capital, religion or advisors",
         Scope("DAN"),
         {sDenmark, "No Ruler", "", "noreligion", "", "", "", "1453", "", ""}},
        {"a province event names the occupier",
         Scope(nullptr, 2),
         {sSweden, "Karl", "1", "Catholic", "Axel", "Berit", "", "1453", "2", "noculture"}},
        {"a country's province event with its culture",
         Scope("SWE", 1),
         {sSweden, "Karl", "1", "Catholic", "Axel", "Berit", "", "1453", "1", "Saxon"}},
        {"a province no one holds",
         Scope(nullptr, 3),
         {"", "", "", "", "", "", "", "1453", "3", "noculture"}},
    };
    for (const auto& test : aCases)
    {
        std::string sExpected;
        for (std::size_t i = 0; i < std::size(PLACEHOLDERS); ++i)
        {
            const std::string sName = PLACEHOLDERS[i];
            sExpected += test.asFilled[i].empty() ? Unset(PLACEHOLDERS[i]) : sName + "=" + test.asFilled[i];
            sExpected += "|";
        }
        EXPECT_EQ(sExpected, FormatEventText(test.scope, CString("EVT_ALL")).ToStdString()) << test.pWhat;
    }
}
