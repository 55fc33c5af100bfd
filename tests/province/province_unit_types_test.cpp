#include "province/provincerulesfixture.h"

#include "database/unittype.h"

#include <utility>

// The land unit types a province can raise: those of the countries holding a core on it, at
// most four, strongest first, the fourth place kept for a category not yet among them.
namespace
{
    class ProvinceUnitTypesTest : public CProvinceRulesTest
    {
    protected:
        // A unit type of the category whose strength is its manoeuvre.
        CUnitType* Type(const char* pName, const char* pCategory, int iStrength)
        {
            CUnitType* pType = AddUnitType(pName, static_cast<int>(_apUnitTypes.size()) + 1);
            ReadInto(*pType, std::string("type = ") + pCategory + "\nmaneuver = " + std::to_string(iStrength) + "\n");
            return pType;
        }

        // The country's unit slots ("infantry", "cavalry", ...) from a block's statements.
        void Equip(const char* pCountry, const std::string& sSlots) { ReadInto(Country(pCountry), sSlots); }

        static void ReadInto(CPersistent& object, const std::string& sText)
        {
            CByteBuffer buffer;
            buffer.Append(sText.data(), static_cast<std::uint32_t>(sText.size()));
            CPersistentReader reader(new CTextLexer(new CMemoryFile(&buffer, false, CFile::_MODE_TEXT_)),
                                     CString("types.txt"));
            reader.ReadObject(object);
        }

        static std::vector<std::string> Names(const std::vector<CUnitType*>& apTypes)
        {
            std::vector<std::string> asNames;
            for (const CUnitType* pType : apTypes)
                asNames.push_back(pType->GetTag().ToStdString());
            return asNames;
        }
    };
}

TEST_F(ProvinceUnitTypesTest, TheFourthPlaceGoesToAMissingCategory)
{
    // I1 > I2 > I3 > I4 > A1 > C1 > I5.
    Type("i1", "infantry", 70);
    Type("i2", "infantry", 60);
    Type("i3", "infantry", 50);
    Type("i4", "infantry", 40);
    Type("a1", "artillery", 30);
    Type("c1", "cavalry", 20);
    Type("i5", "infantry", 10);
    Equip("AAA", "infantry = \"i1\"\ncavalry = \"c1\"\nartillery = \"a1\"\n");
    Equip("BBB", "infantry = \"i2\"\n");
    Equip("PIR", "infantry = \"i3\"\n");
    Equip("NAT", "infantry = \"i4\"\n");
    Equip("REB", "infantry = \"i5\"\n");
    for (const char* pTag : {"REB", "NAT", "PIR", "BBB", "AAA"})
        Province(1).AddCore(Tag(pTag), false);
    // A1 takes I4's place, C1 takes A1's, and I5 is not reached.
    EXPECT_EQ(std::vector<std::string>({"i1", "i2", "i3", "c1"}), Names(Province(1).GetCoreUnitTypes()));
    EXPECT_TRUE(Province(1).CanRaiseUnitType(GetUnitTypeDatabase()->Find("i5")));
    EXPECT_FALSE(Province(2).CanRaiseUnitType(GetUnitTypeDatabase()->Find("i5")));
}

TEST_F(ProvinceUnitTypesTest, WithoutOtherCategoriesTheWeakestEndsFourth)
{
    Type("i1", "infantry", 70);
    Type("i2", "infantry", 60);
    Type("i3", "infantry", 50);
    Type("i4", "infantry", 40);
    Type("i5", "infantry", 10);
    // Two cores sharing a type bring it once.
    Equip("AAA", "infantry = \"i1\"\n");
    Equip("BBB", "infantry = \"i1\"\n");
    Equip("PIR", "infantry = \"i2\"\n");
    Equip("NAT", "infantry = \"i3\"\n");
    Equip("REB", "infantry = \"i4\"\n");
    for (const char* pTag : {"AAA", "BBB", "PIR", "NAT", "REB"})
        Province(1).AddCore(Tag(pTag), false);
    EXPECT_EQ(std::vector<std::string>({"i1", "i2", "i3", "i4"}), Names(Province(1).GetCoreUnitTypes()));
    Equip("AAA", "infantry = \"i5\"\n");
    EXPECT_EQ(std::vector<std::string>({"i1", "i2", "i3", "i5"}), Names(Province(1).GetCoreUnitTypes()));
}
