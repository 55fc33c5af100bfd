// The tagged parameter values, the named parameter list that grows when it is asked, and
// the fixed font measures.
#include <gtest/gtest.h>

#include "render/fixedfontmetrics.h"
#include "render/materialparameters.h"
#include "render/parametervalue.h"

TEST(ParameterValueTest, EachKindSetsItsTagAndKeepsTheOtherMembers)
{
    CParameterValue value;
    EXPECT_TRUE(value.IsNone());
    EXPECT_EQ(value.GetString(), "");
    value = 42;
    EXPECT_TRUE(value.IsInt());
    value = CString("tex.tga");
    EXPECT_TRUE(value.IsString());
    EXPECT_FALSE(value.IsInt());
    EXPECT_EQ(value.GetInt(), 42);
    EXPECT_EQ(value.GetString(), "tex.tga");
    value = 2.5f;
    EXPECT_TRUE(value.IsFloat());
    EXPECT_EQ(value.GetString(), "tex.tga");
    value = true;
    EXPECT_TRUE(value.IsBool());
    EXPECT_TRUE(value.GetBool());
    EXPECT_FLOAT_EQ(value.GetFloat(), 2.5f);
    value = "plain";
    EXPECT_TRUE(value.IsString());
    EXPECT_EQ(value.GetString(), "plain");
}

TEST(ParameterValueTest, ConstructorsTagTheirKind)
{
    EXPECT_TRUE(CParameterValue(false).IsBool());
    EXPECT_TRUE(CParameterValue(7).IsInt());
    EXPECT_TRUE(CParameterValue(0.5f).IsFloat());
    EXPECT_TRUE(CParameterValue("a").IsString());
    EXPECT_TRUE(CParameterValue(CString("b")).IsString());
    EXPECT_EQ(CParameterValue(7).GetTag(), 3);
}

TEST(MaterialParametersTest, ALookUpAddsTheMissingNameOnceInOrder)
{
    CMaterialParameters parameters;
    EXPECT_EQ(parameters.Find("tex0"), nullptr);
    parameters["transparent"] = true;
    EXPECT_TRUE(parameters["tex0"].IsNone());
    parameters["tex0"] = "gfx/a.tga";
    ASSERT_EQ(parameters.GetCount(), 2u);
    EXPECT_EQ(parameters.GetEntries()[0].first, "transparent");
    EXPECT_EQ(parameters.GetEntries()[1].first, "tex0");
    ASSERT_NE(parameters.Find("tex0"), nullptr);
    EXPECT_EQ(parameters.Find("tex0")->GetString(), "gfx/a.tga");
}

TEST(FixedFontMetricsTest, SixteenPixelsEachWay)
{
    const CFixedFontMetrics metrics;
    EXPECT_EQ(metrics.GetName(), "Mock GUI Fixed 16x16 Default Format");
    EXPECT_EQ(metrics.GetHeight(), 16);
    EXPECT_EQ(metrics.GetTextWidth("abc"), 48);
    EXPECT_EQ(metrics.GetTextWidth(""), 0);
}
