/*
 * Writes a small rig into the test's resources: a skeleton as JSON, an atlas of three regions, and
 * the two pictures that the atlas cuts them from. The texts and the painted pixels depend on each
 * other: attachments name regions, and each region's place must be where the constructor paints
 * its colour. The two comparisons at the end let tests check positions and boxes with a tolerance.
 */
#include "support/PuppetTest.h"

namespace tavro {

// The arm's bone lies at (50, 100) and is turned by 90 degrees, so the glove's x of 50 leads up to
// (50, 150), and its 80 by 40, halved by the scale, stands 20 wide and 40 high. The default skin
// has no "mask": frog's is green and whale's is blue, both around (0, 200). "walk" moves the body
// by 100 a second, and its "land" falls exactly on the end.
const std::string PuppetTest::JsonText = R"({
"bones": [{"name": "root"},
          {"name": "body", "parent": "root", "y": 100},
          {"name": "arm", "parent": "body", "x": 50, "rotation": 90}],
"slots": [{"name": "body", "bone": "body", "attachment": "shirt"},
          {"name": "hand", "bone": "arm", "attachment": "glove"},
          {"name": "face", "bone": "body", "attachment": "mask"},
          {"name": "cape", "bone": "root", "additive": true}],
"skins": {
    "default": {
        "body": {"shirt": {"region": "red", "width": 100, "height": 50},
                 "coat": {"region": "blue", "width": 60, "height": 60}},
        "hand": {"glove": {"region": "green", "x": 50, "width": 80, "height": 40, "scaleX": 0.5, "scaleY": 0.5}},
        "cape": {"sail": {"region": "blue", "mesh": [-50, 75, 0, 1, 50, 75, 1, 1, -50, 125, 0, 0]}}},
    "frog": {"face": {"mask": {"region": "green", "y": 100, "width": 20, "height": 20}}},
    "whale": {"face": {"mask": {"region": "blue", "y": 100, "width": 20, "height": 20}}}},
"events": ["step", "land"],
"animations": {
    "walk": {"duration": 2,
             "bones": {"body": {"move": [{"time": 0}, {"time": 2, "x": 200}]}},
             "events": [{"time": 0, "name": "step", "string": "left"}, {"time": 1, "name": "step", "string": "right"},
                        {"time": 2, "name": "land"}]},
    "rest": {"duration": 1, "bones": {"body": {"move": [{"time": 0, "x": -100}]}}},
    "change": {"duration": 1,
               "bones": {"arm": {"turn": [{"time": 0, "ease": 4}, {"time": 1, "angle": 360}],
                                 "scale": [{"time": 0.25, "x": 2, "ease": -1}, {"time": 1, "x": -3}]}},
               "slots": {"hand": {"color": [{"time": 0, "color": "ffffffff"}, {"time": 1, "color": "ff000000"}]},
                         "body": {"attachment": [{"time": 0, "name": "shirt"}, {"time": 0.5, "name": "coat"},
                                                 {"time": 1, "name": null}]}}},
    "still": {"duration": 0}}
})";

// Pages are named without a folder, as they lie beside the atlas in "rig". Blue fills its own page
// and spells out keys that the other two leave out.
const std::string PuppetTest::AtlasText = R"(
puppet.png
size: 40, 20
filter: Linear,Linear
red
  xy: 2, 2
  size: 16, 16
  orig: 16, 16
green
  xy: 22, 3
  size: 16, 16
  orig: 16, 16

puppet-2.png
blue
  rotate: false
  xy: 0, 0
  size: 16, 16
  orig: 16, 16
  offset: 0, 0
  index: -1
)";

PuppetTest::PuppetTest()
{
    Image page(40, 20);
    // Must match the atlas: red covers columns 2 to 17 and rows 2 to 17, green columns 22 to 37
    // and rows 3 to 18.
    for (int y = 0; y < RegionSide; ++y) {
        for (int x = 0; x < RegionSide; ++x) {
            page.at(2 + x, 2 + y) = Red;
            page.at(22 + x, 3 + y) = Green;
        }
    }
    writePicture(FirstPage, page);
    writePicture(SecondPage, Image(RegionSide, RegionSide, Blue));
    writeFile(Json, JsonText);
    writeFile(AtlasFile, AtlasText);
}

testing::AssertionResult isNear(Vec2 actual, Vec2 expected, float tolerance)
{
    // Measured as a straight distance: 0.01 off on both axes is 0.014 in all, and fails at the
    // default tolerance.
    return testing::AssertionResult(actual.distanceTo(expected) <= tolerance) << actual << " against " << expected;
}

testing::AssertionResult isNear(const Rect& actual, const Rect& expected, float tolerance)
{
    // Corner and size are each held to the tolerance. The inner messages are dropped in favour of
    // both whole boxes.
    return testing::AssertionResult(isNear(actual.origin(), expected.origin(), tolerance) &&
                                    isNear(actual.size().toVec2(), expected.size().toVec2(), tolerance))
           << actual << " against " << expected;
}

}  // namespace tavro
