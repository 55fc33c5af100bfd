/*
 * Paints small pictures in code and turns each into a strip of four button frames, written as
 * texture files plus one text file that declares their sprites. Control runs from Write to Face,
 * which looks up a drawing function by icon name, lets it paint a CCanvas shape by shape, and then
 * lays that one picture over four differently coloured faces. SmallFace shrinks the finished strip
 * instead of drawing again at a smaller scale. Two name tables tie it together: button name to
 * icon name, and icon name to drawing function. Sprite and SmallSprite build their names from the
 * first table, and Write builds the same names from the second, so prefixes and icon names must
 * agree in both places.
 */
#include "buttoniconbuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <utility>

#include "worldfiles.h"

using namespace WorldFiles;

namespace
{
constexpr int SIDE = 32;        // one frame, as the plain square button
// The order is fixed by index: FACES is listed in it and Face tests for frames 1, 2 and 3. The
// sprite entries in Write spell out noOfFrames = 4 as text, so a change here has to be made there
// too.
constexpr int FRAMES = 4;       // normal, pressed, over, disabled
// Sixteen samples a texel, so coverage moves in steps of 1/16. More samples give finer edges at a
// cost that grows with the square.
constexpr int SAMPLES = 4;      // per texel side

// Colours are 0xAARRGGBB.
constexpr uint32_t INK = 0xFFF0E6C8;     // parchment white
constexpr uint32_t GOLD = 0xFFE6BE46;
constexpr uint32_t DARK = 0xFF2A2218;
constexpr uint32_t STEEL = 0xFFC8D0DC;
constexpr uint32_t BROWN = 0xFF8C5A2C;
constexpr uint32_t RED = 0xFFD4483A;
constexpr uint32_t GREEN = 0xFF4CAA50;
constexpr uint32_t BLUE = 0xFF4A78D2;
constexpr uint32_t SEA = 0xFF3C64B4;

// In texels from the frame's top left corner, with y pointing down. Face shows only the span from
// 3 to 29 on both axes, and the pressed frame, moved by one, shows 2 to 28, so anything painted
// beyond that is cut off.
struct SPoint
{
    float x, y;
};

// A picture of one frame: straight RGBA in 0..1, painted shape over shape.
class CCanvas
{
public:
    // Every texel starts clear, because Fill blends with what is already there and reads the old
    // alpha.
    CCanvas() { _aTexels.fill({0.0f, 0.0f, 0.0f, 0.0f}); }

    // The left and top edges belong to the rectangle, the right and bottom ones do not, so two
    // that share an edge never both claim a sample. Fractions soften the edge: with x = 10 and w =
    // 4.5, column 14 has its samples at 14.125 and 14.375 inside and the other two outside, which
    // is half cover.
    void Rect(float x, float y, float w, float h, uint32_t c)
    {
        Fill([=](float px, float py) { return px >= x && px < x + w && py >= y && py < y + h; }, c);
    }
    void Disc(float cx, float cy, float r, uint32_t c) { Ellipse(cx, cy, r, r, c); }
    // Both radii must be above zero, since the offsets are divided by them.
    void Ellipse(float cx, float cy, float rx, float ry, uint32_t c)
    {
        Fill([=](float px, float py) {
            const float dx = (px - cx) / rx, dy = (py - cy) / ry;
            return dx * dx + dy * dy <= 1.0f;
        }, c);
    }
    // The band between the two radii.
    void Ring(float cx, float cy, float rInner, float rOuter, uint32_t c)
    {
        // Squared distances are compared with squared radii, which spares a root for each sample.
        // Both edges count as inside.
        Fill([=](float px, float py) {
            const float d = (px - cx) * (px - cx) + (py - cy) * (py - cy);
            return d <= rOuter * rOuter && d >= rInner * rInner;
        }, c);
    }
    // A stroke with round ends.
    void Line(float x0, float y0, float x1, float y1, float width, uint32_t c)
    {
        // Finds the nearest point of the segment and tests the distance to it against half the
        // width. Clamping t to 0..1 is what rounds the ends, and it makes a stroke reach half its
        // width past each end point: width 4 adds 2 texels. With both ends equal, l is 0 and t
        // stays 0, which leaves a dot.
        Fill([=](float px, float py) {
            const float dx = x1 - x0, dy = y1 - y0;
            const float l = dx * dx + dy * dy;
            const float t = l > 0 ? std::clamp(((px - x0) * dx + (py - y0) * dy) / l, 0.0f, 1.0f) : 0.0f;
            const float ex = px - (x0 + t * dx), ey = py - (y0 + t * dy);
            return ex * ex + ey * ey <= width * width / 4;
        }, c);
    }
    // Inside by the even-odd rule, whichever way the corners wind.
    void Polygon(std::initializer_list<SPoint> corners, uint32_t c)
    {
        // An initializer list has no access by index, which the edge loop needs.
        const std::vector<SPoint> a(corners);
        // Counts the edges that cross the sample's row to its right; an odd count means inside.
        // Starting j at the last corner closes the shape. A level edge fails the first test, so
        // the division never meets equal heights. For StepDown's triangle, the sample (15.125,
        // 16.125) has crossings at about 9.19 and at 21; only the second lies to the right, so it
        // is inside.
        Fill([a](float px, float py) {
            bool bIn = false;
            for (size_t i = 0, j = a.size() - 1; i < a.size(); j = i++)
                if ((a[i].y > py) != (a[j].y > py)
                    && px < (a[j].x - a[i].x) * (py - a[i].y) / (a[j].y - a[i].y) + a[i].x)
                    bIn = !bIn;
            return bIn;
        }, c);
    }
    // A hole: what lies under the disc becomes clear again.
    void Clear(float cx, float cy, float r)
    {
        // Cuts only what has been painted so far, so it must follow the shapes it is to pierce;
        // later shapes can fill the hole again.
        Fill([=](float px, float py) { return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r; }, 0);
    }

    // Rows from the top, so texel (x, y) is at y * SIDE + x. The reference is valid only while the
    // canvas lives.
    const std::array<std::array<float, 4>, SIDE * SIDE>& Texels() const { return _aTexels; }

private:
    // Colour 0 erases.
    template <class FInside>
    void Fill(FInside inside, uint32_t c)
    {
        // The top byte is opacity, so 0x80 gives a shape that is about half transparent. Only the
        // exact value 0 erases: a colour with zero alpha but other bits set paints nothing.
        const float a = float(c >> 24) / 255.0f;
        const float rgb[3] = {float((c >> 16) & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
                              float(c & 0xFF) / 255.0f};
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
            {
                // Counts the samples of this texel that lie in the shape, each taken at the centre
                // of its cell: 0.125, 0.375, 0.625 and 0.875 along each side.
                int n = 0;
                for (int sy = 0; sy < SAMPLES; ++sy)
                    for (int sx = 0; sx < SAMPLES; ++sx)
                        n += inside(x + (sx + 0.5f) / SAMPLES, y + (sy + 0.5f) / SAMPLES) ? 1 : 0;
                // A texel the shape doesn't touch keeps its colour and alpha exactly.
                if (n == 0)
                    continue;
                const float cover = float(n) / (SAMPLES * SAMPLES);
                std::array<float, 4>& t = _aTexels[size_t(y * SIDE + x)];
                if (c == 0)
                {
                    // Only the alpha falls. The colour is stored without alpha multiplied in, so
                    // what remains of a partly erased texel keeps its hue.
                    t[3] *= 1.0f - cover;
                    continue;
                }
                // The shape's opacity and its coverage act together as one alpha. Two opaque
                // shapes that each half cover a clear texel give 0.5, then 0.5 + 0.5 * 0.5 = 0.75.
                const float s = a * cover;
                const float out = s + t[3] * (1.0f - s);
                // Weighs new and old colour by their alphas, then divides by the combined alpha to
                // get back to straight colour. On a clear texel this yields the shape's own colour
                // however thin the coverage, so edges get no dark fringe. The test on out avoids
                // dividing by zero.
                for (int k = 0; k < 3; ++k)
                    t[size_t(k)] = out > 0 ? (rgb[k] * s + t[size_t(k)] * t[3] * (1.0f - s)) / out : 0.0f;
                // Stored last, because the loop above still needs the old alpha for all three
                // channels.
                t[3] = out;
            }
    }

    // Elements 0 to 2 are red, green and blue, element 3 is alpha.
    std::array<std::array<float, 4>, SIDE * SIDE> _aTexels;
};

using FIcon = void (*)(CCanvas&);

// Speed, pause and steps.
void Slower(CCanvas& c)
{
    c.Polygon({{5, 16}, {15, 8}, {15, 24}}, INK);
    c.Polygon({{15, 16}, {25, 8}, {25, 24}}, INK);
}
void Faster(CCanvas& c)
{
    // Slower mirrored about the middle, x becoming 32 - x: 5 turns into 27 and 15 into 17. StepUp
    // mirrors StepDown in the same way, so change such pairs together.
    c.Polygon({{27, 16}, {17, 8}, {17, 24}}, INK);
    c.Polygon({{17, 16}, {7, 8}, {7, 24}}, INK);
}
void Pause(CCanvas& c)
{
    c.Rect(10, 8, 4.5f, 16, INK);
    c.Rect(17.5f, 8, 4.5f, 16, INK);
}
void StepDown(CCanvas& c) { c.Polygon({{9, 16}, {21, 8}, {21, 24}}, INK); }
void StepUp(CCanvas& c) { c.Polygon({{23, 16}, {11, 8}, {11, 24}}, INK); }

// A list of three bullets.
void List(CCanvas& c)
{
    for (int i = 0; i < 3; ++i)
    {
        // The rows lie 5.5 apart with centres at 10.5, 16 and 21.5, which puts the middle bullet
        // on the frame's centre.
        c.Disc(9, 10.5f + float(i) * 5.5f, 2, GOLD);
        c.Rect(13, 9.5f + float(i) * 5.5f, 12, 2.5f, INK);
    }
}
// A cog: the game menu.
void Cog(CCanvas& c)
{
    // Eight spokes, 45 degrees apart, run from the centre; their round ends reach 10 + 2 = 12
    // texels out and form the teeth.
    for (int i = 0; i < 8; ++i)
    {
        const float a = float(i) * 3.14159265f / 4;
        c.Line(16, 16, 16 + 10 * std::cos(a), 16 + 10 * std::sin(a), 4, STEEL);
    }
    c.Disc(16, 16, 7.5f, STEEL);
    // Must come last: the spokes all start at the centre and would fill the hole.
    c.Clear(16, 16, 3);
}
// An open book: the ledger.
void Book(CCanvas& c)
{
    c.Polygon({{4, 10}, {15.5f, 12}, {15.5f, 25}, {4, 23}}, INK);
    c.Polygon({{16.5f, 12}, {28, 10}, {28, 23}, {16.5f, 25}}, INK);
    c.Rect(15.5f, 11, 1, 15, BROWN);
    for (int i = 0; i < 3; ++i)
    {
        // Each text line falls 1.2 over 7 texels, nearly the slope of the page's top edge, which
        // falls 2 over 11.5. The right page mirrors it.
        c.Line(6.5f, 14 + float(i) * 3, 13.5f, 15.2f + float(i) * 3, 1, BROWN);
        c.Line(18.5f, 15.2f + float(i) * 3, 25.5f, 14 + float(i) * 3, 1, BROWN);
    }
}
// The imperial orb: the Empire.
void Orb(CCanvas& c)
{
    c.Disc(16, 19, 8, GOLD);
    c.Rect(8, 18, 16, 2, DARK);
    c.Rect(15, 4, 2, 8, GOLD);
    c.Rect(12, 6, 8, 2, GOLD);
}
// A mitre with a cross: the Papacy.
void Mitre(CCanvas& c)
{
    c.Polygon({{9, 26}, {9, 14}, {16, 5}, {23, 14}, {23, 26}}, INK);
    c.Rect(15, 10, 2, 10, GOLD);
    c.Rect(12, 13, 8, 2, GOLD);
    c.Rect(9, 22, 14, 3, GOLD);
}
// A house: home to the capital.
void House(CCanvas& c)
{
    c.Polygon({{4, 16}, {16, 5}, {28, 16}}, RED);
    c.Rect(8, 16, 16, 10, INK);
    c.Rect(14, 19, 4, 7, BROWN);
}
// A map pin: go to a province.
void Pin(CCanvas& c)
{
    c.Disc(16, 12, 7, RED);
    // The upper corners lie about 6.7 from the disc's centre, just within its radius of 7, so head
    // and point join without a notch.
    c.Polygon({{9.8f, 14.5f}, {22.2f, 14.5f}, {16, 27}}, RED);
    c.Disc(16, 12, 3, INK);
}
void Lens(CCanvas& c)
{
    // The handle goes first, as its round end reaches under the glass. The half transparent glass
    // lets it show through, and the rim then covers the glass's edge, overlapping it from radius 7
    // to 7.5.
    c.Line(19, 19, 26, 26, 4.5f, BROWN);
    c.Disc(13.5f, 13.5f, 7.5f, 0x80DCE8F0);
    c.Ring(13.5f, 13.5f, 7, 9.5f, STEEL);
}
void ZoomIn(CCanvas& c)
{
    Lens(c);
    c.Rect(9.5f, 12.5f, 8, 2, DARK);
    c.Rect(12.5f, 9.5f, 2, 8, DARK);
}
void ZoomOut(CCanvas& c)
{
    Lens(c);
    c.Rect(9.5f, 12.5f, 8, 2, DARK);
}
// A scroll of lines: the message log.
void Scroll(CCanvas& c)
{
    c.Rect(9, 7, 14, 18, INK);
    c.Rect(7, 5, 18, 4, 0xFFC8AA78);
    c.Rect(7, 23, 18, 4, 0xFFC8AA78);
    for (int i = 0; i < 3; ++i)
        c.Rect(11, 11 + float(i) * 3.5f, 10, 1.5f, BROWN);
}
void Cross(CCanvas& c)
{
    c.Line(9, 9, 23, 23, 4, RED);
    c.Line(23, 9, 9, 23, 4, RED);
}
// Two linked rings: allies.
void Rings(CCanvas& c)
{
    c.Ring(12, 16, 4, 7, GOLD);
    // The centres are 8 apart with outer radii of 7, so the bands cross; the one painted second
    // lies on top at both crossings.
    c.Ring(20, 16, 4, 7, STEEL);
}
// Two crossed swords: enemies, and the army.
void Sword(CCanvas& c, bool bLeft)
{
    // The factor mirrors every x about 16: X(7) is 7 for one sword and 25 for the other, so both
    // share one set of numbers.
    const float s = bLeft ? 1.0f : -1.0f;
    const auto X = [s](float x) { return 16 + s * (x - 16); };
    c.Line(X(7), 7, X(22), 22, 3, STEEL);
    c.Line(X(18), 25, X(25), 18, 3, GOLD);
    c.Line(X(22), 22, X(26), 26, 3, BROWN);
}
void Swords(CCanvas& c)
{
    Sword(c, true);
    Sword(c, false);
}
void Globe(CCanvas& c)
{
    c.Disc(16, 16, 10, SEA);
    c.Ellipse(12, 12, 4, 3, GREEN);
    c.Ellipse(20, 20, 4, 3.5f, GREEN);
    c.Disc(20, 10.5f, 2, GREEN);
    c.Line(16, 6.5f, 16, 25.5f, 1.2f, INK);
    c.Line(6.5f, 16, 25.5f, 16, 1.2f, INK);
    // Painted last so that it covers the ends of the two lines, which reach 10.1 from the centre,
    // beyond the sea's radius of 10 but within the ring's 10.4.
    c.Ring(16, 16, 9.2f, 10.4f, INK);
}
// A shield: the country's overview.
void Shield(CCanvas& c)
{
    c.Polygon({{7, 6}, {25, 6}, {25, 16}, {16, 27}, {7, 16}}, GOLD);
    // The same outline drawn smaller leaves the gold beneath visible as a rim.
    c.Polygon({{9.5f, 8.5f}, {22.5f, 8.5f}, {22.5f, 15.5f}, {16, 23.5f}, {9.5f, 15.5f}}, BLUE);
    c.Rect(15, 8.5f, 2, 15, GOLD);
}
// Scales: policies.
void Scales(CCanvas& c)
{
    c.Rect(15, 6, 2, 19, GOLD);
    c.Rect(6, 9, 20, 2, GOLD);
    c.Rect(10, 24, 12, 2.5f, GOLD);
    // The two pans hang 7 texels either side of the post's centre at 16, so one set of offsets
    // serves both.
    for (float x : {9.0f, 23.0f})
    {
        c.Line(x, 10, x - 4, 18, 1, INK);
        c.Line(x, 10, x + 4, 18, 1, INK);
        c.Polygon({{x - 5.5f, 18}, {x + 5.5f, 18}, {x + 3, 21}, {x - 3, 21}}, INK);
    }
}
// A stack of coins: the economy.
void Coins(CCanvas& c)
{
    // Builds from the bottom coin up, at y = 24, 20, 16 and 12, since each coin must cover the
    // back of the one below. The darker ellipse, 1.2 lower, shows as the coin's edge.
    for (int i = 0; i < 4; ++i)
    {
        const float y = 24 - float(i) * 4;
        c.Ellipse(14, y + 1.2f, 8, 3.2f, 0xFF9C7A24);
        c.Ellipse(14, y, 8, 3.2f, GOLD);
    }
    c.Disc(23, 12, 5, 0xFF9C7A24);
    c.Disc(23, 11.5f, 4.5f, GOLD);
}
void Crown(CCanvas& c)
{
    c.Polygon({{5, 23}, {5, 10}, {10.5f, 16}, {16, 7}, {21.5f, 16}, {27, 10}, {27, 23}}, GOLD);
    c.Rect(5, 20, 22, 4, 0xFFC89A30);
    c.Disc(16, 22, 1.6f, RED);
    c.Disc(10, 22, 1.3f, BLUE);
    c.Disc(22, 22, 1.3f, BLUE);
}
// One upright sword: the military.
void UprightSword(CCanvas& c)
{
    c.Polygon({{14.3f, 20}, {14.3f, 8}, {16, 4}, {17.7f, 8}, {17.7f, 20}}, STEEL);
    c.Rect(9, 19, 14, 3, GOLD);
    c.Rect(15, 22, 2, 4, BROWN);
    c.Disc(16, 27, 2, GOLD);
}
void ChurchCross(CCanvas& c)
{
    c.Rect(14, 4, 4, 23, GOLD);
    c.Rect(8, 10, 16, 4, GOLD);
}
void Star(CCanvas& c)
{
    SPoint a[10];
    for (int i = 0; i < 10; ++i)
    {
        // Even corners are the points and odd ones the notches, 36 degrees apart. The angle starts
        // at minus a quarter turn, which is straight up as y points down: corner 0 lands at (16,
        // 5.5).
        const float r = i % 2 == 0 ? 11.0f : 4.5f;
        const float t = -3.14159265f / 2 + float(i) * 3.14159265f / 5;
        a[i] = {16 + r * std::cos(t), 16.5f + r * std::sin(t)};
    }
    // Polygon takes a braced list, not an array, so the ten corners are written out.
    c.Polygon({a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8], a[9]}, GOLD);
}
// A hammer: build in the province.
void Hammer(CCanvas& c)
{
    c.Line(11, 11, 24, 25, 3.5f, BROWN);
    c.Polygon({{5, 12}, {13, 4}, {18, 9}, {10, 17}}, STEEL);
}
// A shield and a spear: raise regiments.
void Regiment(CCanvas& c)
{
    c.Line(23, 8, 23, 28, 2, BROWN);
    c.Polygon({{23, 3}, {25.5f, 9}, {20.5f, 9}}, STEEL);
    c.Disc(13, 17, 8, RED);
    c.Ring(13, 17, 6.5f, 8, GOLD);
    c.Disc(13, 17, 2, GOLD);
}
void Ship(CCanvas& c)
{
    c.Polygon({{4, 20}, {28, 20}, {24, 26}, {8, 26}}, BROWN);
    c.Rect(15.3f, 5, 1.6f, 15, BROWN);
    c.Polygon({{17.5f, 6}, {17.5f, 18}, {26, 18}}, INK);
    c.Polygon({{14.5f, 8}, {14.5f, 18}, {7, 18}}, INK);
}
// A cross that goes out: send a missionary.
void Missionary(CCanvas& c)
{
    c.Rect(9, 5, 3, 14, GOLD);
    c.Rect(5.5f, 8.5f, 10, 3, GOLD);
    c.Line(8, 24, 22, 24, 2.5f, INK);
    c.Polygon({{27, 24}, {21, 19}, {21, 29}}, INK);
}
// Two arrows that meet: merge.
void Merge(CCanvas& c)
{
    c.Line(6, 8, 15, 16, 2.5f, INK);
    c.Line(6, 24, 15, 16, 2.5f, INK);
    c.Line(15, 16, 21, 16, 2.5f, INK);
    c.Polygon({{27, 16}, {20, 10.5f}, {20, 21.5f}}, INK);
}
// Arrows each way: reorganise.
void Exchange(CCanvas& c)
{
    c.Line(6, 11, 20, 11, 2.5f, INK);
    c.Polygon({{27, 11}, {20, 6}, {20, 16}}, INK);
    c.Line(12, 21, 26, 21, 2.5f, INK);
    c.Polygon({{5, 21}, {12, 16}, {12, 26}}, INK);
}
// A door and an arrow out: leave the game.
void Leave(CCanvas& c)
{
    c.Rect(6, 5, 11, 22, BROWN);
    c.Disc(14.5f, 16, 1.2f, GOLD);
    c.Line(13, 16, 22, 16, 2.5f, INK);
    c.Polygon({{28, 16}, {21, 10.5f}, {21, 21.5f}}, INK);
}
// A little window: a message type's popup.
void Popup(CCanvas& c)
{
    c.Rect(6, 8, 20, 16, INK);
    c.Rect(6, 8, 20, 4, GOLD);
    c.Rect(8, 14, 16, 8, 0xFF3A4A66);
}

// An eye: send a spy.
void Eye(CCanvas& c)
{
    c.Ellipse(16, 16, 11, 6.5f, INK);
    c.Disc(16, 16, 4.5f, 0xFF3A6A4A);
    c.Disc(16, 16, 2, DARK);
    c.Disc(17.5f, 14.5f, 1, INK);
}
// A plus: recruit, a new unit.
void Plus(CCanvas& c)
{
    c.Rect(13.5f, 6, 5, 20, GREEN);
    c.Rect(6, 13.5f, 20, 5, GREEN);
    // Both light bars follow both dark ones; otherwise the second dark bar would cut across the
    // first light one at the centre.
    c.Rect(14.5f, 7, 3, 18, 0xFF7CD680);
    c.Rect(7, 14.5f, 18, 3, 0xFF7CD680);
}
// An arrow up over a coin: boost a row of the budget.
void Boost(CCanvas& c)
{
    c.Disc(16, 22, 5.5f, GOLD);
    c.Disc(16, 22, 3, 0xFF9C7A24);
    c.Polygon({{16, 4}, {24, 13}, {19, 13}, {19, 17}, {13, 17}, {13, 13}, {8, 13}}, INK);
}
// A regiment's shield struck through: disband.
void Disband(CCanvas& c)
{
    c.Polygon({{9, 7}, {23, 7}, {23, 16}, {16, 26}, {9, 16}}, STEEL);
    c.Line(7, 7, 25, 25, 3.5f, RED);
    c.Line(25, 7, 7, 25, 3.5f, RED);
}
// An anchor: embarked on a fleet.
void Anchor(CCanvas& c)
{
    c.Ring(16, 7.5f, 2, 3.5f, INK);
    c.Line(16, 10, 16, 25, 3, INK);
    c.Line(11, 13.5f, 21, 13.5f, 2.5f, INK);
    c.Polygon({{6, 18}, {16, 27}, {26, 18}, {23, 17}, {16, 23.5f}, {9, 17}}, INK);
}

// The swatches: four patches of a map mode's colours, split by a dark cross.
void Swatch(CCanvas& c, uint32_t a, uint32_t b, uint32_t d, uint32_t e)
{
    // The dark square shows wherever the patches leave it bare: a rim one texel wide, and the
    // cross from 15.5 to 16.5. The colours go top left, top right, bottom left, bottom right.
    c.Rect(5, 5, 22, 22, DARK);
    c.Rect(6, 6, 9.5f, 9.5f, a);
    c.Rect(16.5f, 6, 9.5f, 9.5f, b);
    c.Rect(6, 16.5f, 9.5f, 9.5f, d);
    c.Rect(16.5f, 16.5f, 9.5f, 9.5f, e);
}
void TerrainMode(CCanvas& c)
{
    Swatch(c, 0xFF5A9646, 0xFFC8B478, 0xFF7A6A58, SEA);
    // Stays within the top right patch, which spans 16.5 to 26 across and 6 to 15.5 down.
    c.Polygon({{17.5f, 15}, {21.5f, 7.5f}, {25.5f, 15}}, 0xFFF0F0F0);
}
void PoliticalMode(CCanvas& c) { Swatch(c, 0xFFC83C32, 0xFF3C5AC8, 0xFFDCBE3C, 0xFF3C9646); }
void ReligionMode(CCanvas& c)
{
    Swatch(c, 0xFFC8C83C, 0xFF783CA0, 0xFF3C5AC8, 0xFF289628);
    c.Rect(9.5f, 7.5f, 2.5f, 7, DARK);
    c.Rect(7.5f, 9.5f, 6.5f, 2.5f, DARK);
}
void EmpireMode(CCanvas& c)
{
    Swatch(c, GOLD, 0xFF8C8C8C, 0xFF8C8C8C, GOLD);
    c.Disc(16, 16, 4, 0xFF5A2A82);
}
void TradeMode(CCanvas& c)
{
    Swatch(c, 0xFFD2783C, 0xFF3CA0A0, 0xFFA03C78, 0xFF8CAA3C);
    c.Disc(16, 16, 4.5f, GOLD);
    c.Disc(16, 16, 2, 0xFF9C7A24);
}
void DiplomacyMode(CCanvas& c)
{
    Swatch(c, 0xFF3CAA46, 0xFF3C78D2, 0xFFD23C32, 0xFF969696);
}

// The icons by name, and the button types that show them.
const std::map<std::string, FIcon>& Icons()
{
    // A key is also the stem of the texture's file name and the tail of its sprite name, so it has
    // to suit both. The map is sorted by key, which makes Write's output order independent of the
    // order here.
    static const std::map<std::string, FIcon> s_Icons = {
        {"slower", Slower},          {"faster", Faster},         {"pause", Pause},
        {"step_down", StepDown},     {"step_up", StepUp},        {"list", List},
        {"cog", Cog},                {"book", Book},             {"orb", Orb},
        {"mitre", Mitre},            {"house", House},           {"pin", Pin},
        {"zoom_in", ZoomIn},         {"zoom_out", ZoomOut},      {"scroll", Scroll},
        {"close", Cross},            {"rings", Rings},           {"swords", Swords},
        {"globe", Globe},            {"shield", Shield},         {"scales", Scales},
        {"coins", Coins},            {"crown", Crown},           {"sword", UprightSword},
        {"church_cross", ChurchCross}, {"star", Star},           {"hammer", Hammer},
        {"regiment", Regiment},      {"ship", Ship},             {"missionary", Missionary},
        {"merge", Merge},            {"exchange", Exchange},     {"leave", Leave},
        {"popup", Popup},            {"terrain_mode", TerrainMode}, {"political_mode", PoliticalMode},
        {"religion_mode", ReligionMode}, {"empire_mode", EmpireMode}, {"trade_mode", TradeMode},
        {"diplomacy_mode", DiplomacyMode}, {"eye", Eye},          {"plus", Plus},
        {"boost", Boost},            {"disband", Disband},       {"anchor", Anchor},
    };
    return s_Icons;
}

const std::map<std::string, std::string>& ButtonIconNames()
{
    // Names must match exactly, including case. Several buttons may share an icon, but each value
    // has to be a key of Icons(): Sprite doesn't check this, and a wrong one would name a sprite
    // that Write doesn't declare.
    static const std::map<std::string, std::string> s_Buttons = {
        {"button_speeddown", "slower"},
        {"button_pause", "pause"},
        {"button_speedup", "faster"},
        {"button_outliner", "list"},
        {"menu_button", "cog"},
        {"ledger_button", "book"},
        {"hre_button", "orb"},
        {"vatican_button", "mitre"},
        {"button_home", "house"},
        {"button_goto", "pin"},
        {"zoom_in", "zoom_in"},
        {"zoom_out", "zoom_out"},
        {"OPENbutton", "scroll"},
        {"mapmode_1", "terrain_mode"},
        {"mapmode_2", "political_mode"},
        {"mapmode_3", "religion_mode"},
        {"mapmode_4", "empire_mode"},
        {"mapmode_5", "trade_mode"},
        {"mapmode_6", "diplomacy_mode"},
        {"closebutton", "close"},
        {"allies", "rings"},
        {"enemies", "swords"},
        {"all", "globe"},
        {"tab_overview", "shield"},
        {"tab_policies", "scales"},
        {"tab_economy", "coins"},
        {"tab_court", "crown"},
        {"tab_military", "sword"},
        {"tab_religion", "church_cross"},
        {"tab_leaders", "star"},
        {"build_building_button", "hammer"},
        {"build_landunit_button", "regiment"},
        {"build_navy_button", "ship"},
        {"send_envoy_button", "missionary"},
        {"mergebutton", "merge"},
        {"reorganizebutton", "exchange"},
        {"quit_button", "leave"},
        {"message", "popup"},
        {"decrease_difficulty_button", "step_down"},
        {"increase_difficulty_button", "step_up"},
        {"decrease_autosave_button", "step_down"},
        {"increase_autosave_button", "step_up"},
        {"decrease_resolution_button", "step_down"},
        {"increase_resolution_button", "step_up"},
        {"decrease_refreshrate_button", "step_down"},
        {"increase_refreshrate_button", "step_up"},
        {"decrease_multisample_button", "step_down"},
        {"increase_multisample_button", "step_up"},
        // The ledger's pages and graphs, the country windows' and the ledger's close buttons.
        {"previous_button", "step_down"},
        {"next_button", "step_up"},
        {"prev_graph_button", "step_down"},
        {"next_graph_button", "step_up"},
        {"close_button", "close"},
        {"back_button", "step_down"},
        // The diplomacy view's spy, the regimental camp's recruit rows, the economy's rows.
        {"send_spy_button", "eye"},
        {"build_unit_banner", "plus"},
        {"boost_button", "boost"},
        // The unit windows.
        {"leader_button", "star"},
        {"remove_unit_from_selection_button", "close"},
        {"button_embarked", "anchor"},
        {"disbandbutton", "disband"},
        {"newunitbutton", "plus"},
        {"prev_unit_button", "step_down"},
        {"next_unit_button", "step_up"},
        {"transferbutton", "exchange"},
        {"nudge_button", "pin"},
    };
    return s_Buttons;
}

// The plain square face's colours per frame: border, light edge, dark edge, field.
struct SFace
{
    // The alpha bytes are not read; Face packs every texel opaque.
    uint32_t iBorder, iLight, iDark, iField;
};
// One row per frame, by index. The pressed row has gold for both its light and dark edge, which
// closes the rim all the way round.
constexpr SFace FACES[FRAMES] = {{0xFF10141C, 0xFF789CCC, 0xFF1A2A46, 0xFF3A5C8C},
                                 {0xFF10141C, GOLD, GOLD, 0xFF243A60},
                                 {0xFF10141C, 0xFFA0C4EC, 0xFF284068, 0xFF567EB8},
                                 {0xFF10141C, 0xFF8C8C90, 0xFF3C3C40, 0xFF606064}};

// Takes alpha last but stores it in the top byte. Rounding, rather than cutting off, lets a byte
// that went through Channel come back unchanged; 0.5 gives 127.5 and so 128. The clamp keeps a
// value outside 0..1 from spilling into the neighbouring byte.
uint32_t Pack(float r, float g, float b, float a)
{
    const auto q = [](float v) { return uint32_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (q(a) << 24) | (q(r) << 16) | (q(g) << 8) | q(b);
}
// The inverse of Pack for one channel: shift 24 is alpha, 16 red, 8 green, 0 blue.
float Channel(uint32_t c, int iShift) { return float((c >> iShift) & 0xFF) / 255.0f; }
} // namespace

std::string ButtonIcons::Sprite(const std::string& sButtonName)
{
    const auto it = ButtonIconNames().find(sButtonName);
    return it != ButtonIconNames().end() ? "GFX_button_" + it->second : "GFX_square_button";
}

// Unlike Sprite, the fallback comes from the caller and is returned as it stands.
std::string ButtonIcons::SmallSprite(const std::string& sButtonName, const std::string& sPlain)
{
    const auto it = ButtonIconNames().find(sButtonName);
    return it != ButtonIconNames().end() ? "GFX_small_button_" + it->second : sPlain;
}

std::vector<uint32_t> ButtonIcons::SmallFace(const std::string& sIcon)
{
    const std::vector<uint32_t> aFace = Face(sIcon);
    // An unknown icon gives an empty strip, and the loops below would read past its end.
    if (aFace.empty())
        return {};
    // Each texel the mean of the four it covers.
    const int W = SIDE * FRAMES;
    std::vector<uint32_t> aSmall(size_t(W / 2 * SIDE / 2), 0);
    for (int y = 0; y < SIDE / 2; ++y)
        for (int x = 0; x < W / 2; ++x)
        {
            float sum[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4; ++k)
            {
                // k % 2 picks the column and k / 2 the row of the 2 x 2 block. As a frame's width
                // is even, no block straddles two frames: x = 15 reads columns 30 and 31, x = 16
                // reads 32 and 33.
                const uint32_t c = aFace[size_t((2 * y + k / 2) * W + 2 * x + k % 2)];
                for (int i = 0; i < 4; ++i)
                    sum[i] += Channel(c, 24 - 8 * i) / 4;
            }
            // The sums were gathered with alpha first, while Pack wants it last.
            aSmall[size_t(y * W / 2 + x)] = Pack(sum[1], sum[2], sum[3], sum[0]);
        }
    return aSmall;
}

std::vector<uint32_t> ButtonIcons::Face(const std::string& sIcon)
{
    const auto it = Icons().find(sIcon);
    if (it == Icons().end())
        return {};
    // The icon is drawn once; the four frames below differ only in how they place and tint it.
    CCanvas picture;
    it->second(picture);
    const auto& aPicture = picture.Texels();
    const int W = SIDE * FRAMES;
    std::vector<uint32_t> aTexels(size_t(W * SIDE), 0);
    for (int f = 0; f < FRAMES; ++f)
    {
        const SFace& face = FACES[f];
        // The pressed picture sinks a texel with its face.
        const int iShift = f == 1 ? 1 : 0;
        for (int y = 0; y < SIDE; ++y)
            for (int x = 0; x < SIDE; ++x)
            {
                // Sets the face under the picture: one texel of border, two of light or dark edge,
                // then the field. Light runs along the left and top, dark along the right and
                // bottom. Where they meet, dark wins except in the pressed frame: with y = 29, (1,
                // 29) is dark, while (1, 15) is light and (29, 15) dark.
                uint32_t iBase = face.iField;
                if (x == 0 || y == 0 || x == SIDE - 1 || y == SIDE - 1)
                    iBase = face.iBorder;
                else if (x <= 2 || y <= 2)
                    iBase = (x >= SIDE - 3 || y >= SIDE - 3) && f != 1 ? face.iDark : face.iLight;
                else if (x >= SIDE - 3 || y >= SIDE - 3)
                    iBase = face.iDark;
                float r = Channel(iBase, 16), g = Channel(iBase, 8), b = Channel(iBase, 0);
                // Texels 3 to 28, so neither the picture nor its shadow paints over the rim.
                const bool bInside = x >= 3 && y >= 3 && x < SIDE - 3 && y < SIDE - 3;
                // Maps a texel of the frame to one of the picture. In the pressed frame, (10, 10)
                // reads the picture's (9, 9), which moves the image down and right. Null means
                // there is nothing to paint.
                const auto at = [&](int px, int py) -> const std::array<float, 4>* {
                    px -= iShift;
                    py -= iShift;
                    if (px < 0 || py < 0 || px >= SIDE || py >= SIDE)
                        return nullptr;
                    return &aPicture[size_t(py * SIDE + px)];
                };
                if (bInside)
                {
                    // A soft dark copy a texel down and right keeps the picture clear of the face.
                    if (const auto* pShadow = at(x - 1, y - 1))
                    {
                        // Follows the picture's own alpha, so soft edges cast a soft shadow. Under
                        // a solid texel the face keeps 45 percent of its brightness. It is applied
                        // before the picture, which then covers it where the two overlap.
                        const float s = (*pShadow)[3] * 0.55f;
                        r *= 1 - s;
                        g *= 1 - s;
                        b *= 1 - s;
                    }
                    if (const auto* p = at(x, y))
                    {
                        // Copies, because the tints below must not reach the shared picture that
                        // the later frames read.
                        float pr = (*p)[0], pg = (*p)[1], pb = (*p)[2], pa = (*p)[3];
                        if (f == 1)
                        {
                            pr *= 0.88f;
                            pg *= 0.88f;
                            pb *= 0.88f;
                        }
                        else if (f == 2)
                        {
                            // Moves each channel a fifth of the way to white, so 0.5 becomes 0.6
                            // and nothing passes 1.
                            pr += (1 - pr) * 0.2f;
                            pg += (1 - pg) * 0.2f;
                            pb += (1 - pb) * 0.2f;
                        }
                        else if (f == 3)
                        {
                            // A weighted brightness whose weights add up to 1. The next line
                            // squeezes it into 0.25 to 0.65, so black turns dark grey and white a
                            // middling one, and the lower alpha lets some of the face through.
                            const float l = 0.3f * pr + 0.59f * pg + 0.11f * pb;
                            pr = pg = pb = 0.25f + l * 0.4f;
                            pa *= 0.8f;
                        }
                        // The face beneath is opaque, so a plain mix is enough and no division by
                        // alpha is needed as in Fill.
                        r = pr * pa + r * (1 - pa);
                        g = pg * pa + g * (1 - pa);
                        b = pb * pa + b * (1 - pa);
                    }
                }
                // A row runs through all four frames before the next begins: texel (5, 1) of frame
                // 2 is at 128 + 64 + 5 = 197.
                aTexels[size_t(y * W + f * SIDE + x)] = Pack(r, g, b, 1.0f);
            }
    }
    return aTexels;
}

// Goes through the icons, not the buttons, so an icon that several buttons share is written once
// and one without a button is still written. The sprite text grows alongside the textures and goes
// out last.
void ButtonIcons::Write(const std::filesystem::path& gameDir)
{
    std::string sGfx = "# The icon buttons' faces, written by the world generator: four frames each (normal,\n"
                       "# pressed or selected, over, disabled).\nspriteTypes = {\n";
    for (const auto& [sName, pIcon] : Icons())
    {
        const std::string sFile = "gfx/interface/buttons/" + sName + ".tga";
        WriteFile(gameDir / sFile, MakeTga32(SIDE * FRAMES, SIDE, Face(sName)));
        // The prefix has to stay the one Sprite uses, as does the small one below with
        // SmallSprite, or the buttons would ask for names that aren't declared.
        sGfx += "\tspriteType = { name = \"GFX_button_" + sName + "\" textureFile = \"" + sFile
                + "\" noOfFrames = 4 }\n";
        const std::string sSmallFile = "gfx/interface/buttons/" + sName + "_small.tga";
        WriteFile(gameDir / sSmallFile, MakeTga32(SIDE * FRAMES / 2, SIDE / 2, SmallFace(sName)));
        sGfx += "\tspriteType = { name = \"GFX_small_button_" + sName + "\" textureFile = \"" + sSmallFile
                + "\" noOfFrames = 4 }\n";
    }
    // Adds the brace that closes the spriteTypes block opened in the first lines of the text.
    WriteFile(gameDir / "interface" / "buttonicons.gfx", sGfx + "}\n");
}
